// Every analytics event of the game passes through LogEvent, whose module picks the sinks: the engine's own
// analytics, the back end and the attribution service. Nothing a sink does reaches the caller.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The sinks by value; a value outside the table behaves as ALL.
enum class ANALYTIC_MODULE {
  ALL = 0,
  ENGINE = 1,
  BACKEND = 2,
  ATTRIBUTION = 3,
  SOCIAL = 4,
  ENGINE_BACKEND = 5,
  ENGINE_ATTRIBUTION = 6,
  ENGINE_SOCIAL = 7,
  ENGINE_BACKEND_ATTRIBUTION = 8,
  ENGINE_ATTRIBUTION_SOCIAL = 9,
  ENGINE_SOCIAL_BACKEND = 10,
  ALL_EXCLUDE_ATTRIBUTION = 11,
  BACKEND_ATTRIBUTION = 12,
  BACKEND_ATTRIBUTION_SOCIAL = 13,
};

// A missing value (monostate) is printed empty and left out of the back end's event.
using AnalyticValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using AnalyticParams = std::vector<std::pair<std::string, AnalyticValue>>;

struct AnalyticSinks {
  bool engine = false;
  bool backend = false;
  bool attribution = false;
};

// One paid advert impression.
struct ImpressionData {
  std::string CountryCode;
  std::string AdPlatform;
  std::string NetworkName;
  std::string AdUnitIdentifier;
  std::string Placement;
  double Revenue = 0;
  std::string AdFormat;
};

namespace GFramework::Services::AnalyticService {

// An event kept for a sink that could not take it, with the module it was sent by.
struct AnalycticEventData {
  std::string eventName;
  std::optional<AnalyticParams> eventData;
  int type = 0;
};

// The events kept for each sink, oldest first.
struct FailedEvents {
  std::deque<AnalycticEventData> backend, social, attribution;
};

AnalyticSinks SinksOf(ANALYTIC_MODULE module);
// The value as the console line and the attribution service write it.
std::string ValueText(const AnalyticValue& value);
// Spaces and hyphens become underscores, as the back end wants its names.
std::string CleanName(std::string name);

void LogEvent(const std::string& customEventName, const std::optional<AnalyticParams>& eventData, ANALYTIC_MODULE type);
inline void LogEvent(const std::string& customEventName, ANALYTIC_MODULE type) {
  LogEvent(customEventName, std::nullopt, type);
}
// Pairs of key and value; a pair with an empty key or no value is skipped. Sent to the back end.
void LogNormalAnalyticMultipleKeyValue(const std::string& name, const std::vector<AnalyticValue>& list);
// The revenue of one paid impression, to attribution and the back end, and the threshold event.
void SendEvent(const ImpressionData& data);
std::string GetAppsFlyerId();
// Straight to the back end's user properties, without the console line.
void SetUserProperty(const std::string& name, const std::string& value);
// Hands a sink's event to the port; a failure is logged and the event lost.
void Send(const char* sink, const std::string& name, const std::string& params);

// Keeps an event in the queue of its type (4 social, 3 attribution, 2 back end) and drops any other. No sink keeps its
// failures yet, so the queues stay empty in play.
void StoreFailedEvent(AnalycticEventData data);
const FailedEvents& StoredFailedEvents();
// Each sends its queue to its sink in order, emptying it. The social queue has no sink to go to.
void ResendBackendFailedEvents();
void ResendAttributionFailedEvents();

}  // namespace GFramework::Services::AnalyticService

namespace AnalyticService = GFramework::Services::AnalyticService;

// The attribution service. Its events go through AnalyticService, which hands them to LogEvent; this also keeps its
// start and reports advert revenue.
namespace GFramework::Services::AppsFlyerService {

void Init(const std::string& devKey, const std::string& appId, bool isDebug, bool getConversionData);
bool IsInit();
// The attribution service's own record of a paid impression's revenue.
void SendEventAppsflyerRevenue(const ImpressionData& data);
// The attribution sink: every value goes as text; without a map the event carries "test" = "test".
void LogEvent(const std::string& name, const std::optional<AnalyticParams>& eventData);

}  // namespace GFramework::Services::AppsFlyerService

namespace AppsFlyerService = GFramework::Services::AppsFlyerService;
