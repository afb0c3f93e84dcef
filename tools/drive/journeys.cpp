/*
 * Plays the running game by touches, keys and waits: back to the home screen, at random from a
 * seed, or through its screens for pictures. GoHome is the shared step: every half second it looks
 * at the open screens afresh and takes one action, and both Monkey and Tour rely on it. Monkey
 * hangs its checks on the driver's frame and log events, so they also run during its closing walk
 * home. A walk that fails throws DriveError, which Monkey records as a violation there and Tour
 * turns into a plain false.
 */
#include "drive/journeys.h"

#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>

#include "engine/ports/device.h"
#include "framework/screens/gui_manager.h"
#include "game/city/church/church_building.h"
#include "game/city/church/church_reward_config.h"
#include "game/flow/screens/message_popup.h"
#include "game/offers/lucky_cat_popups.h"
#include "game/offers/slot_machine_rewards.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/level/level_view.h"

using namespace engine;

namespace {

constexpr std::string_view kHome = "Main_Screen";

bool Contains(std::string_view name, std::string_view part) { return name.find(part) != name.npos; }

// Adverts, purchases and coin payments are never the plain way.
bool CostsSomething(std::string_view name) {
  // Parts are matched with their case, anywhere in the name: "Coin" rules out
  // OfferMoreSlot_Popup.OnByCoinClicked.
  static constexpr std::array kCosts{"Ads", "Video", "Buy", "Purchase.Confirm", "Coin", "Double", "X2", "Pay"};
  return std::ranges::any_of(kCosts, [name](const char* cost) { return Contains(name, cost); });
}

// The first button of the first group that has one. The screens' own names tell what each does.
std::optional<ButtonOnScreen> PlainButton(const Driver& driver) {
  // The order of the groups decides, not that of the buttons: a screen with both Claim and Close
  // is left by Close, even when Claim is listed first.
  static const std::vector<std::vector<std::string_view>> kGroups{
      {"Home"},
      {"Close", "CLose", "Cancel", "NoThanks", "Skip", "GiveUp", "Later"},
      // The very first revive on a free level has no other way on.
      {"OK", "Ok", "Continue", "Next", "Claim", "Collect", "Tap", "ReviveFree"},
  };
  const auto buttons = driver.Buttons();
  for (const auto& group : kGroups) {
    for (const ButtonOnScreen& button : buttons) {
      // The home screen's own buttons lead on to play or settings, so pressing one would go away
      // from home.
      if (button.name.starts_with(kHome) || CostsSomething(button.name)) continue;
      if (std::ranges::any_of(group, [&](std::string_view part) { return Contains(button.name, part); })) {
        return button;
      }
    }
  }
  // In a level with nothing open, the settings popup has the way home.
  for (const ButtonOnScreen& button : buttons) {
    if (Contains(button.name, "Settings") && !button.name.starts_with(kHome)) return button;
  }
  // GoHome then falls back on the back key.
  return std::nullopt;
}

bool IsBusy(const Driver& driver) {
  const auto screens = driver.Screens();
  const auto shown = [&](std::string_view name) { return std::ranges::find(screens, name) != screens.end(); };
  return driver.GetWorld().IsLoadingScene() || shown("LoadingGame_Screen") || shown("Transition_Screen") ||
         shown("LoadingAds_Screen");
}

// Takes a copy, so the sort that brings equal numbers together leaves the player's record in its
// own order.
bool HasDuplicate(std::vector<int> orders) {
  std::ranges::sort(orders);
  return std::ranges::adjacent_find(orders) != orders.end();
}

// A count below zero, an item kept twice, or a reward claimed twice.
std::optional<std::string> FindRecordFault(const UserData& record) {
  // The checks stop at the first fault, so a later one stays hidden while an earlier one lasts.
  std::vector<int> items;
  for (const StorageItem& item : record.MyStorage.ListItems) {
    if (item.Count < 0) return fmt::format("{} below zero", EnumName(item.ID));
    items.push_back(int(item.ID));
  }
  if (HasDuplicate(items)) return "an item kept twice in the record";
  const std::array counts{record.TotalTicketSpent, record.TotalTicketEarn, record.TotalProxyCard,
                          record.CurrentFragment, record.CountOpenPackTier4};
  if (std::ranges::any_of(counts, [](int count) { return count < 0; })) return "a count below zero in the record";
  const RewardTrackData& pass = record.BattlePassData;
  const RewardTrackData& daily = record.DailyLoginData;
  for (const RewardTrackData* track : {&pass, &daily}) {
    // Normal and VIP claims are checked apart: the same order may stand once in each list.
    if (HasDuplicate(track->ListNormalRewardOrderClaimed()) || HasDuplicate(track->ListVipRewardOrderClaimed())) {
      return "a reward claimed twice";
    }
  }
  if (HasDuplicate(record.BattlePassData.listOrderCompleted)) return "a battle pass step completed twice";
  return std::nullopt;
}

// The monkey's last touches, oldest first.
class Touches {
 public:
  // Monkey calls this before it acts, so a fault raised by a touch finds that touch as the last
  // entry.
  void Add(const Driver& driver, std::string what) {
    if (last_.size() == kKept) last_.pop_front();
    last_.push_back(fmt::format("{:9.3f} s  {}", driver.GetWorld().RealTime(), what));
  }
  const std::deque<std::string>& Last() const { return last_; }

