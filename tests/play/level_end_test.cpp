// How a level ends, and what may no longer happen once it has or while it is being left.
#include "engine/ports/key_value_store.h"
#include "engine/ui/interface.h"
#include "framework/screens/gui_manager.h"
#include "framework/services/ads_manager.h"
#include "framework/services/firebase_config.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/board/pickup_slot_manager.h"
#include "support/puzzle_test.h"

using namespace engine;

namespace {

using LevelEndTest = PuzzleTest;

bool IsShowed(int screen) { return GUIManagerBase::instance()->IsShowed(screen); }

TEST_F(LevelEndTest, AWinCancelsAWaitingJetpackAndStaysWon) {
  Start({.cars = "R4", .lines = {"RRRR"}});
  SendCar(0);
  ASSERT_TRUE(RunUntil([this] { return View().catsLeft == 0 && !Level().IsSpawning(); }));
  RequestBooster(ItemID::JETPACK);
  ASSERT_TRUE(boosterAnswers.empty());
  ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_GuideLineJetPackBoosterHandler); }));
  // Once the end of the level has begun, the HUD stays out of reach.
  bool hudReached = false;
  ASSERT_TRUE(RunUntil([&hudReached] {
    if (GameService::Instance()->CurrentPlacement == Placement::Endgame)
      hudReached = hudReached || std::ranges::any_of(ControlsOnScreen(), [](const ControlOnScreen& each) {
                     return each.reachable && each.control->name == "GamePlay_UI.OnSettingsClick";
                   });
    return IsShowed(GUIName::GUI_ResultScreenHandler);
  }));
  EXPECT_FALSE(hudReached);
  EXPECT_EQ(boosterAnswers, std::vector<bool>{false});
  EXPECT_FALSE(GUIManagerBase::instance()->IsOpen(GUIName::GUI_GuideLineJetPackBoosterHandler));
  EXPECT_EQ(Level().State(), LevelState::EndGame);
  // Whatever a booster's end sets, the level stays won.
  Level().SetState(LevelState::TryFindMatches);
  EXPECT_EQ(Level().State(), LevelState::EndGame);
  EXPECT_EQ(CountLogs("---> Win"), 1);
}

TEST_F(LevelEndTest, BoostersAreRefusedOnceTheLevelHasEnded) {
  Start({.cars = "R4 B4", .lines = {"BBBBRRRR"}, .unlockSlot = 2});
  SendCar(0);
  ASSERT_TRUE(RunUntilEnd());
  for (ItemID booster : {ItemID::SORT, ItemID::SHUFFLE, ItemID::JETPACK}) RequestBooster(booster);
  EXPECT_EQ(boosterAnswers, std::vector<bool>(3, false));
  EXPECT_EQ(Level().State(), LevelState::EndGame);
}

TEST_F(LevelEndTest, TheEndOfABoosterKeepsTheRefillThatABoardingMadeDue) {
  Start({.cars = "R4 B4", .lines = {"RRRRBBBB"}});
  std::vector<LevelState> states;
  Level().OnLevelStateChangeEvent.Add(&app->GetWorld(), [&states](LevelState state) { states.push_back(state); });
  SendCar(0);
  // The frame of the first boarding, before its refill has begun.
  ASSERT_TRUE(RunUntil([this] { return View().catsLeft == 7; }));
  ASSERT_EQ(Level().State(), LevelState::SpawAtBegining);
  RequestBooster(ItemID::SORT);
  ASSERT_EQ(boosterAnswers, std::vector<bool>{true});
  states.clear();
  ASSERT_TRUE(RunUntil([&states] { return !states.empty(); }));
  EXPECT_EQ(states.front(), LevelState::SpawAtBegining);
}

TEST_F(LevelEndTest, ABoosterWaitsForTheLinesToRefill) {
  // More cats than the line has places, so that a boarding brings one in from the pool.
  Start({.cars = "R4 B10 B10 B10 B6", .lines = {"RRRR" + std::string(36, 'B')}});
  SendCar(0);
  ASSERT_TRUE(RunUntil([this] { return View().catsLeft == 39 && Level().IsSpawning(); }));
  RequestBooster(ItemID::SORT);
  EXPECT_EQ(boosterAnswers, std::vector<bool>{false});
  EXPECT_EQ(CountLogs("--->is spawning, can not use booster"), 1);
  ASSERT_TRUE(RunUntil([this] { return !Level().IsSpawning(); }));
  RequestBooster(ItemID::SORT);
  EXPECT_EQ(boosterAnswers, (std::vector<bool>{false, true}));
}

