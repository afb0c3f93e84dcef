/*
 * Turns the text of single cells into field values, and splits key/value texts into pairs. Load in
 * the header finds the column and calls a setter, which ends in one of the ParseValue overloads
 * here. They report false when the field was left alone, so a record keeps its default for a cell
 * that does not read.
 */
#include "framework/storage/tiny_reader.h"

#include <algorithm>

#include "framework/utils/text.h"

namespace GFramework {

std::string_view TinyReader::Trimmed(std::string_view text) { return Utils::Trim(text); }

bool TinyReader::ParseValue(int& field, std::string_view value) {
  if (value.empty()) return false;
  const auto number = Utils::ParseInt(value);
  if (!number) {
    engine::Log("Parse int fail: val {}", value);
    return false;
  }
  field = *number;
  return true;
}

std::optional<float> TinyReader::ParseBritishNumber(std::string_view value) {
  // Thousands separators, a sign and a pound sign are allowed, as the sheets' culture writes numbers.
  std::string digits;
  // Drops separators wherever they stand, without checking the grouping: "£1,250.5" becomes
  // "1250.5". The pound sign is more than one byte in UTF-8, so the index jumps to its last byte
  // and the loop's own step passes it.
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == ',') continue;
    if (value.substr(i).starts_with("\u00a3")) {
      i += std::string_view("\u00a3").size() - 1;
      continue;
    }
    digits += value[i];
  }
  return Utils::ParseFloat(digits);
}

bool TinyReader::ParseValue(float& field, std::string_view value) {
  if (value.empty()) return false;
  engine::Log("value: {}", value);
  const auto number = ParseBritishNumber(value);
  if (!number) {
    Unsupported("float");
    return false;
  }
  engine::Log("result:{}", *number);
  field = *number;
  return true;
}

template <>
std::optional<int> TinyReader::ParseNumber<int>(std::string_view text) {
  return Utils::ParseInt(text);
}
template <>
std::optional<float> TinyReader::ParseNumber<float>(std::string_view text) {
  return Utils::ParseFloat(text);
}

// Only one-character cells count: "1" is true and any other character false, while "true" leaves
// the field as it was.
bool TinyReader::ParseValue(bool& field, std::string_view value) {
  if (value.size() != 1) return false;
  field = value == "1";
  return true;
}

// Appends to what the list already holds and skips parts that are not numbers: "3,x,5" adds 3 and
// 5. True even when no part read.
bool TinyReader::ParseValue(std::vector<int>& field, std::string_view value) {
  if (value.empty()) return false;
  for (std::string_view part : Utils::Split(value, ',')) {
    if (const auto number = Utils::ParseInt(part)) field.push_back(*number);
  }
  return true;
}

bool TinyReader::ParseValue(std::vector<std::string>& field, std::string_view value) {
  if (value.empty()) return false;
  for (std::string_view part : Utils::Split(value, ',')) {
    if (!part.empty()) field.emplace_back(part);
  }
  return true;
}

bool TinyReader::ParseVector(engine::Vec3& field, std::string_view text) {
  const auto parts = Utils::Split(text, ',');
  if (parts.size() != 3) return false;
  engine::Vec3 vector(0);
  // A part that does not read becomes 0, so "1,x,3" gives (1, 0, 3).
  for (int i = 0; i < 3; ++i) vector[i] = Utils::ParseFloat(parts[std::size_t(i)]).value_or(0.f);
  field = vector;
  return true;
}

engine::Vec3 TinyReader::GetVector3(std::string_view text) {
  engine::Vec3 vector(0);
  ParseVector(vector, text);
  return vector;
}

std::optional<int> TinyReader::EnumNumber(const EnumTable& table, std::string_view value) {
  if (const auto named = table.Find(value)) return named;
  return Utils::ParseInt(value);
}

std::vector<std::pair<std::string, std::string>> TinyReader::GetHorizontalData(std::string_view csv, char Delimiter) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (std::string_view line : Utils::Split(csv, EndLine)) {
    const auto at = line.find(Delimiter);
    std::string value;
    // A line without the delimiter becomes a key with an empty value. With '=', "a=b=c" gives the
    // key "a" and the value "bc".
    if (at != std::string_view::npos) {
      for (char letter : line.substr(at + 1)) {
        if (letter != Delimiter) value += letter;
      }
    }
    pairs.emplace_back(Trimmed(line.substr(0, at)), Trimmed(value));
  }
  // A final line end leaves one empty piece after the split, which is not a pair. This counts on
  // Split keeping empty pieces; otherwise a real pair would be lost.
  if (csv.ends_with(EndLine)) pairs.pop_back();
  return pairs;
}

}  // namespace GFramework
