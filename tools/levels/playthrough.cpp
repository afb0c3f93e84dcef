#include "levels/playthrough.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "drive/journeys.h"
#include "drive/play.h"
#include "drive/temp_folder.h"
#include "framework/utils/enum_names.h"
#include "game/city/church/church_reward_config.h"
#include "game/config/game_config_manager.h"
#include "game/config/game_play_config.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/level/level_view.h"

using namespace engine;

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

// What a player who never pays takes when the game offers it: the day's gift of the calendar, a step of the trail, a
// full order of the church, a spin of the market's wheel, a step of the battle pass.
constexpr std::array<std::string_view, 6> kFreeRewards{
    "DailyRewardItemNormalUI.OnClaimClicked", "RewardTrailEventUI.OnClaimRewardClicked",
    "ChurchRewardPopup.OnClaimClicked",       "LuckyWheelPopup.SpinNormal",
    "BattlePassItemNormalUI.OnClaimClicked",  "RewardTrailEventUI.OnClaimFragmentClicked"};

// The game names what it looked for and did not find: a clip, an icon, a sprite, a template that failed to build, a row
// of a table.
bool TellsOfSomethingMissing(std::string_view line) {
  static constexpr std::array kSigns{"missing ",     "not found", "not find ", "Can not find",
                                     "Exception - ", "[Error]",   "Error: "};
  return std::ranges::any_of(kSigns, [line](std::string_view sign) { return line.find(sign) != line.npos; });
}

// A finished battle pass or church goes on looking up the order after its last, which the game logs as not found and
// answers with the last row: that is how they repeat their last reward, not a row that is missing.
bool IsPastTheLastOrder(const std::string& line) {
  static const std::regex kLookup(
      R"(can not find reward with order \[(\d+)\](, order range is \[\d+\] to \[(\d+)\])?)");
  std::smatch found;
  if (!std::regex_search(line, found, kLookup)) return false;
  const GameConfigManager* configs = GameConfigManager::Instance();
  const int last = found[3].matched                         ? std::stoi(found[3].str())
                   : configs && configs->ChurchRewardConfig ? configs->ChurchRewardConfig->GetFinalReward().Order()
                                                            : 0;
  return std::stoi(found[1].str()) > last;
}

// The economy is measured where its targets stand: the stock of boosters from level 10, once all three are open, to
// the campaign's last level; the spending of coins from level 15.
constexpr int kStockFrom = 10;
constexpr int kStockTo = 100;
constexpr int kSpendFrom = 15;

int HeldOf(const Visit& visit, std::string_view what) {
  const auto found = visit.holdings.find(what);
  return found == visit.holdings.end() ? 0 : found->second;
}

// What the player names the booster that it spent.
std::string SpendOf(Rescue booster) {
  switch (booster) {
    case Rescue::jetpack:
      return "JETPACK";
    case Rescue::sort:
      return "SORT";
    case Rescue::shuffle:
      return "SHUFFLE";
    case Rescue::extraBay:
      return "extra bay";
  }
  return {};
}

// At the end of a lost level: takes the revive when it is free, or pays for it when the coins suffice; the coins it
// cost, or nothing when the player gives up instead.
std::optional<int> Revive(Driver& driver) {
  const int price = GameConfigManager::Instance()->GamePlayConfig->RevivePrice;
  for (float waited = 0; waited < 60; waited += 0.5f) {
    if (driver.CanPress("ReviveScreen.OnReviveFreeClicked")) {
      driver.Press("ReviveScreen.OnReviveFreeClicked");
      return 0;
    }
    if (driver.CanPress("ReviveScreen.OnReviveByCoinClicked")) {
      if (UserDataService::Instance()->Ticket_count() < price) return std::nullopt;
      driver.Press("ReviveScreen.OnReviveByCoinClicked");
      return price;
    }
    if (driver.CanPress("OutOfSpaceScreen.OnCloseClicked")) driver.Press("OutOfSpaceScreen.OnCloseClicked");
    driver.Wait(0.5f);
  }
  return std::nullopt;
}

