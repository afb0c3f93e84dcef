// Dates as stored texts, countdowns and weeks. Every form is fixed, so a change of language loses no date.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/clock.h"

namespace GFramework::Utils {

using engine::DateTime;

DateTime UtcNow();
DateTime LocalNow();
DateTime StartOfDay(DateTime time);

// "2027-01-04"
std::string FormatDate(DateTime time);
// "2027-01-04 10:00:00"
std::string FormatDateTime(DateTime time);
// Reads either form; nothing for any other text.
std::optional<DateTime> ParseDateTime(std::string_view text);

// The first and the last second of the day "2027_01_04"; nothing for any other text.
std::optional<DateTime> ConvertStringToStartOfDay(std::string_view text);
std::optional<DateTime> ConvertStringToEndOfDay(std::string_view text);

void SaveDateTime(std::string_view key, DateTime time);
// The present UTC time when the key holds no date.
DateTime LoadDayTime(std::string_view key);

// The three largest units of a countdown: "1d 2h 3m", "2h 0m 5s", "0m 59s".
std::string TransferTime(std::chrono::seconds countdown);

DateTime GetFirstDayOfWeek(DateTime day, std::chrono::weekday firstDay = std::chrono::Monday);
// Throws std::invalid_argument unless `startDay` is a weekday's English name, in any case.
DateTime GetFirstDayOfWeek(DateTime day, std::string_view startDay);
// The midnight that ends the week.
template <class... FirstDay>
DateTime GetLastDayOfWeek(DateTime day, FirstDay... firstDay) {
  return GetFirstDayOfWeek(day, firstDay...) + std::chrono::weeks(1);
}
std::pair<DateTime, DateTime> GetWeekRange(DateTime day, std::string_view startDay);

}  // namespace GFramework::Utils

namespace Utils = GFramework::Utils;
