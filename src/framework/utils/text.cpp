/*
 * Trims, splits, compares and parses texts byte by byte, without asking the locale. Trim and Split
 * return views into the caller's text, which must outlive them. Both number parsers share one
 * template.
 */
#include "framework/utils/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace GFramework::Utils {
namespace {

// Empty text, leftover characters, numbers out of range, infinity and NaN all give nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // std::from_chars refuses a leading plus, so one is dropped. "+-5" keeps its plus and so fails,
  // rather than reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

char Lower(char letter) { return letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter; }

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.push_back(text);
  return parts;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::string GetMaxNameStr(std::string_view name, int length) {
  std::vector<std::size_t> characterStarts;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Continuation bytes have the form 10xxxxxx. Skipping them makes the cut fall between
    // characters, never inside one.
    const bool continuesUtf8Character = (name[i] & 0xC0) == 0x80;
    if (!continuesUtf8Character) characterStarts.push_back(i);
  }
  if (characterStarts.empty() || std::ssize(characterStarts) < length) return std::string(name);
  // Keeps `length` - 2 characters before the dots: "abcdef" with length 5 becomes "abc...". A
  // length of 2 or less leaves only the dots.
  return std::string(name.substr(0, characterStarts[std::max(length, 2) - 2])) + "...";
}

std::vector<int> GetDigits(int number, int padLength) {
  std::vector<int> digits;
  // llabs works on a wider type, so even the lowest int has a positive counterpart. 42 padded to 4
  // gives 0, 0, 4, 2.
  for (char digit : fmt::format("{:0{}}", std::llabs(number), std::max(padLength, 1))) digits.push_back(digit - '0');
  return digits;
}

std::string GetGoogleSheetLink(std::string_view host, std::string_view idsheet, std::string_view idgid) {
  return std::string(host) + fmt::format("/spreadsheets/d/{0}/export?format=csv&id={0}&gid={1}", idsheet, idgid);
}

}  // namespace GFramework::Utils