 private:
  static constexpr std::size_t kKept = 30;
  std::deque<std::string> last_;
};

// The frame rate is given beside the seed because the monkey's pauses are drawn from a range that
// depends on it.
std::string DescribeFault(const Driver& driver, const std::string& fault, std::uint64_t seed, const Touches& touches) {
  std::string text = fmt::format("{} at {:.3f} s, seed {}, {} frames a second\n", fault, driver.GetWorld().RealTime(),
                                 seed, driver.Settings().fps);
  text += fmt::format("record at level {}\n", UserDataService::Instance()->CurrentLevel());
  text += DescribeLevel();
  text += "the last touches:\n";
  for (const std::string& touch : touches.Last()) text += "  " + touch + "\n";
  return text;
}

}  // namespace

bool IsHomeUncovered(const Driver& driver) {
  const auto screens = driver.Screens();
  // The banner's strip and the fly-in of rewards take no touches.
  const bool onlyHome = std::ranges::all_of(screens, [](const std::string& name) {
    return name == kHome || name == "BannerAdsBackGround" || name == "ItemUICollectingAnimPopup";
  });
  // all_of is also true for an empty list, so home must be shown as well, and its play button must
  // take a press.
  return onlyHome && driver.IsShown(kHome) && driver.CanPress("Main_Screen.OnPlayClicked");
}

// Only the waits count toward `seconds`, so the default 120 allows up to 240 tries.
void GoHome(Driver& driver, float seconds, std::span<const std::string_view> takes) {
  constexpr float kStep = 0.5f;
  for (float waited = 0; waited < seconds; waited += kStep) {
    if (IsHomeUncovered(driver)) return;
    const auto take =
        std::ranges::find_if(takes, [&driver](std::string_view button) { return driver.CanPress(button); });
    // An advert sheet covers the screen that waits for it.
    if (driver.CanPress("Advert.Close")) {
      // Comes before the busy test: LoadingAds_Screen counts as busy, and waiting under an open
      // sheet would use up the time.
      driver.Press("Advert.Close");
      driver.Wait(kStep);
    } else if (IsBusy(driver)) {
      driver.Wait(kStep);
    } else if (take != takes.end()) {
      // Comes before PlainButton, whose Close or Cancel could leave the reward behind.
      driver.Press(*take);
      driver.Wait(kStep);
    } else if (const auto button = PlainButton(driver)) {
      driver.Tap(button->center);
      driver.Wait(kStep);
    } else {
      driver.Back();
      driver.Wait(kStep);
    }
  }
  const auto screens = driver.Screens();
  std::string names;
  for (const auto& name : screens) names += (names.empty() ? "" : ", ") + name;
  throw DriveError(fmt::format("no plain way home was found from {} [{}]", driver.GetWorld().SceneName(), names));
}

