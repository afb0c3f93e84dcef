/*
 * Formats, parses and stores dates, and works out day and week limits. All parsing goes through
 * ParseForm, which checks the text against a pattern before reading digits at fixed positions.
 * Stored dates are text written by FormatDateTime and read by ParseDateTime, so the two must keep
 * the same layout.
 */
#include "framework/utils/dates.h"

#include <algorithm>

#include "framework/prelude.h"
#include "framework/storage/player_prefs_helper.h"
#include "framework/utils/enum_names.h"
#include "framework/utils/text.h"

using namespace engine;

namespace GFramework::Utils {
namespace {

using namespace std::chrono;

// The order must follow chrono's weekday numbers, Sunday 0 to Saturday 6, because
// GetFirstDayOfWeek turns the value straight into a weekday.
NAMED_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

// In `form`, each letter of yyyy, MM, dd, HH, mm and ss stands for a digit.
std::optional<DateTime> ParseForm(std::string_view text, std::string_view form) {
  text = Trim(text);
  const auto fits = [](char letter, char wanted) {
    const bool digit = std::string_view("yMdHms").find(wanted) != std::string_view::npos;
    return digit ? letter >= '0' && letter <= '9' : letter == wanted;
  };
  // Lengths must match as well, so "2024-3-5" does not fit "yyyy-MM-dd".
  if (!std::ranges::equal(text, form, fits)) return std::nullopt;

  const auto number = [text](std::size_t at, std::size_t digits) {
    // The form check has already proved these characters to be digits, so the result can be
    // dereferenced. Positions past the end read as 0, which makes a date without a time midnight.
    return at < text.size() ? *ParseInt(text.substr(at, digits)) : 0;
  };
  // The positions are fixed: a new form must keep the year at 0, the month at 5, the day at 8 and
  // the time from 11.
  const year_month_day date = year(number(0, 4)) / number(5, 2) / number(8, 2);
  const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  // Digits alone are not enough: "2023-02-29" fits the form but is no real date.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace

DateTime UtcNow() { return Ports().clock->UtcNow(); }
DateTime LocalNow() { return Ports().clock->LocalNow(); }
// Rounds towards the past, so dates before 1970 also get their own midnight.
DateTime StartOfDay(DateTime time) { return floor<days>(time); }

std::string FormatDate(DateTime time) {
  const year_month_day date(floor<days>(time));
  return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::string FormatDateTime(DateTime time) {
  const hh_mm_ss clock(time - StartOfDay(time));
  return fmt::format("{} {:02}:{:02}:{:02}", FormatDate(time), clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  if (const auto time = ParseForm(text, "yyyy-MM-dd HH:mm:ss")) return time;
  return ParseForm(text, "yyyy-MM-dd");
}

std::optional<DateTime> ConvertStringToStartOfDay(std::string_view text) { return ParseForm(text, "yyyy_MM_dd"); }

std::optional<DateTime> ConvertStringToEndOfDay(std::string_view text) {
  const auto start = ConvertStringToStartOfDay(text);
  if (!start) return std::nullopt;
  // The last whole second of the day: "2024_03_05" gives 2024-03-05 23:59:59.
  return *start + days(1) - seconds(1);
}

void SaveDateTime(std::string_view key, DateTime time) {
  PlayerPrefsHelper::SetString(key, FormatDateTime(time));
  PlayerPrefsHelper::Save();
}

// A key that is missing or does not parse gives the current UTC time. That time is not stored, so
// a later call gives a later one.
DateTime LoadDayTime(std::string_view key) {
  if (const auto time = ParseDateTime(PlayerPrefsHelper::GetString(key))) return *time;
  Log("---> this key do not save yet");
  return UtcNow();
}

// Shows the three largest units from days down, or minutes and seconds below an hour; a negative
// countdown counts as 0. 90061 seconds give "1d 1h 1m" with the last second dropped, 3661 give "1h
// 1m 1s", and 59 give "0m 59s".
std::string TransferTime(seconds countdown) {
  const auto total = std::max(countdown, seconds(0)).count();
  const auto day = total / 86400, hour = total / 3600 % 24, minute = total / 60 % 60, second = total % 60;
  if (day > 0) return fmt::format("{0}d {1}h {2}m", day, hour, minute);
  if (hour > 0) return fmt::format("{0}h {1}m {2}s", hour, minute, second);
  return fmt::format("{0}m {1}s", minute, second);
}

DateTime GetFirstDayOfWeek(DateTime day, weekday firstDay) {
  const sys_days midnight = floor<days>(day);
  // The difference of two weekdays wraps to 0 to 6 days, so the result is never after the given
  // day. With Wednesday as first day, a Monday goes back 5 days, and a Wednesday stays.
  return midnight - (weekday(midnight) - firstDay);
}

DateTime GetFirstDayOfWeek(DateTime day, std::string_view startDay) {
  return GetFirstDayOfWeek(day, weekday(unsigned(ParseEnum<DayOfWeek>(startDay))));
}

std::pair<DateTime, DateTime> GetWeekRange(DateTime day, std::string_view startDay) {
  // The range opens one second past midnight, at 00:00:01 of the first day.
  return {GetFirstDayOfWeek(day, startDay) + seconds(1), GetLastDayOfWeek(day, startDay)};
}

}  // namespace GFramework::Utils