// OutOfSpace while a slot is still locked, whether or not opening it would help; the lose screen then offers a retry
// with one more slot.
TEST_F(LevelEndTest, TheReasonOfALossDependsOnlyOnLockedSlots) {
  for (const bool locked : {true, false}) {
    // The cars fill the open bays, and the blue heads wait for a car that stood behind the others.
    Start({.cars = "R4 G4 Y4 P4 / K4 Z4 O4 B4",
           .lines = {"BBBBRRRRGGGGYYYYPPPPKKKKZZZZOOOO"},
           .unlockSlot = 7,
           .level = 7});
    if (!locked) {
      // The pack that opens every slot, bought in a merchant cat's offer.
      UserDataService::Instance()->AddPackagePurchared(PickupSlotManager::kUnlockAllPack);
      MerchantCatOfferClose::RaiseEvent();
    }
    for (int car = 0; car < (locked ? 6 : 7); ++car) SendCar(car);
    ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_OutOfSpaceScreenHandler); }));
    Press("OutOfSpaceScreen.OnCloseClicked");
    Press("ReviveScreen.OnCloseClicked");
    ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_LoseScreenHandler); }));
    Pass(1);
    const auto buttons = ControlsOnScreen();
    EXPECT_EQ(std::ranges::any_of(buttons,
                                  [](const ControlOnScreen& each) {
                                    return each.reachable && each.control->name == "LoseScreen.OnTryAgainByAdsClicked";
                                  }),
              locked);
  }
}

TEST_F(LevelEndTest, ARevivedLevelWhoseLinesAreTooShortToSortPlaysOn) {
  // The red car takes three reds; the last one waits behind a blue head, and neither line can be sorted.
  Start({.cars = "R4 B4", .lines = {"RBR", "RRBBB"}, .unlockSlot = 2});
  SendCar(0);
  ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_OutOfSpaceScreenHandler); }));
  Press("OutOfSpaceScreen.OnCloseClicked");
  Press("ReviveScreen.OnReviveFreeClicked");
  ASSERT_TRUE(RunUntil([this] { return View().takesTaps; }));
  EXPECT_EQ(Level().State(), LevelState::TryFindMatches);
  SendCar(1);
  ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_ResultScreenHandler); }));
  EXPECT_EQ(CountLogs("---> Lose"), 1);
}

TEST_F(LevelEndTest, NoLossIsDeclaredWhileAnOfferIsOpen) {
  for (int offer : {GUIName::GUI_OfferMoreSlot_PopupHandler, GUIName::GUI_OfferBoosterHandler}) {
    Start({.cars = "R4 B4", .lines = {"BBBBRRRR"}, .unlockSlot = 2});
    SendCar(0);
    GUIManagerBase::instance()->ShowGUI(offer);
    Pass(5);
    EXPECT_NE(Level().State(), LevelState::EndGame) << offer;
    GUIManagerBase::instance()->HideGUI(offer);
    EXPECT_TRUE(RunUntilEnd()) << offer;
  }
}

TEST_F(LevelEndTest, NoLossIsDeclaredWhileAnAdvertIsOn) {
  Start({.cars = "R4 B4", .lines = {"BBBBRRRR"}, .unlockSlot = 2});
  SendCar(0);
  AdsManager::Instance()->ShowRewardVideoAds({&app->GetWorld(), [](bool, const std::string&) {}}, "test");
  Pass(5);
  EXPECT_NE(Level().State(), LevelState::EndGame);
  Press("Advert.Close");
  EXPECT_TRUE(RunUntilEnd());
}

TEST_F(LevelEndTest, ALevelThatIsLeftNeitherWinsNorLoses) {
  Start({.cars = "R4", .lines = {"RRRR"}});
  SendCar(0);
  ASSERT_TRUE(RunUntil([this] { return View().catsLeft == 0; }));
  GameService::Instance()->ShowHome();
  ASSERT_TRUE(RunUntil([] { return World::Current().SceneName() == "CityBuilding"; }));
  Pass(3);
  EXPECT_EQ(CountLogs("---> Win"), 0);
  EXPECT_EQ(UserDataService::Instance()->CurrentFakeLevel(), 2);
}

// The player opened the settings while the last car drove off, and leaves in the half second before the result.
TEST_F(LevelEndTest, AWonLevelIsKeptWhenThePlayerLeavesBeforeItsResult) {
  for (std::string_view button : {"Settings_Popup.OnClickHome", "Settings_Popup.OnReplayClicked"}) {
    SCOPED_TRACE(button);
    WinWithTheSettingsOpen({.cars = "R4", .lines = {"RRRR"}});
    if (HasFatalFailure()) return;
    Press(button);
    ASSERT_TRUE(RunUntil([] { return !GUIManagerBase::instance()->IsOpen(GUIName::GUI_Transition_ScreenHandler); }));
    Pass(1);
    EXPECT_EQ(UserDataService::Instance()->CurrentFakeLevel(), 3);
    // A replay plays the next level, as its first play.
    EXPECT_EQ(UserDataService::Instance()->CountPlayCurentLevel(), button == "Settings_Popup.OnReplayClicked" ? 1 : 0);
    const auto stored = app->GetWorld().platform.store->Get(UserDataService::USER_DATA_PREF);
    ASSERT_TRUE(stored);
    EXPECT_EQ(nlohmann::json::parse(std::get<std::string>(*stored))["CurrentFakeLevel"], 3);
  }
}

