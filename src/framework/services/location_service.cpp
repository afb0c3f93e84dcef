/*
 * Finds the player's country and zone, then the world time, in a chain of HTTP callbacks.
 * RefeshLocation asks the geolocation service, OnLocation keeps the reply and starts
 * RequestWorldTime, and OnWorldTime stores the time and tells the listeners. isInit and
 * isWorldTimeSuccess record how far the chain has come, so a repeated RefeshLocation resumes at
 * the step that has not succeeded yet. GetLocation stands apart: it makes its own request and
 * hands the country to its caller without changing the stored one.
 */
#include "framework/services/location_service.h"

#include <nlohmann/json.hpp>

#include "engine/ports/device.h"
#include "engine/ports/platform.h"
#include "framework/services/service_settings.h"

using namespace engine;

namespace {

// "2027-01-04T10:00:00.123456+00:00" or with "Z": the world clock's form.
std::optional<DateTime> ParseUtc(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
  // The count that %n stores is not part of the result, so 6 means that all the date and time
  // fields were read. For "2027-01-04T10:00:00.123456+00:00" consumed is 19, the fraction moves
  // `at` to 26 and the offset to 32, the length of the text.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &consumed) !=
      6)
    return std::nullopt;
  std::size_t at = std::size_t(consumed);
  if (at < text.size() && text[at] == '.') {
    // The fraction is skipped, not kept: the result is in whole seconds.
    ++at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  }
  int offsetMinutes = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    int hours = 0, minutes = 0;
    if (std::sscanf(text.c_str() + at + 1, "%2d:%2d", &hours, &minutes) != 2) return std::nullopt;
    offsetMinutes = (text[at] == '+' ? 1 : -1) * (hours * 60 + minutes);
    // Steps over the sign and the five characters of "07:00". With a shorter offset such as
    // "+7:00" at the end of the text, `at` passes the end and the length check below refuses it.
    at += 6;
  } else if (at < text.size() && text[at] == 'Z') {
    ++at;
  } else {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                         std::chrono::day(unsigned(day))};
  // Refuses trailing text and dates that do not exist, such as 30 February. A second of 60 is let
  // through for leap seconds and rolls into the next minute.
  if (at != text.size() || !date.ok() || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  // Subtracting the offset gives UTC: 10:00 with "+07:00" has offsetMinutes 420, so 10 hours and
  // -420 minutes make 03:00. A negative sum carries into the day before.
  return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute - offsetMinutes) +
         std::chrono::seconds(second);
}

}  // namespace

namespace ISystemLanguageExtensions {

// The lookup is exact, case included: "french" finds no entry and gives "US" as well.
std::string ToCountryCode(const std::string& language) {
  static const std::map<std::string, std::string, std::less<>> kCountries = {{"Afrikaans", "ZA"},
                                                                             {"Arabic", "SA"},
                                                                             {"Basque", "US"},
                                                                             {"Belarusian", "BY"},
                                                                             {"Bulgarian", "BG"},
                                                                             {"Catalan", "ES"},
                                                                             {"Chinese", "CN"},
                                                                             {"Czech", "CZ"},
                                                                             {"Danish", "DK"},
                                                                             {"Dutch", "BE"},
                                                                             {"English", "US"},
                                                                             {"Estonian", "EE"},
                                                                             {"Faroese", "FO"},
                                                                             {"Finnish", "FI"},
                                                                             {"French", "FR"},
                                                                             {"German", "DE"},
                                                                             {"Greek", "GR"},
                                                                             {"Hebrew", "IL"},
                                                                             {"Hungarian", "HU"},
                                                                             {"Icelandic", "IS"},
                                                                             {"Indonesian", "ID"},
                                                                             {"Italian", "IT"},
                                                                             {"Japanese", "JP"},
                                                                             {"Korean", "KR"},
                                                                             {"Latvian", "LV"},
                                                                             {"Lithuanian", "LT"},
                                                                             {"Norwegian", "NO"},
                                                                             {"Polish", "PL"},
                                                                             {"Portuguese", "PT"},
                                                                             {"Romanian", "RO"},
                                                                             {"Russian", "RU"},
                                                                             {"SerboCroatian", "RS"},
                                                                             {"Slovak", "SK"},
                                                                             {"Slovenian", "SI"},
                                                                             {"Spanish", "ES"},
                                                                             {"Swedish", "SE"},
                                                                             {"Thai", "TH"},
                                                                             {"Turkish", "TR"},
                                                                             {"Ukrainian", "UA"},
                                                                             {"Vietnamese", "VN"},
                                                                             {"ChineseSimplified", "CN"},
                                                                             {"ChineseTraditional", "CN"},
                                                                             {"Unknown", "US"}};
  const auto found = kCountries.find(language);
  return found == kCountries.end() ? "US" : found->second;
}

}  // namespace ISystemLanguageExtensions

// A missing member reads as "", so a reply without a status counts as unsuccessful. A member of
// another type, or a reply that is not an object, makes value() throw, which ends in the same
// empty result.
std::optional<LocationService::Location> LocationService::ReadLocation(const std::string& text) {
  if (text.empty()) return std::nullopt;
  try {
    const auto json = nlohmann::json::parse(text);
    Location reply{.status = json.value("status", ""),
                   .country = json.value("country", ""),
                   .countryCode = json.value("countryCode", ""),
                   .timezone = json.value("timezone", "")};
    Log("res:: {}", reply.countryCode);
    if (!reply.IsSuccess()) return std::nullopt;
    return reply;
  } catch (const std::exception& error) {
    Log("GetLocation error:: {}", error.what());
    return std::nullopt;
  }
}

