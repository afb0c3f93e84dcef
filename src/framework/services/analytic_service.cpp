/*
 * Routes each event to the sinks its module selects. The engine and attribution sinks turn the
 * parameters into JSON text and end in Send, which passes it to the analytics port; the back-end
 * sink goes to FirebaseManager instead, with a cleaned name. SendEvent builds on this: one paid
 * impression becomes several events, and a running revenue total per advert format is kept in the
 * player prefs until a threshold event reports it. The queues of failed events and the attribution
 * state are fetched through World::Local on each call, not held in variables here.
 */
#include "framework/services/analytic_service.h"

#include <nlohmann/json.hpp>

#include "engine/ports/analytics.h"
#include "framework/prelude.h"
#include "framework/services/firebase_manager.h"
#include "framework/storage/player_prefs_helper.h"
#include "framework/utils/dates.h"

using namespace engine;

namespace GFramework::Services::AnalyticService {
namespace {

// Null when there is no world, so callers must test the result; the world is checked before
// Ports() is touched.
AnalyticsLog* Port() {
  if (!World::Exists()) return nullptr;
  return Ports().analytics.get();
}

// The ordered object keeps parameters in the caller's order, and a repeated key keeps its first
// place with its last value. A missing value stays in the event as JSON null, and an event without
// data goes out as "{}".
void EngineSink(const std::string& name, const std::optional<AnalyticParams>& data) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  if (data) {
    for (const auto& [key, value] : *data) {
      std::visit(
          [&params, &key](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
              params[key] = nullptr;
            } else {
              params[key] = v;
            }
          },
          value);
    }
  }
  Send("engine", name, params.dump());
}

// An empty list counts as no parameters. Names are cleaned only on this path; the other sinks get
// them as the caller wrote them.
void BackendSink(const std::string& name, const std::optional<AnalyticParams>& data) {
  if (data && !data->empty()) {
    FirebaseManager::LogEvent(CleanName(name), *data);
  } else {
    FirebaseManager::LogEvent(CleanName(name));
  }
}

}  // namespace

// AnalyticSinks has no social flag, so the social part of a module selects nothing here:
// ENGINE_SOCIAL_BACKEND gives the same sinks as ENGINE_BACKEND.
AnalyticSinks SinksOf(ANALYTIC_MODULE module) {
  switch (module) {
    case ANALYTIC_MODULE::ENGINE:
      return {.engine = true};
    case ANALYTIC_MODULE::BACKEND:
      return {.backend = true};
    case ANALYTIC_MODULE::ATTRIBUTION:
      return {.attribution = true};
    case ANALYTIC_MODULE::ENGINE_BACKEND:
    case ANALYTIC_MODULE::ENGINE_SOCIAL_BACKEND:
    case ANALYTIC_MODULE::ALL_EXCLUDE_ATTRIBUTION:
      return {.engine = true, .backend = true};
    case ANALYTIC_MODULE::ENGINE_ATTRIBUTION:
    case ANALYTIC_MODULE::ENGINE_ATTRIBUTION_SOCIAL:
      return {.engine = true, .attribution = true};
    case ANALYTIC_MODULE::ENGINE_SOCIAL:
      return {};
    case ANALYTIC_MODULE::BACKEND_ATTRIBUTION:
    case ANALYTIC_MODULE::BACKEND_ATTRIBUTION_SOCIAL:
      return {.backend = true, .attribution = true};
    // ALL and ENGINE_BACKEND_ATTRIBUTION land here, as does any value without a case of its own.
    default:
      return {.engine = true, .backend = true, .attribution = true};
  }
}

std::string ValueText(const AnalyticValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return "";
        } else if constexpr (std::is_same_v<V, std::string>) {
          return v;
        } else {
          return fmt::format("{}", v);
        }
      },
      value);
}

// Works on its own copy, so the caller's name is untouched: "level-up now" becomes "level_up_now".
// Other characters pass unchanged.
std::string CleanName(std::string name) {
  for (char& c : name) {
    if (c == ' ' || c == '-') c = '_';
  }
  return name;
}

