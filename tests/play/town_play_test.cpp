// The town on the home screen at the sizes that the game supports: what each site shows is in the picture and
// uncovered by the home screen's widgets.
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/ports/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
#include "game/city/building_ui.h"
#include "game/city/city_building_manager.h"
#include "game/flow/game_service.h"
#include "game/flow/screens/main_screen.h"
#include "game/player/user_data_service.h"
#include "game/trail/reward_trail_event_ui.h"

using namespace engine;

namespace {

// Whether a tap at the middle of that part of a site would meet the site, or nothing of the interface, and the
// middle lies in the picture.
testing::AssertionResult Uncovered(const Object& part, const BuildingUIBase& site, Vec2 picture) {
  const auto* rect = part.Get<RectTransform>();
  const Vec2 at = ScreenPointOf(part, {rect ? rect->LocalRect().Center() : Vec2(0), 0});
  if (at.x < 0 || at.y < 0 || at.x > picture.x || at.y > picture.y) {
    return testing::AssertionFailure() << part.name << " lies outside the picture at " << at.x << ", " << at.y;
  }
  const TouchHit hit = HitTest(at);
  if (hit.object && !hit.object->IsChildOf(site.GetObject()) && hit.object.Get() != &site.GetObject()) {
    return testing::AssertionFailure() << part.name << " lies under " << hit.object->name;
  }
  return testing::AssertionSuccess();
}

// The pixels that an object's rectangle covers.
std::pair<Vec2, Vec2> ScreenBox(const Object& object) {
  const Rect rect = Ref(object.Get<RectTransform>())->LocalRect();
  const Vec2 a = ScreenPointOf(object, {rect.min, 0});
  const Vec2 b = ScreenPointOf(object, {rect.max, 0});
  return {glm::min(a, b), glm::max(a, b)};
}

// Whether a part of a site lies clear of a widget drawn over the town, which takes no tap but hides what is under it.
testing::AssertionResult Clear(const Object& part, const Object& widget) {
  const auto [partMin, partMax] = ScreenBox(part);
  const auto [widgetMin, widgetMax] = ScreenBox(widget);
  if (glm::any(glm::lessThanEqual(partMax, widgetMin)) || glm::any(glm::lessThanEqual(widgetMax, partMin))) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << part.name << " lies under " << widget.name;
}

TEST(TownPlayTest, EverySignAndBarOfTheTownShowsAtEverySize) {
  for (const char* size : {"540x960", "1080x2400", "1280x720", "1536x2048", "1200x1920"}) {
    // Level 2: the sites that are still locked show their signs; level 9: each is built by its bar.
    for (int level : {2, 9}) {
      SCOPED_TRACE(fmt::format("{} at level {}", size, level));
      Options game;
      int width = 0;
      int height = 0;
      std::sscanf(size, "%dx%d", &width, &height);
      game.size = Vec2(width, height);
      Driver driver({.game = game});
      driver.WaitFor([&driver] { return driver.GetWorld().SceneName() == "GamePlay"; });
      UserDataService::Instance()->SetCurrentLevel(level);
      UserDataService::Instance()->SetCurrentFakeLevel(level);
      CityBuildingManager::Instance()->CheckUnlockBuilding();
      GameService::Instance()->ShowHome();
      driver.Until("Main_Screen");
      // The popups that greet a player at home, closed as they come.
      for (int quietFrames = 0; quietFrames < 150; ++quietFrames) {
        driver.Frame();
        for (const char* close : {"FirstTimeOfferPopup.OnCloseClicked", "RewardTrailEventPopup.OnCloseClicked",
                                  "DailyRewardPopup.OnCloseClicked"}) {
          if (!driver.CanPress(close)) continue;
          driver.Press(close);
          quietFrames = 0;
        }
      }
      // A step of the trail that waits to be claimed: its token and its claim button stand by the trail's banner.
      RewardTrailEventUI& trail = *driver.GetWorld().FindFirst<Main_Screen>()->rewardTrailEventUI;
      trail.rewardItemAnimUIController->AddRewardAnim(RewardType::Coin, "icons/coin", 40);
      trail.ClaimRewardButton->SetActive(true);
      driver.Wait(3);
      std::vector<const Object*> waiting{trail.ClaimRewardButton.Get()};
      for (const auto& token : trail.rewardItemAnimUIController->listItemUI) waiting.push_back(&token->GetObject());
      const Vec2 picture = Ports().device->ScreenSize();
      int parts = 0;
      std::vector<BuildingUIBase*> sites;
      for (const auto& root : driver.GetWorld().Roots()) {
        root->ForEachInChildren<BuildingUIBase>([&](BuildingUIBase& site) { sites.push_back(&site); });
      }
      for (BuildingUIBase* each : sites) {
        const BuildingUIBase& site = *each;
        for (const Object* part : {site.BuildLockedTrans.Get(), &site.buildingSliderControl->GetObject()}) {
          if (!part || !part->ActiveInHierarchy()) continue;
          ++parts;
          EXPECT_TRUE(Uncovered(*part, site, picture));
          for (const Object* widget : waiting) EXPECT_TRUE(Clear(*part, *widget));
        }
      }
      EXPECT_EQ(parts, 3);
    }
  }
}

}  // namespace

namespace {

// The school is being built at level 2, and the church and the market wait for their levels: a tap on the site that is
// being built says what builds it, and a locked one says nothing more than its sign.
TEST(TownPlayTest, ATapOnASiteBeingBuiltSaysWhichCarsBuildIt) {
  Driver driver;
  driver.WaitFor([&driver] { return driver.GetWorld().SceneName() == "GamePlay"; });
  UserDataService::Instance()->SetCurrentLevel(2);
  UserDataService::Instance()->SetCurrentFakeLevel(2);
  CityBuildingManager::Instance()->CheckUnlockBuilding();
  GameService::Instance()->ShowHome();
  driver.Until("Main_Screen");
  for (int quietFrames = 0; quietFrames < 150; ++quietFrames) {
    driver.Frame();
    for (const char* close : {"FirstTimeOfferPopup.OnCloseClicked", "RewardTrailEventPopup.OnCloseClicked"}) {
      if (!driver.CanPress(close)) continue;
      driver.Press(close);
      quietFrames = 0;
    }
  }
  std::vector<std::string> told;
  for (int site = 0; site < 3; ++site) {
    driver.Press("BuildingUIBase.ShowContent", site);
    driver.Wait(1);
    if (!driver.IsShown("MessagePopup")) continue;
    for (const std::string& text : driver.Texts()) {
      if (text.find("leave your levels") != std::string::npos) told.push_back(text);
    }
    driver.Press("MessagePopup.OnCloseClicked");
    driver.Wait(1);
  }
  EXPECT_THAT(told,
              testing::ElementsAre("The red cars that leave your levels build the School. Win levels to finish it!"));
}

}  // namespace