std::map<std::string, int, std::less<>> HoldingsOf(const UserDataService& player) {
  const UserData& record = player.UserData();
  std::map<std::string, int, std::less<>> held;
  for (const StorageItem& item : record.MyStorage.ListItems) {
    if (item.ID != ItemID::TICKET) held[std::string(EnumName(item.ID))] = item.Count;
  }
  int cards = 0, stars = 0, albums = 0;
  for (const CardConceptData& album : record.CardCollection.ListCardConceptData()) {
    albums += album.isClaimed;
    cards += int(album.ListCardData().size());
    for (const CardData& card : album.ListCardData()) stars += card.CardStar();
  }
  held["cards"] = cards;
  held["card stars"] = stars;
  held["album chests"] = albums;
  held["proxy cards"] = record.TotalProxyCard;
  for (const BuildDingData& building : record.CityProgression.ListBuildDingDataUnLocked) {
    held[building.buildingName + " stage"] = int(building.buildingState);
    held[building.buildingName + " order"] = building.contentData.contentOrder;
    held[building.buildingName + " fragments"] = building.contentData.contentFragment;
  }
  held["battle pass rewards"] = int(record.BattlePassData.ListNormalRewardOrderClaimed().size());
  held["daily rewards"] = int(record.DailyLoginData.ListNormalRewardOrderClaimed().size());
  // A new trail starts again from its first step.
  held["trail"] = record.CurrentEventOrder;
  held["trail step"] = record.CurrentRewardOrder;
  held["trail fragments"] = record.CurrentFragment;
  return held;
}

// The level on which the building's state became complete, if it did.
std::optional<int> CompletedOn(const Playthrough& run, std::string_view building) {
  const auto complete = std::ranges::find_if(run.visits, [&](const Visit& visit) {
    const auto stage = visit.holdings.find(fmt::format("{} stage", building));
    return stage != visit.holdings.end() && stage->second == int(BuildingState::State_Complete);
  });
  if (complete == run.visits.end()) return std::nullopt;
  return complete->level;
}

// Looks into each building of the town, taking what it has ready, as a player does when its sign lights up.
void VisitTheTown(Driver& driver) {
  constexpr std::string_view kBuilding = "BuildingUIBase.ShowContent";
  const auto buttons = driver.Buttons();
  const int buildings = int(std::ranges::count(buttons, kBuilding, &ButtonOnScreen::name));
  for (int building = 0; building < buildings; ++building) {
    if (!driver.CanPress(kBuilding)) break;
    driver.Press(kBuilding, building);
    driver.Wait(1);
    GoHome(driver, 120, kFreeRewards);
  }
}

}  // namespace

std::vector<std::string> EarnedOn(const Visit& visit, const Visit* before) {
  std::vector<std::string> earned;
  const auto held = [](const Visit* at, std::string_view what) { return at ? HeldOf(*at, what) : 0; };
  const bool newTrail = held(&visit, "trail") != held(before, "trail");
  for (const auto& [what, count] : visit.holdings) {
    // Fragments are on their way to something, not yet earned.
    if (what == "trail" || what.ends_with("fragments")) continue;
    const int was = what == "trail step" && newTrail ? 1 : held(before, what);
    const int used = int(std::ranges::count(visit.spent, Spend{what, 0}));
    if (count + used <= was) continue;
    earned.push_back(what.ends_with("stage") || what.ends_with("order") || what.ends_with("step")
                         ? fmt::format("{} {}", what, count)
                         : fmt::format("{} +{}", what, count + used - was));
  }
  return earned;
}

