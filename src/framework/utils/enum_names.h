// Enumerations whose values also have a text form, for config assets, sheets, pool names and logs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enum class with its names: NAMED_ENUM(Fruit, Apple = 1, Pear). Values are plain numbers, ascending.
#define NAMED_ENUM(Type, ...)      \
  enum class Type { __VA_ARGS__ }; \
  constexpr std::string_view EnumDeclaration(Type) { return #__VA_ARGS__; }

// The same inside a class.
#define NESTED_NAMED_ENUM(Type, ...) \
  enum class Type { __VA_ARGS__ };   \
  friend constexpr std::string_view EnumDeclaration(Type) { return #__VA_ARGS__; }

namespace GFramework {

template <class T>
concept NamedEnum = requires(T value) {
  EnumDeclaration(value);
};

class EnumTable {
 public:
  struct Entry {
    std::string_view name;
    int value = 0;
  };

  template <NamedEnum T>
  static const EnumTable& Of() {
    static const EnumTable table(EnumDeclaration(T{}));
    return table;
  }

  const std::vector<Entry>& Entries() const { return entries_; }
  // A value without a name reads as its number.
  std::string Name(int value) const;
  std::optional<int> Find(std::string_view name, bool ignoreCase = false) const;
  // Ignores case. Throws std::invalid_argument for an unknown name.
  int Parse(std::string_view name) const;

 private:
  explicit EnumTable(std::string_view declaration);

  std::vector<Entry> entries_;
};

template <NamedEnum T>
std::string EnumName(T value) {
  return EnumTable::Of<T>().Name(int(value));
}

namespace Utils {

template <NamedEnum T>
std::vector<T> EnumToListInt() {
  std::vector<T> values;
  for (const auto& entry : EnumTable::Of<T>().Entries()) values.push_back(T(entry.value));
  return values;
}

template <NamedEnum T>
std::vector<std::string> EnumToListString() {
  std::vector<std::string> names;
  for (const auto& entry : EnumTable::Of<T>().Entries()) names.emplace_back(entry.name);
  return names;
}

template <NamedEnum T>
T ParseEnum(std::string_view name) {
  return T(EnumTable::Of<T>().Parse(name));
}

template <NamedEnum T>
std::optional<T> TryParseEnum(std::string_view name) {
  const auto value = EnumTable::Of<T>().Find(name, /*ignoreCase=*/true);
  return value ? std::optional(T(*value)) : std::nullopt;
}

}  // namespace Utils
}  // namespace GFramework

using GFramework::EnumName;
namespace Utils = GFramework::Utils;
