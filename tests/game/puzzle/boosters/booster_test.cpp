// The booster bar and the jetpack, played by touches in the whole game.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/object_pool.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "framework/events/message_bus.h"
#include "framework/screens/gui_manager.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/board/booster_need_play_data.h"
#include "game/puzzle/board/map_creator.h"
#include "game/puzzle/board/pickup_slot_manager.h"
#include "game/puzzle/board/slot.h"
#include "game/puzzle/boosters/booster_ui.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/level/level_view.h"
#include "game/puzzle/lines/line_passenger.h"
#include "game/puzzle/lines/passenger_manager.h"
#include "game/puzzle/screens/offer_booster.h"
#include "support/puzzle_test.h"

using namespace engine;

namespace {

// Every booster is unlocked from level 9 on, each with its bonus of 2.
constexpr int kAllUnlocked = 10;
constexpr int kJetpackPrice = 450;

class BoosterTest : public PuzzleTest {
 protected:
  static UserDataService& Player() { return *UserDataService::Instance(); }
  static bool IsOpen(int screen) { return GUIManagerBase::instance()->IsOpen(screen); }
  static bool IsShowed(int screen) { return GUIManagerBase::instance()->IsShowed(screen); }

  // A red taxi waits in its bay while the four blue cats at the front of the line have no car.
  void ParkARedTaxiBeforeBlueCats() {
    Start({.cars = "R4 B4", .lines = {"BBBBRRRR"}, .unlockSlot = 2, .level = kAllUnlocked});
    SendCar(0);
    ASSERT_TRUE(
        RunUntil([this] { return Car(0).where == CarPlace::slot && Level().State() == LevelState::TryFindMatches; }));
  }

  static BoosterUI& Button(ItemID booster) {
    BoosterUI* found = nullptr;
    for (const auto& root : World::Current().Roots()) {
      root->ForEachInChildren<BoosterUI>([&](BoosterUI& button) {
        if (button.booster == booster) found = &button;
      });
    }
    return *Ref(found);
  }
  // Touches the button as soon as a finger can reach it.
  void TapBooster(ItemID booster) {
    const Object& button = Button(booster).GetObject();
    ASSERT_TRUE(RunUntil([&] { return IsReachable(button); })) << EnumName(booster) << " cannot be touched";
    Tap(ScreenPointOf(button));
  }
  // Sets the stock, as a purchase elsewhere would, and lets the bar catch up.
  void SetStock(ItemID booster, int count) {
    UserDataService& player = Player();
    player.UseBooster(booster, player.GetBoosterCount(booster));
    player.AddBooster(booster, count);
    MessageBus::Annouce(MessageBusType::UPDATE_BOOSTER);
    Pass(0.1f);
  }
  // The player holds just the jetpack's price, has none stored, and buys one with coins; its guide then waits.
  void BuyAJetpackWithAllTheCoins() {
    Start({.cars = "R4 B4", .lines = {"RRRRBBBB"}, .level = kAllUnlocked});
    SetStock(ItemID::JETPACK, 0);
    SetCoins(kJetpackPrice);
    TapBooster(ItemID::JETPACK);
    Press("OfferBooster.OnUseByCoinClicked");
  }
  void SetCoins(int coins) {
    UserDataService& player = Player();
    if (coins > player.Ticket_count()) player.AddTicket(coins - player.Ticket_count(), "test");
    if (coins < player.Ticket_count()) player.UseTicket(player.Ticket_count() - coins, "test");
  }
  // The coins that the analytics were told the jetpack cost, one number per spend.
  std::vector<int> JetpackSpends() const {
    std::ifstream file(std::filesystem::path(data.Path()) / "analytics.jsonl");
    std::vector<int> spends;
    for (std::string line; std::getline(file, line);) {
      const auto event = nlohmann::json::parse(line);
      const auto params = event.value("params", nlohmann::json::object());
      if (event.value("sink", "") == "backend" && event.value("name", "") == "spend" &&
          params.value("position", "") == "booster_JETPACK")
        spends.push_back(params.value("volume", 0));
    }
    return spends;
  }
  // Picks the car for a jetpack that waits for one.
  void ChooseCar(int id) {
    ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_GuideLineJetPackBoosterHandler); }));
    TapCar(id);
  }
};

