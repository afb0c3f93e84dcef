// The player's country and time zone from a geolocation service, then the world time in that zone from a world
// clock, so that a time not set on the device is at hand. Without the service the country comes from the
// device's language. The addresses are settings, empty as shipped, and then nothing is asked.
#pragma once

#include <optional>
#include <string>

#include "engine/ports/clock.h"
#include "engine/ports/http.h"
#include "framework/singleton.h"

namespace ISystemLanguageExtensions {
// "French" gives "FR"; a language without an entry gives "US".
std::string ToCountryCode(const std::string& language);
}  // namespace ISystemLanguageExtensions

namespace GFramework::Services {

class LocationService : public SingletonMono<LocationService> {
 public:
  static constexpr const char* COUNTRY_CODE_JAPAN = "JP";
  static constexpr const char* COUNTRY_CODE_CHINA = "CN";
  static constexpr const char* COUNTRY_CODE_VN = "VN";
  static constexpr const char* COUNTRY_CODE_ERROR = "error";

  struct Location {
    std::string status, country, countryCode, timezone;
    bool IsSuccess() const { return status == "success"; }
  };
  struct WorldTimeData {
    std::string utc_datetime, datetime;
  };

  // The geolocation reply, or nothing for one that does not read or did not succeed.
  static std::optional<Location> ReadLocation(const std::string& text);
  // A zone of the form Area/City: letters, digits, "_", "-", "+" and single slashes between parts.
  static bool IsZoneName(const std::string& zone);

  void Start() override { RefeshLocation(); }
  void RefeshLocation();
  std::string GetCountryCode() const;
  std::optional<engine::DateTime> CurWorldTime() const { return curWorldTime; }
  void GetLocation(engine::Action<std::string> callback);

  engine::Callback OnGetWorldTimeCompletedAction;
  bool isInit = false;
  bool isWorldTimeSuccess = false;
  std::string serverURL;
  std::string worldTimeURL;
  std::string functionName;

 private:
  void OnLocation(const engine::HttpResponse& response);
  void RequestWorldTime(bool clearCallback);
  void OnWorldTime(const engine::HttpResponse& response, bool clearCallback);

  std::string countryCode;
  std::string languageCountryCode;
  std::string timezone;
  std::optional<engine::DateTime> curWorldTime;
};

}  // namespace GFramework::Services

using GFramework::Services::LocationService;
