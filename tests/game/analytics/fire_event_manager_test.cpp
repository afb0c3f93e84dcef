/*
 * Checks the game's analytics from the named gameplay events down to the lines each sink receives.
 * A recording double stands in for the platform's analytics and writes every call as one line,
 * beginning with the sink's name, or with property for a user property. Take hands over those
 * lines and clears them, so each check covers only what was sent since the last one. The three
 * fixtures cover the game events, the router with its queues of failed events, and advert revenue.
 */
#include "game/analytics/fire_event_manager.h"

#include <gmock/gmock.h>

#include "engine/ports/platform.h"
#include "engine/ports/store.h"
#include "framework/services/analytic_service.h"
#include "framework/services/firebase_manager.h"
#include "framework/storage/player_prefs_helper.h"
#include "game/config/game_config_manager.h"
#include "game/player/user_data_service.h"
#include "support/recording_analytics.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;

class FireEventTest : public WorldTest {
 protected:
  // The analytics port is replaced before the config manager and the player service come up, so
  // anything they send would be recorded too.
  FireEventTest() {
    world.platform.analytics = analytics;
    world.Create("Config").Add<GameConfigManager>();
    player = UserDataService::Instance();
  }
  void AtLevel(int level) { player->SetCurrentFakeLevel(level); }
  // Makes today the second day of play.
  void NotInstallDay() { PlayerPrefsHelper::SetString("DAY_USER_PLAYED", "2027-01-02"); }

  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  UserDataService* player = nullptr;
};

// With no first day stored, today counts as the install day. The twin ending in _d0 goes out
// before the plain name, and the event with parameters has none. The time is sent as text with one
// decimal, so 12.34 becomes 12.3.
TEST_F(FireEventTest, TheInstallDayTwinComesFirstAndOnlyOnThatDay) {
  AtLevel(7);
  FireEventManager::LevelStart();
  EXPECT_THAT(analytics->Take(),
              ElementsAre("backend level_7_start_d0", "backend level_7_start", R"(backend level_start {"level":7})"));
  FireEventManager::LevelWin(12.34f);
  EXPECT_THAT(analytics->Take(), ElementsAre("backend level_7_win_d0", "backend level_7_win",
                                             R"(backend level_win {"level":7,"time":"12.3"})"));
}

// The way of use goes between the item and the level, and none adds nothing. TICKET contributes no
// name of its own, so two underscores meet. The first day is set to 2027-01-02, which gives the d2
// at the end and keeps the _d0 twins away.
TEST_F(FireEventTest, NamesAreBuiltExactlyAsTheBackEndKnowsThem) {
  NotInstallDay();
  AtLevel(12);
  FireEventManager::LevelStart();
  FireEventManager::UseBooster(ItemID::SORT, HowUseBooster::none);
  FireEventManager::UseBooster(ItemID::SORT, HowUseBooster::coin);
  FireEventManager::UseBooster(ItemID::TICKET, HowUseBooster::ads);
  FireEventManager::Revive(true);
  FireEventManager::Revive(false);
  FireEventManager::SpendCoin(300, "Revive");
  FireEventManager::RemoveAdsDX();
  EXPECT_THAT(
      analytics->Take(),
      ElementsAre("backend level_12_start", R"(backend level_start {"level":12})", "backend use_sort_Level_12",
                  "backend use_sort_coin_Level_12", "backend use__ads_Level_12", "backend use_revive_ads_level_12",
                  "backend use_revive_12", R"(backend spend {"currency":"coint","volume":300,"position":"Revive"})",
                  "backend remove_ad_d2"));
}

// The first unpacking is remembered across tiers, so Tier3 sends only its plain event. A second
// full-star card sends nothing at all. It is the install day here, yet these events have no _d0
// twin.
TEST_F(FireEventTest, OnceOnlyEventsAreSentOnceAndTheirPlainTwinsEveryTime) {
  AtLevel(5);
  FireEventManager::Unpack(CardPackTier::Tier2);
  FireEventManager::Unpack(CardPackTier::Tier3);
  FireEventManager::FirstCardFullStar("c1");
  FireEventManager::FirstCardFullStar("c2");
  EXPECT_THAT(analytics->Take(), ElementsAre("backend first_unpack_level_5", "backend unpack_Tier2_level_5",
                                             "backend unpack_Tier3_level_5", "backend first_cfullstar_c1",
                                             "backend first_cfullstar_level_5"));
}

TEST_F(FireEventTest, TheWinRateDividesByThePlaysOfTheLevel) {
  AtLevel(3);
  // One win over four plays gives the 0.25 below.
  player->SetCountPlayCurentLevel(4);
  FireEventManager::FirstWinRate();
  EXPECT_THAT(analytics->Take(), ElementsAre(R"(backend first_winrate {"level":3,"first_winrate":0.25})"));
}