bool LocationService::IsZoneName(const std::string& zone) {
  if (zone.empty() || zone.size() > 64 || zone.front() == '/' || zone.back() == '/') return false;
  // The loop below lets single characters through, slashes among them, so doubled slashes have to
  // be caught here. "Asia/Tokyo" passes; "Asia//Tokyo" does not.
  if (zone.find("//") != std::string::npos || zone.find("..") != std::string::npos) return false;
  // The unsigned type matters: std::isalnum is undefined for the negative values that a plain char
  // may hold.
  for (unsigned char c : zone) {
    if (!std::isalnum(c) && c != '_' && c != '-' && c != '+' && c != '/') return false;
  }
  return true;
}

// Until a location reply has succeeded, each call asks for the location again. After that only the
// world clock is asked, and once the time is known too a call requests nothing.
void LocationService::RefeshLocation() {
  const ServiceSettings& settings = ServiceSettings::Current();
  // An address already set on the component wins over the settings. GetLocation reads serverURL as
  // well, so it depends on this having run or on the field being set by hand.
  if (serverURL.empty()) serverURL = settings.geolocationUrl;
  if (worldTimeURL.empty()) worldTimeURL = settings.worldClockUrl;
  if (!isInit) {
    // Must come before the request: OnLocation, GetCountryCode and GetLocation all fall back on
    // this code.
    languageCountryCode = ISystemLanguageExtensions::ToCountryCode(Ports().device->Info().language);
    if (serverURL.empty() || !Ports().http) {
      // Goes through the reply handler, so that having no address ends as a failed request does,
      // with the language's country.
      OnLocation({.error = "no address"});
      return;
    }
    Ports().http->Get(serverURL + functionName, {this, &LocationService::OnLocation});
  } else if (!isWorldTimeSuccess) {
    RequestWorldTime(/*clearCallback=*/false);
  }
}

void LocationService::OnLocation(const HttpResponse& response) {
  std::optional<Location> reply;
  if (response.Ok()) {
    Log("Received response from server: {}", response.text);
    reply = ReadLocation(response.text);
  } else {
    Log("Error While Sending: {}", response.error);
  }
  if (!reply) {
    Log("RefeshLocation1:: {}", languageCountryCode);
    // isInit stays false here, so the next RefeshLocation tries the service again. No world time
    // is requested, as there is no zone to ask for.
    countryCode = languageCountryCode;
    return;
  }
  Log("RefeshLocation2:: {}", reply->countryCode);
  countryCode = reply->countryCode;
  // Stored before RequestWorldTime, which builds its address from this field.
  timezone = reply->timezone;
  isInit = true;
  RequestWorldTime(/*clearCallback=*/true);
}

// An empty zone fails IsZoneName too, so a location reply without a timezone sends no clock
// request. The zone is appended as it stands: an address ending in "/api/timezone/" and
// "Asia/Tokyo" give ".../api/timezone/Asia/Tokyo".
void LocationService::RequestWorldTime(bool clearCallback) {
  // The zone comes from a reply: it may only name a zone, never another host or another path.
  if (worldTimeURL.empty() || !Ports().http || !IsZoneName(timezone)) {
    Log("Error While Sending: no world clock for the zone \"{}\"", timezone);
    return;
  }
  const std::string url = worldTimeURL + timezone;
  Log("IGetWorldTime url:: {}", url);
  Ports().http->Get(
      url, {this, [this, clearCallback](const HttpResponse& response) { OnWorldTime(response, clearCallback); }});
}

// On a failure curWorldTime, the flag and the listeners stay untouched, so a later RefeshLocation
// can still complete them.
void LocationService::OnWorldTime(const HttpResponse& response, bool clearCallback) {
  if (!response.Ok()) {
    Log("Error While Sending: {}", response.error);
    return;
  }
  Log("IGetWorldTime from server: {}", response.text);
  std::optional<DateTime> time;
  try {
    const auto json = nlohmann::json::parse(response.text);
    const WorldTimeData data{.utc_datetime = json.value("utc_datetime", ""), .datetime = json.value("datetime", "")};
    Log("IGetWorldTime:: {}", data.utc_datetime);
    time = ParseUtc(data.utc_datetime);
  } catch (const std::exception& error) {
    Log("IGetWorldTime error:: {}", error.what());
  }
  // A time that does not read is no reply.
  if (!time) return;
  // The time and the flag are set before the event, so that listeners can read CurWorldTime from
  // inside it.
  curWorldTime = time;
  isWorldTimeSuccess = true;
  OnGetWorldTimeCompletedAction();
  // After the request that follows a location reply the listeners are dropped, so each hears of
  // that time once. A retry from RefeshLocation keeps them.
  if (clearCallback) OnGetWorldTimeCompletedAction = {};
}

std::string LocationService::GetCountryCode() const {
  Log("GetCountryCode:: {}", countryCode);
  // countryCode is empty until a reply or a failure has come in, or when a successful reply named
  // no country.
  return countryCode.empty() ? languageCountryCode : countryCode;
}

// Calls back at once when there is no address, otherwise when the reply arrives. Before
// RefeshLocation has run the fallback is still empty.
void LocationService::GetLocation(Action<std::string> callback) {
  // Copied now, so the callback gets the code that held at the time of the call.
  const std::string fallback = languageCountryCode;
  if (serverURL.empty() || !Ports().http) {
    callback(fallback);
    return;
  }
  Ports().http->Get(serverURL + functionName,
                    {this, [callback = std::move(callback), fallback](const HttpResponse& response) {
                       const auto reply = response.Ok() ? ReadLocation(response.text) : std::nullopt;
                       callback(reply ? reply->countryCode : fallback);
                     }});
}
