// Records that are saved as JSON text, with their field names as keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Lists a record's saved fields in the order in which they are written. Their names are the saved format.
#define SAVED_FIELDS(...)                                                                     \
  void VisitSavedFields(auto&& visit) { visit(std::string_view(#__VA_ARGS__), __VA_ARGS__); } \
  void VisitSavedFields(auto&& visit) const { visit(std::string_view(#__VA_ARGS__), __VA_ARGS__); }

namespace GFramework::Utils {

// The bodies are in record_json.h: one source file includes that, and instantiates this class for its record.
template <class Record>
struct StorageDataBase {
  static constexpr const char* saveName = "StorageData";

  std::string ToJSonString() const;
  // An absent or null member keeps its default, and so does one that does not read, which clears `whole`; a byte
  // that is not UTF-8 clears it too. Nothing for a text that is not a JSON object.
  static std::optional<Record> FromJSonString(std::string_view json, bool* whole = nullptr);

  // False when the store could not be written.
  bool SaveData(std::string_view name = saveName) const;
  // A value stored as a number reads as its text.
  static std::optional<Record> LoadData(std::string_view name = saveName, bool* whole = nullptr);
};

}  // namespace GFramework::Utils