// The game is closed in the half second between the last car leaving and the result.
TEST_F(LevelEndTest, AWonLevelIsKeptWhenTheGameIsClosedBeforeItsResult) {
  Start({.cars = "R4", .lines = {"RRRR"}});
  SendCar(0);
  ASSERT_TRUE(RunUntilEnd());
  Pass(0.1f);
  ASSERT_FALSE(IsShowed(GUIName::GUI_ResultScreenHandler));
  app->Quit();
  const auto stored = app->GetWorld().platform.store->Get(UserDataService::USER_DATA_PREF);
  ASSERT_TRUE(stored);
  EXPECT_EQ(nlohmann::json::parse(std::get<std::string>(*stored))["CurrentFakeLevel"], 3);
}

// The fixture sets off for its level as soon as the home screen shows, before the day's calendar has come up: the
// calendar comes at the next visit home instead.
TEST_F(LevelEndTest, TheDaysCalendarWaitsForAVisitHomeThatStaysLongEnough) {
  Start({.cars = "R4", .lines = {"RRRR"}, .level = 5});
  EXPECT_EQ(CountLogs("---> DailyLoginManager ShowReward,"), 1);
  SendCar(0);
  ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_ResultScreenHandler); }));
  Press("ResultScreen.OnClaimClicked");
  EXPECT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_DailyRewardPopupHandler); }, 20));
}

TEST_F(LevelEndTest, ASpecialCatStillWalkingToItsHeadKeepsTheLevelAlive) {
  // The red car takes the only slot, so the blue head cannot board; the second line's head is a lucky cat on its way.
  Start({.cars = "R4 B4", .lines = {"BBBB", "1RRRR"}, .unlockSlot = 2});
  SendCar(0);
  // The lucky cat's machine, left after one spin.
  Press("Cat3SlotMachine.OnSpinClicked");
  Press("LuckyCatRewardPopup.OnClaimClicked");
  Press("Cat3SlotMachine.OnNothanksClicked");
  ASSERT_TRUE(RunUntil([this] { return View().catsLeft == 4; }));
  SendCar(1);
  ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_ResultScreenHandler); }));
  EXPECT_EQ(CountLogs("---> check vip cat"), 1);
  EXPECT_EQ(CountLogs("---> Lose"), 0);
  // The black car that took the lucky cat away earns nothing.
  EXPECT_EQ(Level().CointCount(), 4 + 4);
}

}  // namespace

namespace {

// The remote rule, asked once the level has advanced: no interstitial up to the start level, none within the capping.
TEST_F(LevelEndTest, AnInterstitialFollowsAWinOnlyPastTheStartLevel) {
  for (int level : {2, 3}) {
    Start({.cars = "R4", .lines = {"RRRR"}, .level = level});
    auto remote = std::make_shared<FirebaseConfig>(*GameService::Instance()->FirebaseRemoteConfig);
    remote->AB_inter_start_level = 3;
    remote->AB_inter_capping = 0;
    GameService::Instance()->FirebaseRemoteConfig = remote;
    SendCar(0);
    if (level == 3) Press("Advert.Close");
    ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_ResultScreenHandler); }));
    EXPECT_EQ(CountLogs("PARA VALUE: EndGame ||PARA NAME: type - PARA VALUE: intertitial"), level == 3 ? 1 : 0);
  }
}

TEST_F(LevelEndTest, LeavingThroughTheSettingsGoesByWayOfAnInterstitial) {
  Start({.cars = "R4", .lines = {"RRRR"}, .level = 4});
  auto remote = std::make_shared<FirebaseConfig>(*GameService::Instance()->FirebaseRemoteConfig);
  remote->AB_inter_capping = 0;
  GameService::Instance()->FirebaseRemoteConfig = remote;
  Press("GamePlay_UI.OnSettingsClick");
  Press("Settings_Popup.OnClickHome");
  Press("Advert.Close");
  ASSERT_TRUE(RunUntil([] { return World::Current().SceneName() == "CityBuilding"; }));
  EXPECT_EQ(CountLogs("PARA VALUE: BackToHome ||PARA NAME: type - PARA VALUE: intertitial"), 1);
}

}  // namespace
