// The reader of the designers' sheets, saved as CSV. The header names the columns; they are matched to a record's
// members without regard to case and with white space removed, and a header cell that starts with "#" is a note.
// Each record type that a sheet fills lists its members once, in CsvMembers<T>().
#pragma once

#include <fmt/core.h>

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/utils/enum_names.h"
#include "framework/utils/text.h"

// A cell that does not convert, or a sheet without a header. Its message names the row and the column.
class CsvError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
struct CsvMember {
  std::string_view name;
  // Throws std::invalid_argument when the cell does not convert.
  void (*set)(T& record, std::string_view cell);
  bool isText;
  std::string (*get)(const T& record);
};

// Specialised for each record that a sheet fills.
template <class T>
std::span<const CsvMember<T>> CsvMembers();

namespace CsvUtil {

// The fields of one line, by the sheet's rule: quoted fields keep doubled quotes as they are.
std::vector<std::string> EnumerateCsvLine(std::string_view line);
// Lines broken at LF, CR LF or CR. A byte-order mark before the first line is no part of it.
std::vector<std::string_view> Lines(std::string_view text);
// The column of each header cell, with notes and blanks as empty names.
std::vector<std::string> ParseHeader(std::string_view line);

void ParseString(std::string_view cell, std::string& value);
void ParseString(std::string_view cell, int& value);
void ParseString(std::string_view cell, float& value);
void ParseString(std::string_view cell, bool& value);
// A value's name in any case, or its number.
int ParseEnumValue(const GFramework::EnumTable& table, std::string_view cell);
template <GFramework::NamedEnum E>
void ParseString(std::string_view cell, E& value) {
  value = E(ParseEnumValue(GFramework::EnumTable::Of<E>(), cell));
}

inline std::string ToText(const std::string& value) { return value; }
inline std::string ToText(int value) { return std::to_string(value); }
inline std::string ToText(float value) { return fmt::format("{}", value); }
inline std::string ToText(bool value) { return value ? "True" : "False"; }
template <GFramework::NamedEnum E>
std::string ToText(E value) {
  return EnumName(value);
}
// A value that holds a comma, a semicolon or a line feed goes in double quotes; inner quotes stay as they are.
std::string Quoted(const std::string& value);

template <class T>
const CsvMember<T>* FindMember(std::string_view column) {
  const CsvMember<T>* found = nullptr;
  for (const CsvMember<T>& candidate : CsvMembers<T>()) {
    if (GFramework::Utils::EqualsIgnoreCase(candidate.name, column)) found = &candidate;
  }
  return found;
}

// Sets the member that the column names from the cell; false when no member has that name. An empty cell of a
// member that is not text reads as "0", which suits numbers and enumerations but no boolean.
template <class T>
bool SetField(T& record, std::string_view column, std::string_view cell, const std::function<void(std::string)>& warn) {
  const CsvMember<T>* member = FindMember<T>(column);
  if (!member) return false;
  if (cell.empty() && !member->isText) {
    warn("----> convert: ");
    cell = "0";
  }
  member->set(record, cell);
  return true;
}

// Warnings go to `warn`. Throws CsvError for a sheet without a header or a cell that does not convert.
template <class T>
std::vector<T> LoadObjects(std::string_view text, bool strict, const std::function<void(std::string)>& warn) {
  const auto lines = Lines(text);
  if (lines.empty() || lines.front().find_first_not_of(" \t") == std::string_view::npos)
    throw CsvError("row 1: the sheet has no header");
  const std::vector<std::string> columns = ParseHeader(lines.front());
  std::vector<T> records;
  for (std::size_t row = 1; row < lines.size(); ++row) {
    const std::vector<std::string> fields = EnumerateCsvLine(lines[row]);
    T record{};
    bool set = false;
    for (std::size_t column = 0; column < columns.size(); ++column) {
      if (columns[column].empty()) continue;
      if (column >= fields.size()) {
        if (strict) warn("CsvUtil: error parsing line '" + std::string(lines[row]) + "': not enough fields");
        continue;
      }
      try {
        if (!SetField(record, columns[column], fields[column], warn)) continue;
      } catch (const std::exception& error) {
        throw CsvError("row " + std::to_string(row + 1) + ", column " + columns[column] + ": \"" + fields[column] +
                       "\" " + error.what());
      }
      set = true;
    }
    if (set) records.push_back(std::move(record));
  }
  return records;
}

// One member per line, "name,value"; lines that start with "#" are notes.
template <class T>
T LoadObject(std::string_view text, const std::function<void(std::string)>& warn) {
  T record{};
  for (std::string_view line : Lines(text)) {
    if (line.starts_with('#')) continue;
    const std::vector<std::string> fields = EnumerateCsvLine(line);
    if (fields.size() < 2) {
      warn("CsvUtil: ignoring line '" + std::string(line) + "': not enough fields");
      continue;
    }
    std::string name;
    for (char c : GFramework::Utils::Trim(fields[0])) {
      if (!std::isspace(static_cast<unsigned char>(c))) name += c;
    }
    for (const CsvMember<T>& member : CsvMembers<T>()) {
      if (GFramework::Utils::EqualsIgnoreCase(member.name, name)) member.set(record, fields[1]);
    }
  }
  return record;
}

// The sheet of these records: a header of the members' names, then a line per record.
template <class T>
std::string SaveObjects(const std::vector<T>& records) {
  std::string text;
  for (const CsvMember<T>& member : CsvMembers<T>()) text += (text.empty() ? "" : ",") + std::string(member.name);
  text += "\n";
  for (const T& record : records) {
    std::string line;
    for (const CsvMember<T>& member : CsvMembers<T>()) line += (line.empty() ? "" : ",") + Quoted(member.get(record));
    text += line + "\n";
  }
  return text;
}

// One line per member: its name, a comma and its value.
template <class T>
std::string SaveObject(const T& record) {
  std::string text;
  for (const CsvMember<T>& member : CsvMembers<T>())
    text += std::string(member.name) + "," + Quoted(member.get(record)) + "\n";
  return text;
}

}  // namespace CsvUtil

// One row of a members table: CSV_MEMBER(SubLevelConfigParse, Level).
// clang-format off
#define CSV_MEMBER(Record, field)                                                 \
  CsvMember<Record> {                                                              \
    #field,                                                                        \
    [](Record& record, std::string_view cell) { CsvUtil::ParseString(cell, record.field); }, \
    std::is_same_v<decltype(Record::field), std::string>,                          \
    [](const Record& record) { return CsvUtil::ToText(record.field); }             \
  }
// clang-format on