std::vector<std::string> EconomyOf(const Playthrough& run) {
  std::vector<std::string> lines;
  std::string unlocks;
  for (const BoosterPrice& booster : run.boosters) {
    unlocks += fmt::format("{}{} on level {} for {} coins", unlocks.empty() ? "" : ", ", booster.name,
                           booster.unlockLevel, booster.price);
  }
  lines.push_back("boosters unlock: " + unlocks);
  const auto inStockWindow = [](const Visit& visit) { return visit.level >= kStockFrom && visit.level <= kStockTo; };
  for (const BoosterPrice& booster : run.boosters) {
    std::optional<int> least, most;
    int earned = 0, fromStock = 0, forCoins = 0;
    for (std::size_t k = 0; k < run.visits.size(); ++k) {
      const Visit& visit = run.visits[k];
      if (!inStockWindow(visit)) continue;
      const int held = HeldOf(visit, booster.name);
      least = std::min(least.value_or(held), held);
      most = std::max(most.value_or(held), held);
      const int used = int(std::ranges::count(visit.spent, Spend{booster.name, 0}));
      fromStock += used;
      forCoins += int(std::ranges::count_if(
          visit.spent, [&](const Spend& spend) { return spend.on == booster.name && spend.coins > 0; }));
      earned += std::max(0, held + used - (k == 0 ? 0 : HeldOf(run.visits[k - 1], booster.name)));
    }
    if (!least) continue;
    lines.push_back(
        fmt::format("{} after levels {} to {}: held {} to {}, earned {}, spent {} from the stock and {} "
                    "bought with coins",
                    booster.name, kStockFrom, kStockTo, *least, *most, earned, fromStock, forCoins));
  }
  // Where the coins went, and how long they went unspent.
  std::map<std::string, std::pair<int, int>> uses;
  std::string spentOn;
  int dryOfSpending = 0, longestDry = 0, longestDryEnd = 0;
  for (const Visit& visit : run.visits) {
    int coins = 0;
    for (const Spend& spend : visit.spent) {
      if (spend.coins == 0) continue;
      coins += spend.coins;
      auto& [count, total] = uses[spend.on];
      ++count, total += spend.coins;
    }
    if (coins > 0) spentOn += fmt::format(" {}", visit.level);
    if (visit.level < kSpendFrom) continue;
    dryOfSpending = coins > 0 ? 0 : dryOfSpending + 1;
    if (dryOfSpending > longestDry) longestDry = dryOfSpending, longestDryEnd = visit.level;
  }
  std::string paid;
  for (const auto& [on, use] : uses) {
    paid += fmt::format("{}{} x {} for {} coins", paid.empty() ? "" : ", ", use.first, on, use.second);
  }
  lines.push_back(fmt::format("coins earned {}, held {} at the end; spent on {}",
                              run.visits.empty() ? 0 : run.visits.back().coinsEarned,
                              run.visits.empty() ? 0 : run.visits.back().coins, paid.empty() ? "nothing" : paid));
  lines.push_back("coins spent on levels:" + (spentOn.empty() ? " none" : spentOn));
  lines.push_back(longestDry == 0 ? fmt::format("from level {} coins are spent on every level", kSpendFrom)
                                  : fmt::format("from level {} at most {} levels in a row spend no coins (up to level "
                                                "{})",
                                                kSpendFrom, longestDry, longestDryEnd));
  for (const char* building : {"School", "Market", "Church"}) {
    const auto level = CompletedOn(run, building);
    lines.push_back(level ? fmt::format("{} complete on level {}", building, *level)
                          : fmt::format("{} not complete", building));
  }
  int longest = 0, dry = 0, longestEnd = 0;
  std::optional<int> trailOpened, firstStep;
  for (std::size_t k = 0; k < run.visits.size(); ++k) {
    const Visit& visit = run.visits[k];
    const Visit* before = k == 0 ? nullptr : &run.visits[k - 1];
    const std::vector<std::string> earned = EarnedOn(visit, before);
    dry = earned.empty() ? dry + 1 : 0;
    if (dry > longest) longest = dry, longestEnd = visit.level;
    if (!trailOpened && HeldOf(visit, "trail") > 0) trailOpened = visit.level;
    if (trailOpened && !firstStep && HeldOf(visit, "trail step") > 1) firstStep = visit.level;
  }
  lines.push_back(longest == 0 ? "something besides coins is earned on every level"
                               : fmt::format("at most {} levels in a row earn nothing besides coins (up to level {})",
                                             longest, longestEnd));
  if (!trailOpened) {
    lines.push_back("no trail opened");
  } else {
    lines.push_back(
        firstStep ? fmt::format("the trail opened on level {} and its first step was reached on level {}", *trailOpened,
                                *firstStep)
                  : fmt::format("the trail opened on level {} and its first step was never reached", *trailOpened));
  }
  return lines;
}