// The product id loses everything up to the dot before it is sent. Attribution receives 0.99 times
// 0.7, which is 0.693, as text.
TEST_F(FireEventTest, APurchaseReachesTheBackEndAndAttributionWithSeventyPercentOfThePrice) {
  NotInstallDay();
  const engine::ProductMetadata metadata{
      .localizedPriceString = "$0.99", .localizedPrice = "0.99", .isoCurrencyCode = "USD"};
  FireEventManager::BuyPack("tobrelapp.coin1", &metadata);
  EXPECT_THAT(
      analytics->Take(),
      ElementsAre(
          "backend buy_pack_coin1", R"(backend in_app_purchase {"product_id":"coin1","position":"shop_screen"})",
          R"(attribution af_purchase {"af_content_id":"coin1","af_currency":"USD","af_revenue":"0.693","af_quantity":"1"})"));
  // The result has one decimal more than the price, trailing zeros included: 1.00 gives 0.700 and
  // 10 gives 7.0.
  EXPECT_EQ(FireEventManager::SeventyPercent("10"), "7.0");
  EXPECT_EQ(FireEventManager::SeventyPercent("1.00"), "0.700");
  EXPECT_EQ(FireEventManager::SeventyPercent("19.99"), "13.993");
}

TEST_F(FireEventTest, UserPropertiesBypassTheRouter) {
  AtLevel(9);
  // Counted after AtLevel, so that only lines printed by LevelReach itself could change the size.
  const std::size_t logged = log.size();
  FireEventManager::LevelReach();
  EXPECT_THAT(analytics->Take(), ElementsAre("property level_reach=9"));
  // The router prints every event it sends.
  EXPECT_EQ(log.size(), logged);
}

class RouterTest : public WorldTest {
 protected:
  RouterTest() { world.platform.analytics = analytics; }
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

// ENGINE_SOCIAL reaches no sink here, while SOCIAL reaches all three in a fixed order. A value
// outside the enum also reaches three. Only the back end rewrites the space in the parameter name,
// and only attribution turns the number into text.
TEST_F(RouterTest, TheModulePicksTheSinksInOrder) {
  const AnalyticParams params{{"a b", std::int64_t(1)}};
  AnalyticService::LogEvent("x", params, ANALYTIC_MODULE::ENGINE_SOCIAL);
  EXPECT_TRUE(analytics->Take().empty());
  AnalyticService::LogEvent("x", params, ANALYTIC_MODULE::SOCIAL);
  EXPECT_THAT(analytics->Take(),
              ElementsAre(R"(engine x {"a b":1})", R"(backend x {"a_b":1})", R"(attribution x {"a b":"1"})"));
  AnalyticService::LogEvent("x", params, ANALYTIC_MODULE(99));
  EXPECT_EQ(analytics->Take().size(), 3u);
}

// A monostate stands for a missing value. The back end drops it and logs that, but attribution
// still gets the name with an empty text. The character count in the log is that of the original
// event name, 13 here.
TEST_F(RouterTest, TheBackEndCleansNamesAndDropsMissingValues) {
  AnalyticService::LogEvent("my event-name", AnalyticParams{{"gone", std::monostate{}}, {"kept", 0.5}},
                            ANALYTIC_MODULE::BACKEND_ATTRIBUTION);
  EXPECT_THAT(analytics->Take(), ElementsAre(R"(backend my_event_name {"kept":0.5})",
                                             R"(attribution my event-name {"gone":"","kept":"0.5"})"));
  EXPECT_THAT(log, testing::Contains("LogEvent:: Parameter gone is null"));
  EXPECT_THAT(log,
              testing::Contains(
                  "EventName: my event-name | PARA NAME: gone - PARA VALUE:  ||PARA NAME: kept - PARA VALUE: 0.5 || "
                  "| Count Char :13"));
}

TEST_F(RouterTest, AnEventWithoutParametersPrintsTwoBlanksAndGivesAttributionItsTestPair) {
  AnalyticService::LogEvent("af_rewarded_completed", ANALYTIC_MODULE::ATTRIBUTION);
  EXPECT_THAT(analytics->Take(), ElementsAre(R"(attribution af_rewarded_completed {"test":"test"})"));
  EXPECT_THAT(log, testing::Contains("EventName: af_rewarded_completed |  | Count Char :21"));
}

TEST_F(RouterTest, FailedEventsWaitInTheirSinksQueueUntilItIsResentInOrder) {
  using AnalyticService::AnalycticEventData;
  // The last number picks the queue: 2 is the back end, 3 attribution and 4 social. The 7 matches
  // no queue, so that event is not kept.
  AnalyticService::StoreFailedEvent({"first", AnalyticParams{{"a b", std::int64_t(1)}}, 2});
  AnalyticService::StoreFailedEvent({"bought", AnalyticParams{{"price", 0.99}}, 3});
  AnalyticService::StoreFailedEvent({"second", std::nullopt, 2});
  AnalyticService::StoreFailedEvent({"shared", std::nullopt, 4});
  AnalyticService::StoreFailedEvent({"nowhere", std::nullopt, 7});
  // A reference, so the checks at the end see the queues as the resends have left them.
  const auto& failed = AnalyticService::StoredFailedEvents();
  EXPECT_EQ(failed.backend.size(), 2u);
  EXPECT_EQ(failed.attribution.size(), 1u);
  EXPECT_EQ(failed.social.size(), 1u);
  EXPECT_TRUE(analytics->Take().empty());

  AnalyticService::ResendBackendFailedEvents();
  EXPECT_THAT(analytics->Take(), ElementsAre(R"(backend first {"a_b":1})", "backend second"));
  // The first resend emptied the queue, so this one must add nothing to what the next check sees.
  AnalyticService::ResendBackendFailedEvents();
  AnalyticService::ResendAttributionFailedEvents();
  EXPECT_THAT(analytics->Take(), ElementsAre(R"(attribution bought {"price":"0.99"})"));
  EXPECT_TRUE(failed.backend.empty() && failed.attribution.empty());
  EXPECT_EQ(failed.social.size(), 1u);
}

// Called without the router, which shows that cleaning names and dropping missing values belong to
// the sink itself.
TEST_F(RouterTest, TheBackEndSinkTakesEventsWithOrWithoutParameters) {
  FirebaseManager::LogEvent("level start");
  FirebaseManager::LogEvent("level-end", AnalyticParams{{"the level", std::int64_t(4)}, {"gone", std::monostate{}}});
  EXPECT_THAT(analytics->Take(), ElementsAre("backend level_start", R"(backend level_end {"the_level":4})"));
}

}  // namespace

