/*
 * Turns the text of a sheet into lines, the lines into fields and the fields into typed values.
 * The loaders in the header drive it: Lines cuts the text, ParseHeader names the columns from the
 * first line, EnumerateCsvLine splits the others, and a ParseString overload converts each cell. A
 * conversion that fails throws std::invalid_argument and leaves the target as it was; LoadObjects
 * puts the row and column in front of the message, which is why the messages start with a verb.
 */
#include "game/designer/csv_util.h"

#include <charconv>

namespace CsvUtil {

// The views point into the caller's text, which must outlive them. A blank line in the middle
// yields an empty view, but a final line break adds no line: "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> Lines(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

// Each match is an empty field before a comma, a quoted field, or a plain run, then an optional comma. Written
// as a loop, so that a very long line costs no stack.
std::vector<std::string> EnumerateCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    const char c = line[at];
    // "a,,b" gives three fields with an empty one in the middle, while a comma at the very end
    // adds none, so "a," gives one field.
    if (c == ',') {
      fields.emplace_back();
      ++at;
      continue;
    }
    if (c == '"') {
      // The longest match: the last quote that closes content made of other characters and pairs of quotes.
      std::size_t close = std::string_view::npos;
      for (std::size_t i = at + 1; i < line.size();) {
        if (line[i] != '"') {
          ++i;
          continue;
        }
        // A quote right after the opening one does not count as a close, so a bare pair of quotes
        // is left to the plain run below and keeps its quotes.
        if (i > at + 1) close = i;
        if (i + 1 < line.size() && line[i + 1] == '"') {
          i += 2;
        } else {
          break;
        }
      }
      if (close != std::string_view::npos) {
        fields.emplace_back(line.substr(at + 1, close - at - 1));
        at = close + 1;
        if (at < line.size() && line[at] == ',') ++at;
        continue;
      }
    }
    std::size_t end = line.find(',', at);
    if (end == std::string_view::npos) end = line.size();
    fields.emplace_back(line.substr(at, end - at));
    at = end < line.size() ? end + 1 : end;
  }
  return fields;
}

std::vector<std::string> ParseHeader(std::string_view line) {
  std::vector<std::string> columns;
  for (const std::string& field : EnumerateCsvLine(line)) {
    const std::string_view trimmed = GFramework::Utils::Trim(field);
    std::string name;
    if (!trimmed.starts_with('#')) {
      for (char c : trimmed) {
        if (!std::isspace(static_cast<unsigned char>(c))) name += c;
      }
    }
    // Notes and blanks are kept as empty names, because LoadObjects pairs columns and fields by
    // position. For the same reason a repeated name is cleared below and not erased.
    columns.push_back(std::move(name));
  }
  // A repeated name keeps the later column.
  for (std::size_t i = 0; i < columns.size(); ++i) {
    for (std::size_t j = i + 1; j < columns.size(); ++j) {
      if (!columns[i].empty() && GFramework::Utils::EqualsIgnoreCase(columns[i], columns[j])) columns[i].clear();
    }
  }
  return columns;
}

std::string Quoted(const std::string& value) {
  return value.find_first_of(",;\n") == std::string::npos ? value : "\"" + value + "\"";
}

void ParseString(std::string_view cell, std::string& value) { value = cell; }

void ParseString(std::string_view cell, int& value) {
  const auto parsed = GFramework::Utils::ParseInt(cell);
  if (!parsed) throw std::invalid_argument("is not a whole number");
  value = *parsed;
}

void ParseString(std::string_view cell, float& value) {
  const auto parsed = GFramework::Utils::ParseFloat(cell);
  if (!parsed) throw std::invalid_argument("is not a number");
  value = *parsed;
}

int ParseEnumValue(const GFramework::EnumTable& table, std::string_view cell) {
  const std::string_view trimmed = GFramework::Utils::Trim(cell);
  if (const auto named = table.Find(trimmed, /*ignoreCase=*/true)) return *named;
  // Names go first, then numbers; the number is returned as read, without a look-up in the table.
  // This also takes the "0" that SetField puts in for an empty cell.
  if (const auto number = GFramework::Utils::ParseInt(trimmed)) return *number;
  throw std::invalid_argument("is neither a value's name nor a number");
}

// Takes the two words in any case and no digits, so the "0" that SetField puts in for an empty
// cell throws here.
void ParseString(std::string_view cell, bool& value) {
  const std::string_view trimmed = GFramework::Utils::Trim(cell);
  if (GFramework::Utils::EqualsIgnoreCase(trimmed, "true")) {
    value = true;
  } else if (GFramework::Utils::EqualsIgnoreCase(trimmed, "false")) {
    value = false;
  } else {
    throw std::invalid_argument("is neither true nor false");
  }
}

}  // namespace CsvUtil
