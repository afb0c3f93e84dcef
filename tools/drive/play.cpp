#include "drive/play.h"

#include <array>

#include "framework/screens/gui_manager.h"
#include "game/config/game_config_manager.h"
#include "game/config/game_play_config.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/boosters/booster_jet_pack.h"
#include "game/puzzle/level/level_manager.h"

using namespace engine;

namespace {

constexpr float kStuckSeconds = 60;
constexpr float kLook = 0.1f;
constexpr const char* kCloseAdvert = "Advert.Close";
// A level's card pack, and the lesson of the first spare card, stand between a win and its result.
constexpr std::array kTakePacks{"CardCollectionUnpackScreen.OnTap", "TutorialDuplicateCard_Popup.OnCloseClicked"};

// What changes while a level goes on; equal twice a minute apart means it does not.
struct Progress {
  int catsLeft = 0;
  std::size_t cars = 0;
  LevelState state{};
  bool operator==(const Progress&) const = default;
};

bool IsOver(const Driver& driver) {
  return driver.IsShown("ResultScreen") || driver.IsShown("ReviveScreen") || driver.IsShown("OutOfSpaceScreen") ||
         driver.IsShown("LoseScreen");
}

bool IsOpen(const Driver& driver, std::string_view screen) {
  return !screen.empty() && std::ranges::count(driver.Screens(), screen) > 0;
}

// An interstitial or a card pack may come between the last car and the result: each is taken the free way, unless
// it is the screen to stop at.
std::string AwaitResult(Driver& driver, std::string_view stopAt) {
  bool stopped = false;
  const bool shown = driver.WaitFor(
      [&driver, &stopped, stopAt] {
        if ((stopped = IsOpen(driver, stopAt))) return true;
        if (driver.CanPress(kCloseAdvert)) driver.Press(kCloseAdvert);
        for (const char* take : kTakePacks) {
          if (driver.CanPress(take)) driver.Press(take);
        }
        return driver.IsShown("ResultScreen");
      },
      kStuckSeconds);
  if (!shown) throw DriveError("the result was not shown after the level was won");
  return stopped ? "shown" : "won";
}

// A popup lies over the board. The tutorial's caption and the banner's strip leave it free.
bool IsCovered(const Driver& driver) {
  static const std::set<std::string, std::less<>> kBeside{"BannerAdsBackGround", "TutorialClickCar",
                                                          "Transition_Screen"};
  return std::ranges::any_of(driver.Screens(), [](const std::string& screen) { return !kBeside.contains(screen); });
}

// Nothing drives and the level waits for a touch: a booster may start.
bool IsStill(const LevelView& view) {
  return view.takesTaps && view.state == LevelState::TryFindMatches &&
         std::ranges::none_of(view.cars, [](const CarView& car) { return car.where == CarPlace::road; });
}

// The booster bar's buttons, in the bar's order, and the booster each one spends.
constexpr const char* kBoosterButton = "BoosterUI.CheckBooster";
constexpr std::array kBarOrder{Rescue::jetpack, Rescue::sort, Rescue::shuffle};

ItemID ItemOf(Rescue booster) {
  return booster == Rescue::jetpack ? ItemID::JETPACK : booster == Rescue::sort ? ItemID::SORT : ItemID::SHUFFLE;
}

// The boosters that the player holds or can pay for now.
std::set<Rescue> Affordable() {
  const UserDataService* player = UserDataService::Instance();
  const auto* config = GameConfigManager::Instance() ? GameConfigManager::Instance()->GamePlayConfig.get() : nullptr;
  if (!player || !config) return {};
  const int coins = player->Ticket_count();
  std::set<Rescue> affordable;
  for (const Rescue booster : kBarOrder) {
    const ItemID item = ItemOf(booster);
    const BoosterData* row = config->GetBoosterData(item);
    if (!player->IsBoosterUnlocked(item) || !row) continue;
    if (player->GetBoosterCount(item) > 0 || coins >= row->Price) affordable.insert(booster);
  }
  if (coins >= config->MoreSlotPrice) affordable.insert(Rescue::extraBay);
  return affordable;
}

bool InStock(const RescueMove& move) {
  return move.booster != Rescue::extraBay && UserDataService::Instance()->GetBoosterCount(ItemOf(move.booster)) > 0;
}

// What the player holds of a booster and of coins; a use takes from one or the other.
int Holdings(Rescue booster) {
  const UserDataService* player = UserDataService::Instance();
  return player->Ticket_count() + (booster == Rescue::extraBay ? 0 : player->GetBoosterCount(ItemOf(booster)));
}

// Spends the booster as a player does, from the stock or else for coins; whether the game took it.
bool UseRescue(Driver& driver, const RescueMove& move) {
  const int before = Holdings(move.booster);
  if (move.booster == Rescue::extraBay) {
    const auto view = LevelView::Read();
    const auto locked = std::ranges::find_if(view->slots, [](const SlotView& slot) { return slot.locked; });
    if (locked == view->slots.end()) return false;
    driver.Tap(locked->point);
    if (!driver.WaitFor([&driver] { return driver.CanPress("OfferMoreSlot_Popup.OnByCoinClicked"); }, 3)) return false;
    driver.Press("OfferMoreSlot_Popup.OnByCoinClicked");
  } else {
    // The whole bar takes touches, or none of it; after a revive it comes back a moment later. The level refuses a
    // booster while its lines refill.
    const auto barTakes = [&driver] {
      const LevelManager* level = LevelManager::Instance();
      return level && !level->IsSpawning() &&
             std::ranges::count(driver.Buttons(), kBoosterButton, &ButtonOnScreen::name) >= int(kBarOrder.size());
    };
    if (!driver.WaitFor(barTakes, 3)) return false;
    const auto bar = std::ranges::find(kBarOrder, move.booster);
    driver.Press(kBoosterButton, int(bar - kBarOrder.begin()));
    driver.Wait(kLook);
    if (driver.CanPress("OfferBooster.OnUseByCoinClicked")) driver.Press("OfferBooster.OnUseByCoinClicked");
    if (move.booster == Rescue::jetpack) {
      const bool aiming = driver.WaitFor(
          [] {
            const auto* jetpack = World::Current().FindFirst<BoosterJetPack>();
            return jetpack && jetpack->IsWaitingChoseCar();
          },
          3);
      // An offer that was paid goes on covering the board while it closes.
      if (!aiming || !driver.WaitFor([&move] { return TouchPointOfCar(move.car).has_value(); }, 3)) return false;
      TouchCar(driver, move.car);
    }
  }
  // An offer or a jetpack's aim that is left open is closed the free way by the play that goes on. The jetpack is
  // paid for once its car has taken its cats.
  return driver.WaitFor([&] { return Holdings(move.booster) < before; }, move.booster == Rescue::jetpack ? 30 : 5);
}

}  // namespace