Playthrough PlayCampaign(const std::string& assets, int lastLevel, Bot bot, int triesPerLevel, std::uint64_t seed) {
  Playthrough run;
  const TempFolder data;
  DriveOptions options;
  options.game.assets = assets;
  options.game.seed = seed;
  options.game.offline = true;
  options.game.dataDir = data.Path();
  auto game = std::make_unique<Driver>(std::move(options));
  Driver& driver = *game;
  driver.WaitFor([] { return UserDataService::Instance() && UserDataService::Instance()->IsInited(); }, 30);
  UserDataService& player = *UserDataService::Instance();
  for (const BoosterData& booster : GameConfigManager::Instance()->GamePlayConfig->ListBoosterData) {
    run.boosters.push_back({std::string(EnumName(booster.Booster)), booster.UnlockLevel, booster.Price});
  }
  std::set<std::string, std::less<>> logged;
  // Its end unhooks the listener.
  struct Watch : Tracked {
  } watch;
  driver.GetWorld().OnLog.Add(&watch, [&](const std::string& line) {
    run.log.push_back(line);
    if (TellsOfSomethingMissing(line) && !IsPastTheLastOrder(line) && logged.insert(line).second) {
      run.faults.push_back(fmt::format("the game logged on level {}: {}", player.CurrentFakeLevel(), line));
    }
  });
  Visit visit{.level = player.CurrentFakeLevel()};
  try {
    // Counted as the player sees it: past the table's last level the record stays there and the count goes on.
    while (player.CurrentFakeLevel() <= lastLevel) {
      // A new record starts on the first level at once; later ones start from home.
      if (!LevelTakesTaps() && visit.tries == 0) {
        GoHome(driver, 120, kFreeRewards);
        driver.PressWhenReady("Main_Screen.OnPlayClicked");
      }
      if (!driver.WaitFor(LevelTakesTaps, 60)) throw DriveError(fmt::format("level {} did not start", visit.level));
      ++visit.tries;
      // A careful player spends only on a level that it would otherwise lose, one that it has lost: the revive once
      // the level ends lost, and from then on one booster a try once the board is lost without it.
      Spending spending{.oneBooster = visit.tries > 1, .stockFirst = true};
      std::string outcome = Play(driver, bot, {}, &spending);
      const auto note = [&visit](const Spending& spent) {
        if (spent.spent) visit.spent.push_back({SpendOf(*spent.spent), spent.coins});
      };
      note(spending);
      if (outcome == "lost") {
        if (const auto paid = Revive(driver)) {
          visit.spent.push_back({"revive", *paid});
          if (!driver.WaitFor(LevelTakesTaps, 60))
            throw DriveError(fmt::format("level {} did not go on after its revive", visit.level));
          Spending after{.oneBooster = !spending.spent, .stockFirst = true};
          outcome = Play(driver, bot, {}, &after);
          note(after);
        }
      }
      if (outcome == "stuck") run.faults.push_back(fmt::format("level {} was stuck", visit.level));
      if (outcome == "won") {
        driver.WaitFor([&] { return player.CurrentFakeLevel() > visit.level; }, 10);
        GoHome(driver, 120, kFreeRewards);
        VisitTheTown(driver);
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
        visit.holdings = HoldingsOf(player);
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
  game.reset();
  for (const auto& file : std::filesystem::recursive_directory_iterator(data.Path())) {
    if (!file.is_regular_file()) continue;
    std::ifstream in(file.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    run.record[std::filesystem::relative(file.path(), data.Path()).string()] = bytes.str();
  }
  return run;
}

std::string ReportOf(const Playthrough& run) {
  std::string report =
      fmt::format("{:>5} | {:>5} | {:>6} | {:>6} | {:>4} | {:>7} | {:>7} | {} | {} | {}\n", "level", "tries", "coins",
                  "earned", "SORT", "SHUFFLE", "JETPACK", "spent", "earned besides coins", "buildings");
  for (std::size_t k = 0; k < run.visits.size(); ++k) {
    const Visit& visit = run.visits[k];
    const Visit* before = k == 0 ? nullptr : &run.visits[k - 1];
    std::string earned;
    for (const std::string& what : EarnedOn(visit, before)) earned += (earned.empty() ? "" : ", ") + what;
    const auto stock = [&visit](const char* booster) {
      return std::ranges::count(visit.unlockedBoosters, booster) ? fmt::format("{}", HeldOf(visit, booster))
                                                                 : std::string("-");
    };
    std::string spent;
    for (const Spend& spend : visit.spent) {
      spent += fmt::format("{}{} ({})", spent.empty() ? "" : ", ", spend.on,
                           spend.coins > 0        ? fmt::format("{} coins", spend.coins)
                           : spend.on == "revive" ? "free"
                                                  : "stock");
    }
    std::string buildings;
    for (const std::string& building : visit.buildings) buildings += (buildings.empty() ? "" : ", ") + building;
    report += fmt::format("{:5} | {:5} | {:6} | {:+6} | {:>4} | {:>7} | {:>7} | {} | {} | {}\n", visit.level,
                          visit.tries, visit.coins, visit.coinsEarned - (before ? before->coinsEarned : 0),
                          stock("SORT"), stock("SHUFFLE"), stock("JETPACK"), spent.empty() ? "-" : spent,
                          earned.empty() ? "-" : earned, buildings);
  }
  for (const std::string& line : EconomyOf(run)) report += line + '\n';
  for (const std::string& fault : run.faults) report += "broken: " + fault + '\n';
  return report;
}

namespace {

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first line in which the two lists differ, or where the shorter one ends.
std::optional<std::string> FirstOtherLine(std::string_view what, const std::vector<std::string>& one,
                                          const std::vector<std::string>& other) {
  const auto [mine, theirs] = std::ranges::mismatch(one, other);
  if (mine == one.end() && theirs == other.end()) return std::nullopt;
  return fmt::format("{} line {} differs: \"{}\" against \"{}\"", what, mine - one.begin() + 1,
                     mine == one.end() ? "(its end)" : *mine, theirs == other.end() ? "(its end)" : *theirs);
}

}  // namespace

std::optional<std::string> FirstDifference(const Playthrough& one, const Playthrough& other) {
  if (auto line = FirstOtherLine("the report's", LinesOf(ReportOf(one)), LinesOf(ReportOf(other)))) return line;
  if (auto line = FirstOtherLine("the log's", one.log, other.log)) return line;
  for (const auto& [name, bytes] : one.record) {
    const auto theirs = other.record.find(name);
    if (theirs == other.record.end()) return fmt::format("the record's {} was left only once", name);
    if (theirs->second != bytes) return fmt::format("the record's {} differs", name);
  }
  for (const auto& [name, bytes] : other.record) {
    if (!one.record.contains(name)) return fmt::format("the record's {} was left only once", name);
  }
  return std::nullopt;
}

}  // namespace levels