TEST_F(BoosterTest, EachBoosterUnlocksAtItsLevelWithItsBonusOnce) {
  Start({.cars = "R4", .lines = {"RRRR"}, .level = 6});
  // Sort opens at 4 and shuffle at 6; the jetpack waits for 9.
  EXPECT_EQ(Player().GetBoosterCount(ItemID::SORT), 2);
  EXPECT_EQ(Player().GetBoosterCount(ItemID::SHUFFLE), 2);
  EXPECT_EQ(Player().GetBoosterCount(ItemID::JETPACK), 0);
  EXPECT_FALSE(Button(ItemID::JETPACK).IsUnlocked());
  EXPECT_EQ(Button(ItemID::JETPACK).UnlockLevelTxt->Text(), "Level 9");
  MessageBus::Annouce(MessageBusType::UPDATE_BOOSTER);
  Pass(0.2f);
  EXPECT_EQ(Player().GetBoosterCount(ItemID::SORT), 2);

  // A locked booster only says when it opens.
  TapBooster(ItemID::JETPACK);
  Pass(0.1f);
  EXPECT_FALSE(IsOpen(GUIName::GUI_OfferBoosterHandler));
  EXPECT_FALSE(Button(ItemID::JETPACK).IsPlaying());
}

TEST_F(BoosterTest, TheFirstLevelShowsNoBoosters) {
  Start({.cars = "R4", .lines = {"RRRR"}, .level = 1});
  for (ItemID booster : {ItemID::JETPACK, ItemID::SORT, ItemID::SHUFFLE}) {
    EXPECT_FALSE(Button(booster).GetObject().ActiveInHierarchy()) << EnumName(booster);
  }
}

TEST_F(BoosterTest, AStoredJetpackThatIsCancelledIsKeptAndTheButtonWorksAgain) {
  Start({.cars = "R4 B4", .lines = {"RRRRBBBB"}, .level = kAllUnlocked});
  TapBooster(ItemID::JETPACK);
  // A second tap while the first use runs starts nothing more.
  Tap(ScreenPointOf(Button(ItemID::JETPACK).GetObject()));
  ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_GuideLineJetPackBoosterHandler); }));
  EXPECT_TRUE(Button(ItemID::JETPACK).IsPlaying());
  Press("GuideLineJetPackBooster.OnCloseClicked");
  ASSERT_TRUE(RunUntil([this] { return !Button(ItemID::JETPACK).IsPlaying(); }));
  EXPECT_EQ(Player().GetBoosterCount(ItemID::JETPACK), 2);
  // The cancelled flow's jetpack went back to its pool.
  EXPECT_TRUE(std::ranges::none_of(ObjectPool::Instance().Objects("JetPack"),
                                   [](const Ref<Object>& jetpack) { return jetpack && jetpack->ActiveSelf(); }));
  TapBooster(ItemID::JETPACK);
  EXPECT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_GuideLineJetPackBoosterHandler); }));
}