void TouchCar(Driver& driver, int id) {
  const auto point = TouchPointOfCar(id);
  if (!point) throw DriveError(fmt::format("car {} cannot be seen", id));
  driver.Tap(*point);
}

std::string Play(Driver& driver, Bot bot, std::string_view stopAt, Spending* spending) {
  bool mayRescue = spending && spending->oneBooster;
  engine::Random random(driver.Settings().game.seed.value_or(1));
  Progress last;
  float still = 0;
  while (still < kStuckSeconds) {
    if (IsOpen(driver, stopAt)) return "shown";
    if (IsOver(driver)) return driver.IsShown("ResultScreen") ? "won" : "lost";
    if (const LevelManager* level = LevelManager::Instance(); level && level->IsWin())
      return AwaitResult(driver, stopAt);
    const auto view = LevelView::Read();
    if (!view) throw DriveError("no level is running");
    const Progress now{view->catsLeft, view->cars.size(), view->state};
    still = now == last ? still : 0;
    last = now;
    if (IsCovered(driver)) {
      // A special cat's offer or a mechanic's guide: turned down, or read, the free way.
      driver.Back();
    } else if (mayRescue && view->takesTaps && CallsForBooster(*view)) {
      // No car is sent while a booster is called for: the ones on their way settle, and then it is chosen, once only,
      // whether the game takes it or not.
      if (IsStill(*view)) {
        mayRescue = false;
        std::vector<RescueMove> moves = ChooseRescue(*view, Affordable());
        if (spending->stockFirst) std::ranges::stable_partition(moves, InStock);
        for (const RescueMove& move : moves) {
          const int coins = UserDataService::Instance()->Ticket_count();
          if (UseRescue(driver, move)) {
            spending->spent = move.booster;
            spending->coins = coins - UserDataService::Instance()->Ticket_count();
            break;
          }
        }
      }
    } else if (const auto car = view->takesTaps ? ChooseCar(bot, *view, random) : std::nullopt;
               car && TouchPointOfCar(*car)) {
      TouchCar(driver, *car);
    }
    driver.Wait(kLook);
    still += kLook;
  }
  return "stuck";
}
