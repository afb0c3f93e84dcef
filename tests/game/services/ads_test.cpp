/*
 * Checks rewarded adverts, interstitials and the banner, from the request to the answer the caller
 * gets. The AdsTest cases run AdsManager in a small world against a local advert network, stepping
 * both by hand and recording answers, overlay changes and analytics lines. The later cases start
 * the whole game through a Driver, where purchases, the back key and screen sizes come into play.
 * In both, time passes only when a test steps or waits, so an answer that is checked right after a
 * request was given within that call.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/ports/platform.h"
#include "framework/screens/gui_manager.h"
#include "framework/services/ads_manager.h"
#include "framework/services/ads_max_helper.h"
#include "game/constants/constants.h"
#include "game/services/advert_card.h"
#include "game/shop/iap_manager.h"
#include "platform/headless/headless_platform.h"
#include "platform/local_services/local_ad_network.h"
#include "support/recording_analytics.h"
#include "support/world_test.h"

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public WorldTest {
 protected:
  // Init comes last, so the network, the overlay callback and the switch are in place when the
  // manager starts. The world belongs to the base class and therefore exists before this body
  // runs.
  AdsTest() {
    world.platform.analytics = analytics;
    world.platform.ads = network;
    network->SetCardPresenter(&Advert::Present);
    ads.OnShowUILoadingAction = {&world, [this](bool show) { overlay.push_back(show); }};
    ads.IsEnableAds = [this] { return adsSwitch; };
    ads.Init("key", "rewarded", "interstitial", "banner", "user");
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The network is polled before the frame, so what it reports is there for the game to handle
      // in that same frame.
      network->Poll();
      Frames(1);
    }
  }
  // Rounds to the nearest whole frame; plain truncation could lose one when the division lands
  // just below a whole number.
  void StepFor(float seconds) { Step(int(std::lround(seconds / kFrame))); }
  Advert* Card() { return world.FindFirst<Advert>(); }
  // Both the network and the device must be switched off, as each keeps a flag of its own.
  void Offline() {
    network->online = false;
    static_cast<platform::HeadlessDevice&>(*world.platform.device).online = false;
  }
  AdsManager::RewardCallback Record() {
    // An answer becomes the success flag, a space and the error. A success with no error therefore
    // reads "true " with the space at its end, and a timeout reads "false TimeOut".
    return {&world,
            [this](bool success, std::string error) { answers.push_back(fmt::format("{} {}", success, error)); }};
  }
  // Returns the analytics lines meant for the backend, with their eight-character prefix "backend
  // " cut off. It takes the lines from the recorder, so a test calls Take beforehand to drop what
  // loading has already reported.
  std::vector<std::string> Funnel() {
    std::vector<std::string> backend;
    for (const auto& line : analytics->Take()) {
      if (line.starts_with("backend ")) backend.push_back(line.substr(8));
    }
    return backend;
  }

  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<platform::LocalAdNetwork> network = std::make_shared<platform::LocalAdNetwork>(true);
  AdsManager& ads = *AdsManager::Instance();
  std::vector<bool> overlay;
  std::vector<std::string> answers;
  // Init is given a function that reads this field, not its value, so a test can flip the switch
  // after the fixture is built.
  bool adsSwitch = true;
};

TEST_F(AdsTest, ARewardedAdvertWatchedToItsEndPaysOnceAndResetsTheCooldown) {
  Step(3);
  analytics->Take();
  // Ten seconds of counting raise the cooldown well above 1, so the check below that it is under 1
  // can only pass if the advert reset it.
  ads.SetStartCount(true);
  StepFor(10);
  ads.ShowRewardVideoAds(Record(), AdsPlacement::Revive);
  Step(2);
  ASSERT_TRUE(Card());
  EXPECT_TRUE(answers.empty());
  // The reward is answered once the time is up, while the card is still open. Closing the card
  // afterwards must not add a second answer, which is why the same list is checked again below.
  StepFor(Advert::kRewardSeconds + 0.1f);
  EXPECT_THAT(answers, ElementsAre("true "));
  EXPECT_LT(ads.CooldownIntervalAds, 1.f);
  Card()->Close();
  Step(3);
  EXPECT_FALSE(Card());
  EXPECT_THAT(answers, ElementsAre("true "));
  EXPECT_THAT(Funnel(), ElementsAre("af_rewarded_call_show", "af_rewarded_displayed", "af_rewarded_completed",
                                    "af_rewarded_available"));
  // The overlay goes up once and is taken down twice, so its handler has to bear a repeated false.
  EXPECT_THAT(overlay, ElementsAre(true, false, false));
}

TEST_F(AdsTest, ARewardedAdvertClosedEarlyEarnsNothingAndCallsNobodyBack) {
  Step(3);
  ads.ShowRewardVideoAds(Record(), AdsPlacement::Retry);
  StepFor(2);
  // Two seconds is short of the reward time. The wait that follows is as long as a full viewing,
  // so a reward still running on a timer would be caught.
  Card()->Close();
  StepFor(Advert::kRewardSeconds);
  EXPECT_THAT(answers, IsEmpty());
  // Though the caller hears nothing, not even a failure, the manager must be ready for the next
  // advert and the overlay must be gone.
  EXPECT_FALSE(ads.AdsShowing());
  EXPECT_EQ(overlay.back(), false);
}

TEST_F(AdsTest, OfflineARewardedRequestFailsAtOnceAndNothingLoads) {
  Offline();
  Step(3);
  ads.ShowRewardVideoAds(Record(), AdsPlacement::UseBooster);
  // No step lies between the request and this check, so the failure arrives within the call and
  // does not wait for the timeout.
  EXPECT_THAT(answers, ElementsAre("false NotReachable"));
  EXPECT_THAT(overlay, ElementsAre(true, false, false));
  EXPECT_FALSE(Card());
}

TEST_F(AdsTest, WithoutAFillARewardedRequestTimesOutAfterFiveSecondsAndLoadsBackOff) {
  network->failLoads = true;
  ads.ShowRewardVideoAds(Record(), AdsPlacement::SpinAgain);
  // The two waits close in on the limit: 0.2 seconds before it there is no answer, 0.2 seconds
  // after it there is one.
  StepFor(AdsMAXHelper::kRewardedWait - 0.2f);
  EXPECT_THAT(answers, IsEmpty());
  StepFor(0.4f);
  EXPECT_THAT(answers, ElementsAre("false TimeOut"));
  std::vector<float> delays;
  // The delay doubles with each attempt and stops at 64: the third waits 8 seconds, the sixth 64,
  // and the seventh stays at 64 instead of 128.
  for (int attempt = 1; attempt <= 8; ++attempt) delays.push_back(AdsMAXHelper::RetryDelay(attempt));
  EXPECT_THAT(delays, ElementsAre(2, 4, 8, 16, 32, 64, 64, 64));
}

TEST_F(AdsTest, WithTheDeveloperSwitchOffARewardedRequestSucceedsAtOnceUnseen) {
  adsSwitch = false;
  Step(3);
  analytics->Take();
  ads.ShowRewardVideoAds(Record(), AdsPlacement::Revive);
  // The caller is told of a success with no card shown and no analytics sent, so the rest of the
  // game can be tried without adverts.
  EXPECT_THAT(answers, ElementsAre("true "));
  EXPECT_THAT(Funnel(), IsEmpty());
  EXPECT_THAT(overlay, ElementsAre(false));
}

TEST_F(AdsTest, AnInterstitialClosesOnlyAfterTwoSecondsAndNotAtAllWhenAdvertsAreOff) {
  Step(3);
  std::vector<bool> shown;
  ads.ShowInterstitialAds({&world, [&shown](bool success) { shown.push_back(success); }}, AdsPlacement::EndGame);
  Step(2);
  ASSERT_TRUE(Card());
  // Just after the card appears a close has no effect, and the card must still be there two frames
  // later.
  Card()->Close();
  Step(2);
  ASSERT_TRUE(Card());
  StepFor(Advert::kInterstitialCloseSeconds);
  Card()->Close();
  Step(3);
  EXPECT_THAT(shown, ElementsAre(true));
  EXPECT_FALSE(Card());

  ads.IsDisableAds = true;
  ads.ShowInterstitialAds({&world, [&shown](bool success) { shown.push_back(success); }}, AdsPlacement::EndGame);
  // The callback is still called with true when adverts are off. The caller waits for it to go on,
  // so leaving it out would hold up the game.
  EXPECT_THAT(shown, ElementsAre(true, true));
  EXPECT_FALSE(Card());
}

TEST_F(AdsTest, TheBannerStaysOffWithNoAdsBought) {
  ads.IsDisableAds = true;
  ads.ShowBannerAds();
  Step(3);
  EXPECT_FALSE(world.FindRoot("[AdBanner]"));
  // The log line shows that the banner was refused because of the purchase, and not merely slow to
  // load.
  EXPECT_THAT(log, testing::Contains("---> return ShowBannerAds because Noads package "));
}

TEST_F(AdsTest, TheCooldownCountsOnlyWhileALevelRuns) {
  ads.SetStartCount(true);
  StepFor(3);
  EXPECT_NEAR(ads.CooldownIntervalAds, 3, 0.1);
  // Adds 100 to the count, which goes from 3 to 103.
  ads.AddIntervalTime();
  EXPECT_NEAR(ads.CooldownIntervalAds, 103, 0.1);
  ads.SetStartCount(false);
  StepFor(3);
  // Stopping the count brings it back to 0; it is not held at 103 for the next level.
  EXPECT_EQ(ads.CooldownIntervalAds, 0);
}

}  // namespace

namespace {

// The advert card and the purchase sheet are no screens: while one is up, the back key must not close the popup
// beneath.
TEST(OverlayBackKeyTest, TheBackKeyLeavesThePopupBeneathAPurchaseSheetAlone) {
  Driver driver;
  driver.Wait(4);
  GUIManagerBase& screens = *GUIManagerBase::Instance();
  screens.ShowGUI(GUIName::GUI_Settings_PopupHandler);
  driver.Until("Settings_Popup");
  IAPManager::Instance()->BuyProduct("tobrelapp.coin1", {&driver.GetWorld(), [](const std::string&) {}},
                                     {&driver.GetWorld(), [](const std::string&, const std::string&) {}});
  ASSERT_TRUE(driver.WaitFor([&] { return driver.CanPress("Purchase.Cancel"); }, 10));
  driver.Back();
  driver.Wait(1);
  EXPECT_TRUE(screens.IsOpen(GUIName::GUI_Settings_PopupHandler));
  driver.Press("Purchase.Cancel");
  driver.Wait(1);
  // With the sheet gone the same key closes the popup. This shows that the key works here at all,
  // and that the first press was held back by the sheet.
  driver.Back();
  driver.Wait(1);
  EXPECT_FALSE(screens.IsOpen(GUIName::GUI_Settings_PopupHandler));
}

}  // namespace

namespace {

TEST(NoAdsTest, BuyingNoAdsEndsInterstitialsAndTheBannerButNotRewardedAdverts) {
  Driver driver;
  driver.Wait(4);
  bool bought = false;
  IAPManager::Instance()->BuyProduct("tobrelapp.noads",
                                     {&driver.GetWorld(), [&](const std::string&) { bought = true; }},
                                     {&driver.GetWorld(), [](const std::string&, const std::string&) {}});
  driver.PressWhenReady("Purchase.Confirm", 10);
  ASSERT_TRUE(driver.WaitFor([&] { return bought; }, 5));
  driver.Wait(1);
  EXPECT_FALSE(driver.IsShown("BannerAdsBackGround"));

  int interstitials = 0;
  // Having bought no adverts, the player sees no card, but the callback must still come exactly
  // once.
  AdsManager::Instance()->ShowInterstitialAds({&driver.GetWorld(), [&](bool) { ++interstitials; }}, "EndGame");
  driver.Wait(1);
  EXPECT_EQ(interstitials, 1);
  EXPECT_FALSE(driver.CanPress("Advert.Close"));

  bool rewarded = false;
  AdsManager::Instance()->ShowRewardVideoAds(
      {&driver.GetWorld(), [&](bool success, const std::string&) { rewarded = success; }}, "Revive");
  // The purchase leaves rewarded adverts alone, as the player asks for them in return for
  // something. The card has to be watched for its full time before it is closed, or nothing is
  // earned.
  ASSERT_TRUE(driver.WaitFor([&] { return driver.CanPress("Advert.Close"); }, 10));
  driver.Wait(Advert::kRewardSeconds);
  driver.Press("Advert.Close");
  driver.Wait(1);
  EXPECT_TRUE(rewarded);
}

// The banner is made before its first load, at the bottom in the middle, on a clear ground, as wide as the network's
// banner for the device: 728 on a tablet, 320 on a phone. One never made would never load.
TEST(BannerTest, TheBannerIsMadeBeforeItLoadsAtTheWidthOfTheDevicesBanner) {
  const struct {
    Vec2 size;
    float width;
  } cases[] = {{{540, 960}, 320}, {{1080, 2400}, 320}, {{1536, 2048}, 728}, {{1200, 1920}, 728}};
  // The width does not follow from the number of pixels: 1080 by 2400 has more of them than 1200
  // by 1920, yet gets the 320 of a phone.
  for (const auto& [size, width] : cases) {
    DriveOptions options;
    options.game.size = size;
    // The size is set in the options at start, so each case needs a game of its own.
    Driver driver(options);
    driver.Wait(4);
    const auto& network = static_cast<const platform::LocalAdNetwork&>(*driver.GetWorld().platform.ads);
    // Stops the test here if there is no banner, since the lines below dereference it.
    ASSERT_TRUE(network.banner) << size.x << "x" << size.y;
    EXPECT_EQ(network.banner->width, width) << size.x << "x" << size.y;
    EXPECT_EQ(network.banner->position, engine::BannerLayout::Position::BottomCenter);
    EXPECT_EQ(network.banner->background, Color(0, 0, 0, 0));
    AdsManager::Instance()->ShowBannerAds();
    EXPECT_TRUE(driver.WaitFor([&] { return driver.GetWorld().FindRoot("[AdBanner]") != nullptr; }, 3));
  }
}

}  // namespace