// The chosen car rides the jetpack onto the VIP slot and takes what cats of its colour there are, fewer than its
// seats here; a second tap during the flight changes nothing.
TEST_F(BoosterTest, TheJetpackCarriesTheChosenCarToTheVipSlot) {
  Start({.cars = "R4 / B4", .lines = {"RRRRBBBB"}, .level = kAllUnlocked});
  CarController& blue = *LevelManager::Instance()->mapCreator->GetListCar()[1];
  Object* parent = blue.GetObject().Parent();
  SendCar(0);
  ASSERT_TRUE(RunUntil([this] { return View().catsLeft == 4; }));
  TapBooster(ItemID::JETPACK);
  ChooseCar(1);
  ASSERT_TRUE(RunUntil([&] { return blue.GetObject().Parent() != parent; })) << "the car was not lifted";
  TapCar(1);
  ASSERT_TRUE(RunUntil([this] { return !Button(ItemID::JETPACK).IsPlaying(); }));
  EXPECT_EQ(blue.GetObject().Parent(), parent);
  EXPECT_EQ(Player().GetBoosterCount(ItemID::JETPACK), 1);
  EXPECT_EQ(View().catsLeft, 0);
  EXPECT_TRUE(RunUntil([this] { return IsShowed(GUIName::GUI_ResultScreenHandler); }));
}

// The VIP slot's request for a jetpack comes by the bus, past the offer's backdrop.
TEST_F(BoosterTest, ATapWhileAnotherBoostersOfferOpensIsIgnoredAndLeavesNoButtonDead) {
  Start({.cars = "R4 B4", .lines = {"RRRRBBBB"}, .level = kAllUnlocked});
  SetStock(ItemID::SORT, 0);
  SetStock(ItemID::JETPACK, 0);
  TapBooster(ItemID::SORT);
  ASSERT_TRUE(IsOpen(GUIName::GUI_OfferBoosterHandler));
  MessageBus::Annouce(Message(MessageBusType::BOOSTER_NEEDPLAY, BOOSTER_NEEDPLAY_DATA(ItemID::JETPACK)));
  Pass(0.1f);
  EXPECT_FALSE(Button(ItemID::JETPACK).IsPlaying());
  EXPECT_EQ(GUIManagerBase::instance()->GetGUI<OfferBooster>(GUIName::GUI_OfferBoosterHandler)->Tile->Text(), "Sort");
  Press("OfferBooster.OnCloseClicked");
  ASSERT_TRUE(RunUntil([] { return !IsOpen(GUIName::GUI_OfferBoosterHandler); }));
  EXPECT_FALSE(Button(ItemID::SORT).IsPlaying());
  for (ItemID booster : {ItemID::JETPACK, ItemID::SORT}) {
    TapBooster(booster);
    ASSERT_TRUE(IsOpen(GUIName::GUI_OfferBoosterHandler)) << EnumName(booster);
    EXPECT_TRUE(Button(booster).IsPlaying());
    Press("OfferBooster.OnCloseClicked");
    ASSERT_TRUE(RunUntil([] { return !IsOpen(GUIName::GUI_OfferBoosterHandler); }));
  }
}

TEST_F(BoosterTest, ACoinJetpackCostsItsPriceAndNoSlotSellsDuringTheFlight) {
  Start({.cars = "R4 / B4", .lines = {"RRRRBBBB"}, .unlockSlot = 2, .level = kAllUnlocked});
  SetStock(ItemID::JETPACK, 0);
  SetCoins(kJetpackPrice + 50);
  TapBooster(ItemID::JETPACK);
  Press("OfferBooster.OnUseByCoinClicked");
  ChooseCar(1);
  EXPECT_EQ(Player().Ticket_count(), 50);
  // A locked slot neither sells nor opens its offer while the jetpack flies.
  const Slot& locked = *LevelManager::Instance()->pickupSlotManager->ListPickupSlot.back();
  ASSERT_TRUE(locked.IsLocked());
  Tap(ScreenPointOf(locked.GetObject()));
  Pass(0.2f);
  EXPECT_FALSE(IsOpen(GUIName::GUI_OfferMoreSlot_PopupHandler));
  // Coins that come and go meanwhile change nothing of what the jetpack costs.
  SetCoins(100);
  ASSERT_TRUE(RunUntil([this] { return !Button(ItemID::JETPACK).IsPlaying(); }));
  EXPECT_EQ(Player().Ticket_count(), 100);
  EXPECT_EQ(Player().GetBoosterCount(ItemID::JETPACK), 0);
  EXPECT_EQ(JetpackSpends(), std::vector<int>{kJetpackPrice});
}