MonkeyReport Monkey(Driver& driver, float seconds, std::uint64_t seed) {
  MonkeyReport report;
  // Keeps each message once, in the order first met. At 60 frames a second, a fault that lasts 10
  // s would otherwise be added 600 times.
  const auto violate = [&report](const std::string& what) {
    if (std::ranges::find(report.violations, what) == report.violations.end()) report.violations.push_back(what);
  };
  // The order of the draws is part of the run: one draw more or less changes all that follows for
  // the same seed.
  Random random(seed);
  Touches touches;
  float stuckBehindTransition = 0;
  const float frame = 1.f / float(driver.Settings().fps);
  const auto check = [&] {
    const UserDataService& player = *UserDataService::Instance();
    if (const auto fault = FindRecordFault(player.UserData())) violate(*fault);
    if (player.CurrentLevel() < 1 || player.CurrentFakeLevel() < 1 || player.CurrentSubLevel() < 0) {
      violate("a level out of range in the record");
    }
    std::optional<std::string> levelFault = FindSeatMismatch();
    if (levelFault) levelFault = "cats and seats differ: " + *levelFault;
    // Looked for only when the seats agree, so a frame gives at most one fault of the level.
    if (!levelFault) levelFault = FindDoubleClaim();
    if (levelFault) {
      if (report.firstLevelFault.empty()) report.firstLevelFault = DescribeFault(driver, *levelFault, seed, touches);
      violate(*levelFault);
    }
    const auto screens = driver.Screens();
    for (const auto& name : screens) report.screens.insert(name);
    const bool transition = std::ranges::find(screens, "Transition_Screen") != screens.end();
    // Adds up unbroken time only: at 50 frames a second each frame adds 0.02 s, and one frame
    // without the screen starts again from 0.
    stuckBehindTransition = transition ? stuckBehindTransition + frame : 0;
    if (stuckBehindTransition > 10) violate("the transition screen stayed for more than 10 s");
  };
  // Its end unhooks both listeners.
  struct Watch : Tracked {
  } watch;
  // `watch` is declared after the locals that the listeners hold by reference, so it goes first
  // and neither can be called with a dead one.
  driver.GetWorld().OnLog.Add(&watch, [&](const std::string& line) {
    if (line.starts_with("Exception - ")) violate("a screen failed: " + line);
  });
  driver.OnFrame.Add(&watch, check);

  const Vec2 size = driver.GetWorld().platform.device->ScreenSize();
  const auto anywhere = [&] { return Vec2(random.Range(0.f, size.x - 1), random.Range(0.f, size.y - 1)); };
  const long frames = std::lround(double(seconds) * driver.Settings().fps);
  for (long done = 0; done < frames && !driver.GetWorld().QuitRequested();) {
    // One draw from 0 to 99 picks the action: 0-44 a button, 45-69 a car, 70-84 a tap, 85-94 back,
    // 95-99 a drag. Without a car to touch, 45-59 falls through to a button and 60-69 to a tap;
    // without buttons, anything below 60 becomes a tap too.
    const int pick = random.Range(0, 100);
    try {
      const auto buttons = driver.Buttons();
      const auto level = pick >= 45 && pick < 70 ? LevelView::Read() : std::nullopt;
      const auto car = level && !level->cars.empty()
                           ? TouchPointOfCar(level->cars[std::size_t(random.Range(0, int(level->cars.size())))].id)
                           : std::nullopt;
      if (car) {
        touches.Add(driver, fmt::format("car at {:.0f} {:.0f}", car->x, car->y));
        driver.Tap(*car);
      } else if (pick < 60 && !buttons.empty()) {
        // Costs are not filtered here as in PlainButton: the monkey may press adverts and
        // purchases.
        const ButtonOnScreen& button = buttons[std::size_t(random.Range(0, int(buttons.size())))];
        touches.Add(driver, fmt::format("press {}", button.name));
        driver.Tap(button.center);
      } else if (pick < 85) {
        const Vec2 point = anywhere();
        touches.Add(driver, fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
        driver.Tap(point);
      } else if (pick < 95) {
        touches.Add(driver, "back");
        driver.Back();
      } else {
        const Vec2 from = anywhere();
        const Vec2 to = anywhere();
        touches.Add(driver, fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
        driver.Drag(from, to);
      }
      // At 60 frames a second this draws from 1 up to, but not including, 36 frames, so a pause
      // stays under 0.6 s.
      const int pause = random.Range(1, driver.Settings().fps * 6 / 10);
      driver.Wait(float(pause) * frame);
      // A pause of 35 moves the count by 37. The limit is tested between rounds, so the last one
      // may run past it.
      done += pause + 2;
    } catch (const DriveError&) {
      // Has to stay ahead of the wider catch, which would report the driver's own failure as the
      // game stopping.
      throw;
    } catch (const std::exception& error) {
      violate(fmt::format("the game stopped: {}", error.what()));
      return report;
    }
  }
  if (driver.GetWorld().QuitRequested()) return report;
  try {
    GoHome(driver);
  } catch (const DriveError& error) {
    // Here the failure is a finding about the game: it left no free way home within GoHome's
    // default time.
    violate(error.what());
  }
  return report;
}

std::vector<std::string> Tour(Driver& driver, const std::string& folder) {
  std::filesystem::create_directories(folder);
  std::vector<std::string> files;
  // Shared by the walk and the loop below, so a screen met on the way is not opened again.
  std::set<int> seen;
  GUIManagerBase& gui = *GUIManagerBase::instance();
  const auto save = [&](const std::string& name) {
    files.push_back(folder + "/" + name);
    driver.Shot(files.back());
  };
  const auto shoot = [&](int id) {
    const auto* handler = gui.GetHandler(id);
    // insert answers false for a known id, so a second call does nothing.
    if (!handler || !seen.insert(id).second) return;
    driver.Wait(0.5f);
    save(fmt::format("{:02}-{}.png", id, handler->guiName));
  };
  const auto tryHome = [&] {
    try {
      GoHome(driver, 60);
      return true;
    } catch (const DriveError&) {
      return false;
    }
  };

  driver.Until("LoadingGame_Screen", 5);
  shoot(GUIName::GUI_LoadingGame_ScreenHandler);
  driver.WaitFor([&] { return !gui.IsOpen(GUIName::GUI_LoadingGame_ScreenHandler); }, 30);
  if (tryHome()) {
    shoot(GUIName::GUI_Main_ScreenHandler);
    save("city-home.png");
    driver.Press("Main_Screen.OnSettingsClicked");
    driver.Until("Settings_Popup", 5);
    shoot(GUIName::GUI_Settings_PopupHandler);
    driver.Press("Settings_Popup.OnClickOK");
    driver.Wait(1);
    driver.Press("Main_Screen.OnPlayClicked");
  }
  if (driver.WaitFor([&] { return driver.IsShown("Transition_Screen"); }, 5)) {
    // Saved at once and marked by hand, because the transition may be gone before shoot's half
    // second is over.
    seen.insert(GUIName::GUI_Transition_ScreenHandler);
    save(fmt::format("{:02}-Transition_Screen.png", GUIName::GUI_Transition_ScreenHandler));
  }
  driver.WaitFor([&] { return driver.GetWorld().SceneName() == "GamePlay" && !IsBusy(driver); }, 30);
  // The wait above may have run out, so the scene is tested again; a level that did not load just
  // has no picture.
  if (driver.GetWorld().SceneName() == "GamePlay") save("board-level.png");
  tryHome();

  // The rest are opened directly, one at a time, over whatever is there.
  for (int id = 0; id < GUIName::kCount; ++id) {
    if (seen.contains(id) || !gui.GetHandler(id)) continue;
    // Three popups get something to show; the others are opened with an empty parameter.
    GUIParameter parameter;
    if (id == GUIName::GUI_MessagePopupHandler) {
      parameter = MessagePopup::Data{.TitleId = "UPDATE", .MessageId = "Update the game now for more conten!"};
    }
    if (id == GUIName::GUI_LuckyCatRewardPopupHandler) {
      // With a prize to show: an extra space.
      auto reward = std::make_shared<CatSlotMachineRewardSO_Bingo>();
      reward->rewardType = CatSlotMachineSlotType::ExtraSlot;
      reward->rewardValue = 1;
      parameter = LuckyCatRewardPopup::Data{.CatSlotMachineRewardSO = reward};
    }
    if (id == GUIName::GUI_ChurchRewardPopupHandler) {
      parameter = ChurchRewardPopup::Data{.GetChurchRewardData = [] {
        return ChurchRewardData::Builder().WithOrder(1).WithNormalReward(RewardType::Coin, 200).Build();
      }};
    }
    gui.ShowGUI(id, parameter);
    // The answer is not used: after 5 s the picture is taken of whatever is there.
    driver.WaitFor([&] { return gui.IsShowed(id); }, 5);
    shoot(id);
    // Closed, with a second to go, so that it does not lie over the next screen's picture.
    gui.HideGUI(id);
    driver.Wait(1);
  }
  return files;
}
