// Flags, counters and dates that are kept under their own keys, outside the player's record.
// A key that is missing, or holds another kind of value, reads as the default.
#pragma once

#include <string>
#include <string_view>

namespace GFramework::PlayerPrefsHelper {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
// Whatever the key holds, as text: a number as its digits; "" for a missing key.
std::string GetText(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Makes the changes last. False when they could not be written; the next save tries again.
bool Save();

}  // namespace GFramework::PlayerPrefsHelper

namespace PlayerPrefsHelper = GFramework::PlayerPrefsHelper;