namespace {

class ImpressionTest : public WorldTest {
 protected:
  ImpressionTest() { world.platform.analytics = analytics; }
  // Only the revenue varies between tests. The advert format matters as well, since it ends the
  // names of the stored values checked below.
  static ImpressionData Paid(double revenue) {
    return {.CountryCode = "FR",
            .AdPlatform = "PurrkingLocal",
            .NetworkName = "house",
            .AdUnitIdentifier = "unit",
            .Placement = "EndGame",
            .Revenue = revenue,
            .AdFormat = "interstitial"};
  }
  // The blanks on both sides keep ad_impression from matching ad_impression_threshold, but they
  // also mean that an event without parameters is not found. The lines are not cleared, so counts
  // cover every call made so far in the test.
  std::vector<std::string> Named(const std::string& name) {
    std::vector<std::string> found;
    for (const std::string& line : analytics->lines) {
      if (line.find(" " + name + " ") != std::string::npos) found.push_back(line);
    }
    return found;
  }
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(ImpressionTest, AttributionHearsOfTheRevenueFirstWithWhereTheAdvertRan) {
  AnalyticService::SendEvent(Paid(0.25));
  ASSERT_FALSE(analytics->lines.empty());
  EXPECT_EQ(analytics->lines.front(),
            R"(attribution af_ad_revenue {"ad_unit":"unit","country":"FR","placement":"EndGame",)"
            R"("ad_type":"interstitial","revenue":"0.25","currency":"USD","network":"house"})");
  EXPECT_EQ(Named("af_ad_revenue").size(), 1u);
}

// The first 0.4 is only stored. The next 0.7 brings the sum to 1.1, which passes one dollar, so
// the whole sum is sent and the store goes back to 0. A missing time of the last threshold does
// not by itself trigger a send.
TEST_F(ImpressionTest, RevenueIsCachedUntilItReachesOneDollar) {
  AnalyticService::SendEvent(Paid(0.4));
  EXPECT_TRUE(Named("ad_impression_threshold").empty());
  EXPECT_NEAR(PlayerPrefsHelper::GetFloat("revenueAdinterstitial"), 0.4, 1e-6);
  AnalyticService::SendEvent(Paid(0.7));
  const auto threshold = Named("ad_impression_threshold");
  ASSERT_EQ(threshold.size(), 2u) << "to the back end and to attribution";
  EXPECT_THAT(threshold[0], testing::HasSubstr(R"("value":1.1)"));
  EXPECT_EQ(PlayerPrefsHelper::GetFloat("revenueAdinterstitial"), 0);
  EXPECT_EQ(Named("ad_impression").size(), 4u);
  EXPECT_EQ(Named("ad_impression_velmo_max").size(), 2u);
}

TEST_F(ImpressionTest, ADayAfterTheLastThresholdAnyRevenueSendsIt) {
  // More than a day before the test's current time, so even 0.01 is sent, once to each of two
  // sinks.
  PlayerPrefsHelper::SetString("time_login_check_revinterstitial", "2027-01-02 23:00:00");
  AnalyticService::SendEvent(Paid(0.01));
  EXPECT_EQ(Named("ad_impression_threshold").size(), 2u);
}

}  // namespace
