#include "levels/playthrough.h"

#include "drive/journeys.h"
#include "drive/play.h"
#include "framework/utils/enum_names.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/level/level_view.h"

namespace levels {

namespace {

bool LevelTakesTaps() {
  const auto view = LevelView::Read();
  return view && view->takesTaps;
}

// From the end of a lost level, turns down the revive and tries again. The first revive of a level that gives it free
// cannot be turned down, and the level goes on.
void TryAgain(Driver& driver) {
  for (float waited = 0; waited < 60; waited += 0.5f) {
    for (const char* button : {"LoseScreen.OnTryAgainClicked", "ReviveScreen.OnCloseClicked",
                               "OutOfSpaceScreen.OnCloseClicked", "ReviveScreen.OnReviveFreeClicked"}) {
      if (driver.CanPress(button)) {
        driver.Press(button);
        if (!std::string_view(button).ends_with("CloseClicked")) return;
        break;
      }
    }
    driver.Wait(0.5f);
  }
  throw DriveError("the lost level could not be tried again");
}

}  // namespace

Playthrough PlayCampaign(const std::string& assets, int lastLevel, Bot bot, int triesPerLevel) {
  Playthrough run;
  DriveOptions options;
  options.game.assets = assets;
  options.game.seed = 1;
  options.game.offline = true;
  Driver driver(std::move(options));
  driver.WaitFor([] { return UserDataService::Instance() && UserDataService::Instance()->IsInited(); }, 30);
  UserDataService& player = *UserDataService::Instance();
  Visit visit{.level = player.CurrentFakeLevel()};
  try {
    // Counted as the player sees it: past the table's last level the record stays there and the count goes on.
    while (player.CurrentFakeLevel() <= lastLevel) {
      // A new record starts on the first level at once; later ones start from home.
      if (!LevelTakesTaps() && visit.tries == 0) {
        GoHome(driver);
        driver.PressWhenReady("Main_Screen.OnPlayClicked");
      }
      if (!driver.WaitFor(LevelTakesTaps, 60)) throw DriveError(fmt::format("level {} did not start", visit.level));
      ++visit.tries;
      const std::string outcome = Play(driver, bot);
      if (outcome == "stuck") run.faults.push_back(fmt::format("level {} was stuck", visit.level));
      if (outcome == "won") {
        driver.WaitFor([&] { return player.CurrentFakeLevel() > visit.level; }, 10);
        GoHome(driver);
        visit.coins = player.Ticket_count();
        visit.coinsEarned = player.TotalTicketEarn();
        for (const ItemID booster : {ItemID::SORT, ItemID::SHUFFLE, ItemID::JETPACK}) {
          if (player.IsBoosterUnlocked(booster)) visit.unlockedBoosters.push_back(EnumName(booster));
        }
        for (const char* building : {"School", "Market", "Church", "Theather", "ParkLand", "Factory"}) {
          if (const BuildDingData* data = player.GetBuildingDataByName(building)) {
            visit.buildings.push_back(
                fmt::format("{} {} {}", building, data->buildingCurrentFrangment, EnumName(data->buildingState)));
          }
        }
        run.visits.push_back(visit);
        visit = Visit{.level = player.CurrentFakeLevel()};
      } else if (visit.tries >= triesPerLevel) {
        run.faults.push_back(fmt::format("level {} was lost {} times", visit.level, visit.tries));
        break;
      } else {
        TryAgain(driver);
      }
    }
  } catch (const DriveError& error) {
    run.faults.push_back(fmt::format("on level {}: {}", visit.level, error.what()));
  }
  driver.Quit();
  return run;
}

}  // namespace levels