void LogEvent(const std::string& customEventName, const std::optional<AnalyticParams>& eventData,
              ANALYTIC_MODULE type) {
  std::string paramsText;
  if (eventData) {
    for (const auto& [key, value] : *eventData)
      paramsText += "PARA NAME: " + key + " - PARA VALUE: " + ValueText(value) + " ||";
  }
  // Written before the sinks are chosen, so an event whose module selects none still shows in the
  // log. The count is in bytes, of the name before cleaning.
  Log("EventName: {} | {} | Count Char :{}", customEventName, paramsText, customEventName.size());
  const AnalyticSinks sinks = SinksOf(type);
  if (sinks.engine) EngineSink(customEventName, eventData);
  if (sinks.backend) BackendSink(customEventName, eventData);
  if (sinks.attribution) AppsFlyerService::LogEvent(customEventName, eventData);
}

// An odd count rejects the whole list before anything is sent, since keys and values could no
// longer be told apart. The values "level", 3, "", 5 send only level = 3. If every pair is
// skipped, the event still goes out, without parameters.
void LogNormalAnalyticMultipleKeyValue(const std::string& name, const std::vector<AnalyticValue>& list) {
  AnalyticParams params;
  if (list.size() % 2 != 0) {
    Log("Something wrong while parsing parameter: {} values do not make pairs", list.size());
    return;
  }
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
    const std::string key = ValueText(list[i]);
    if (key.empty() || std::holds_alternative<std::monostate>(list[i + 1])) continue;
    params.emplace_back(key, list[i + 1]);
  }
  LogEvent(name, params, ANALYTIC_MODULE::BACKEND);
}

std::string GetAppsFlyerId() {
  AnalyticsLog* log = Port();
  return log ? log->InstallId() : "";
}

void SetUserProperty(const std::string& name, const std::string& value) {
  AnalyticsLog* log = Port();
  if (!log) return;
  try {
    log->UserProperty(name, value);
  } catch (const std::exception& error) {
    // A port failure ends here as a log line, so a caller need not guard the call.
    Log("user property {}: {}", name, error.what());
  }
}

void Send(const char* sink, const std::string& name, const std::string& params) {
  AnalyticsLog* log = Port();
  if (!log) return;
  try {
    log->Event(sink, name, params);
  } catch (const std::exception& error) {
    // Comparing through string_view compares the characters; == on two const char* would compare
    // addresses.
    if (std::string_view(sink) == "attribution") {
      Log("AF TrackRichEvent messageError: {}", error.what());
    } else {
      Log("LogEvent:: error:: {}", error.what());
    }
  }
}

void StoreFailedEvent(AnalycticEventData data) {
  FailedEvents& failed = World::Local<FailedEvents>();
  // The numbers match ANALYTIC_MODULE: BACKEND is 2, ATTRIBUTION 3 and SOCIAL 4.
  switch (data.type) {
    case 4:
      return failed.social.push_back(std::move(data));
    case 3:
      return failed.attribution.push_back(std::move(data));
    case 2:
      return failed.backend.push_back(std::move(data));
    default:
      return;
  }
}

const FailedEvents& StoredFailedEvents() { return World::Local<FailedEvents>(); }

// Goes straight to the sink, not through LogEvent, so no other sink sees the event twice. The
// entry is popped only after the sink returns, because data refers into the queue. A sink that put
// events back in this queue would keep the loop running.
void ResendBackendFailedEvents() {
  auto& queue = World::Local<FailedEvents>().backend;
  while (!queue.empty()) {
    const AnalycticEventData& data = queue.front();
    BackendSink(data.eventName, data.eventData);
    queue.pop_front();
  }
}

void ResendAttributionFailedEvents() {
  auto& queue = World::Local<FailedEvents>().attribution;
  while (!queue.empty()) {
    const AnalycticEventData& data = queue.front();
    AppsFlyerService::LogEvent(data.eventName, data.eventData);
    queue.pop_front();
  }
}

