// Cutting, comparing and parsing texts, the same in every locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GFramework::Utils {

std::string_view Trim(std::string_view text);
// Keeps empty parts, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The whole text, white space aside, must be one finite number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Shortens a name of `length` characters or more, and ends it with "...".
std::string GetMaxNameStr(std::string_view name, int length);
std::vector<int> GetDigits(int number, int padLength);
// `host` is the `sheetHost` setting.
std::string GetGoogleSheetLink(std::string_view host, std::string_view idsheet, std::string_view idgid);

}  // namespace GFramework::Utils

namespace Utils = GFramework::Utils;
