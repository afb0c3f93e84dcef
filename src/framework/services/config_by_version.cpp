/*
 * Turns dotted version text into four numbers, so that comparing the vectors compares the
 * versions.
 */
#include "framework/services/config_by_version.h"

#include <charconv>

std::optional<std::vector<int>> ParseVersion(const std::string& text) {
  std::vector<int> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(text.find('.', start), text.size());
    int value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    const auto [ptr, error] = std::from_chars(first, last, value);
    // The whole part must be digits: "1..2", "1.2 " and "1.2b" give nothing, as does a number too
    // large for int.
    if (first == last || error != std::errc() || ptr != last || value < 0) return std::nullopt;
    parts.push_back(value);
    if (end == text.size()) break;
    start = end + 1;
  }
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  // 1.2 and 1.2.0 are the same version.
  parts.resize(4, 0);
  return parts;
}