void SendEvent(const ImpressionData& data) {
  AppsFlyerService::SendEventAppsflyerRevenue(data);
  // The value is a parameter so that the same fields serve both one impression's revenue and the
  // accumulated total. In the threshold event the other fields describe only the latest
  // impression.
  auto impression = [&data](double value) {
    return AnalyticParams{{"ad_platform", data.AdPlatform},
                          {"ad_source", data.NetworkName},
                          {"ad_unit_name", data.AdUnitIdentifier},
                          {"currency", "USD"},
                          {"value", value},
                          {"placement", data.Placement},
                          {"country_code", data.CountryCode},
                          {"ad_format", data.AdFormat}};
  };
  LogEvent("ad_impression", impression(data.Revenue), ANALYTIC_MODULE::BACKEND_ATTRIBUTION);
  LogEvent("ad_impression_velmo_max", impression(data.Revenue), ANALYTIC_MODULE::BACKEND);

  const std::string cacheKey = "revenueAd" + data.AdFormat;
  const std::string timeKey = "time_login_check_rev" + data.AdFormat;
  const DateTime now = Utils::UtcNow();
  const float total = PlayerPrefsHelper::GetFloat(cacheKey, 0) + float(data.Revenue);
  const std::string last = PlayerPrefsHelper::GetString(timeKey, Utils::FormatDateTime(now));
  // The day runs from midnight of the stored time, not from the time itself: stored at 23:50, an
  // impression at 00:10 already passes.
  const auto lastTime = Utils::ParseDateTime(last);
  // An unreadable time passes the day test, an empty one fails it.
  const bool dayPassed = !last.empty() && (!lastTime || now - Utils::StartOfDay(*lastTime) >= std::chrono::days(1));
  // With 0.7 stored and no day passed, a revenue of 0.2 makes 0.9, which is only saved; a further
  // 0.2 makes 1.1 and sends the threshold event.
  if (total < 1.0f && !dayPassed) {
    PlayerPrefsHelper::SetFloat(cacheKey, total);
    PlayerPrefsHelper::Save();
    return;
  }
  LogEvent("ad_impression_threshold", impression(total), ANALYTIC_MODULE::BACKEND_ATTRIBUTION);
  // The event carried the whole total, so the sum restarts at 0 and no remainder is kept.
  PlayerPrefsHelper::SetFloat(cacheKey, 0);
  PlayerPrefsHelper::Save();
  PlayerPrefsHelper::SetString(timeKey, Utils::FormatDateTime(now));
  PlayerPrefsHelper::Save();
}

}  // namespace GFramework::Services::AnalyticService

namespace GFramework::Services::AppsFlyerService {
namespace {

struct State {
  std::string devKey, appID, UWPAppID;
  bool isDebug = false, getConversionData = false, started = false;
};

}  // namespace

// Replaces the whole state, so a second call leaves nothing of the first. appId fills both id
// fields.
void Init(const std::string& devKey, const std::string& appId, bool isDebug, bool getConversionData) {
  State& state = World::Local<State>();
  state = {devKey, appId, appId, isDebug, getConversionData, true};
}

bool IsInit() { return World::Local<State>().started; }

void LogEvent(const std::string& name, const std::optional<AnalyticParams>& eventData) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // No map and an empty map differ: an empty one skips this branch and sends "{}".
  if (!eventData) {
    params["test"] = "test";
    AnalyticService::Send("attribution", name, params.dump());
    Log("{}", name);
    return;
  }
  std::string text;
  for (const auto& [key, value] : *eventData) {
    params[key] = AnalyticService::ValueText(value);
    text += fmt::format("-Param: {} -Value: {} |", key, AnalyticService::ValueText(value));
  }
  AnalyticService::Send("attribution", name, params.dump());
  Log("{}{}", name, text);
}

// Calls this namespace's LogEvent directly, so the record reaches attribution alone and the
// revenue goes as text.
void SendEventAppsflyerRevenue(const ImpressionData& data) {
  LogEvent("af_ad_revenue", AnalyticParams{{"ad_unit", data.AdUnitIdentifier},
                                           {"country", data.CountryCode},
                                           {"placement", data.Placement},
                                           {"ad_type", data.AdFormat},
                                           {"revenue", data.Revenue},
                                           {"currency", "USD"},
                                           {"network", data.NetworkName}});
}

}  // namespace GFramework::Services::AppsFlyerService