// Kept as it stands: a jetpack bought with coins and then cancelled costs nothing and is stored, and the analytics
// hear of no spend.
TEST_F(BoosterTest, ACoinJetpackThatIsCancelledCostsNothingAndIsStored) {
  BuyAJetpackWithAllTheCoins();
  Press("GuideLineJetPackBooster.OnCloseClicked");
  ASSERT_TRUE(RunUntil([this] { return !Button(ItemID::JETPACK).IsPlaying(); }));
  EXPECT_EQ(Player().Ticket_count(), kJetpackPrice);
  EXPECT_EQ(Player().GetBoosterCount(ItemID::JETPACK), 1);
  EXPECT_EQ(Player().TotalTicketSpent(), 0);
  EXPECT_THAT(JetpackSpends(), testing::IsEmpty()) << "coins given back were never spent";
}

// The coins held for a jetpack that waits for its car come back when the level is left before it answers.
TEST_F(BoosterTest, ACoinJetpackStillWaitingWhenTheLevelIsLeftGivesItsCoinsBack) {
  BuyAJetpackWithAllTheCoins();
  ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_GuideLineJetPackBoosterHandler); }));
  ASSERT_EQ(Player().Ticket_count(), 0);
  GameService::Instance()->ShowHome();
  EXPECT_TRUE(RunUntil([this] { return Player().Ticket_count() == kJetpackPrice; }));
}

TEST_F(BoosterTest, AStoredSortIsUsedOnceAndTheVipSlotAsksForAJetpack) {
  ParkARedTaxiBeforeBlueCats();
  if (HasFatalFailure()) return;
  TapBooster(ItemID::SORT);
  ASSERT_TRUE(RunUntil([this] { return View().takesTaps; }));
  EXPECT_EQ(Player().GetBoosterCount(ItemID::SORT), 1);
  ASSERT_TRUE(RunUntil([this] { return View().catsLeft == 4; }));

  // With none stored, a tap on the VIP slot opens the jetpack's offer.
  SetStock(ItemID::JETPACK, 0);
  const Slot& vip = *LevelManager::Instance()->pickupSlotManager->GetVIPSlot();
  Tap(ScreenPointOf(vip.GetObject()));
  EXPECT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_OfferBoosterHandler); }));
}

// What the driver writes out at a broken rule: the cars, the sort's new order before it shows, each colour's count.
TEST_F(BoosterTest, TheLevelsDescriptionShowsAPendingSortAndEachColoursCount) {
  ParkARedTaxiBeforeBlueCats();
  if (HasFatalFailure()) return;
  RequestBooster(ItemID::SORT);
  const LinePassenger& line = *Level().passengerManager->listLinePassenger.at(0);
  ASSERT_TRUE(RunUntil([&line] { return line.IsSortPending(); }));
  const std::string text = DescribeLevel();
  EXPECT_THAT(text, testing::HasSubstr("the last booster asked for SORT"));
  EXPECT_THAT(text, testing::HasSubstr("car 0: Red Car_4_seat, seats 4 free 4, slot\n"));
  EXPECT_THAT(text, testing::HasSubstr("car 1: Blue Car_4_seat, seats 4 free 4, lot\n"));
  EXPECT_THAT(text, testing::HasSubstr("line 0: standing Blue Blue Blue Blue Red Red Red Red\n"
                                       "  sort pending: Red Red Red Red Blue Blue Blue Blue\n"));
  EXPECT_THAT(text, testing::HasSubstr("slot 1: Normal, car 0\n"));
  EXPECT_THAT(text, testing::HasSubstr("cats without a seat: Red 4, Blue 4\nfree seats: Red 4, Blue 4\n"));
}

}  // namespace
