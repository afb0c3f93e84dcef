// Counters and stored numbers at the ends of their range, or out of step with each other, as a damaged or very old
// record holds them: the game plays on with them, and a win never shows a lower level than the one played.
#include <limits>

#include "framework/screens/gui_manager.h"
#include "game/cards/card_pack_by_level.h"
#include "game/player/user_data_service.h"
#include "support/puzzle_test.h"

using namespace engine;

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

UserDataService& Player() { return *UserDataService::Instance(); }
bool IsOpen(int screen) { return GUIManagerBase::instance()->IsOpen(screen); }
std::function<void(KeyValueStore&)> StoreRecord(std::string json) {
  return [json = std::move(json)](KeyValueStore& store) { store.Set(UserDataService::USER_DATA_PREF, json); };
}

using StoredNumbersTest = PuzzleTest;

TEST_F(StoredNumbersTest, PlayCountsAtTheirEndStayThereWhenALevelStarts) {
  Start({.cars = "R4", .lines = {"RRRR"}, .level = 5, .prepare = [](KeyValueStore& store) {
           store.Set("USER_PLAYED_COUNT", std::int64_t(kMax));
           store.Set("CountPlayCurrentLevel", std::int64_t(kMax));
         }});
  EXPECT_EQ(Player().UserPlayedCount(), kMax);
  EXPECT_EQ(Player().CountPlayCurentLevel(), kMax);
  EXPECT_EQ(app->GetWorld().platform.store->Get("USER_PLAYED_COUNT"), KeyValueStore::Value(std::int64_t(kMax)));
}

struct DamagedLevels {
  int level, shown;
  // After one win.
  int nextLevel, nextShown;
};

// The fixture's table holds levels 1 to 6.
TEST_F(StoredNumbersTest, AWinShowsTheLevelAfterTheOneShownWhateverTheRecordHeld) {
  for (const DamagedLevels& damage :
       {DamagedLevels{5, 40, 6, 41}, DamagedLevels{5, kMax, 6, kMax}, DamagedLevels{5, kMin, 6, 6},
        DamagedLevels{6, kMin, 6, 7}, DamagedLevels{3, 3, 4, 4}, DamagedLevels{6, 9, 6, 10}}) {
    SCOPED_TRACE(testing::Message() << "level " << damage.level << ", shown " << damage.shown);
    Start({.cars = "R4",
           .lines = {"RRRR"},
           .level = 5,
           .prepare = StoreRecord(
               fmt::format(R"({{"CurrentLevel": {}, "CurrentFakeLevel": {}}})", damage.level, damage.shown))});
    SendCar(0);
    ASSERT_TRUE(RunUntil([] { return IsOpen(GUIName::GUI_ResultScreenHandler); }));
    EXPECT_EQ(Player().CurrentLevel(), damage.nextLevel);
    EXPECT_EQ(Player().CurrentFakeLevel(), damage.nextShown);
  }
}

TEST_F(StoredNumbersTest, TheCardPackTrackHoldsItsFirstMilestoneForALevelFarBelowOne) {
  Start({.cars = "R4",
         .lines = {"RRRR"},
         .level = 5,
         .cardPacks = true,
         .prepare = StoreRecord(R"({"CurrentLevel": 3, "CurrentFakeLevel": -2147483648})")});
  const CardPackByLevelManager& track = *CardPackByLevelManager::Instance();
  EXPECT_FALSE(track.IsCardNormaByLevelOutContent());
  ASSERT_TRUE(track.CardNormalByLevel());
  // The game's first milestone is level 3, which the record says is being played: won, it opens its pack.
  SendCar(0);
  ASSERT_TRUE(RunUntil([] { return IsOpen(GUIName::GUI_OpenPackEndGameByLevelHandler); }));
  EXPECT_EQ(Player().CurrentFakeLevel(), 4);
}

// The week of 2027-01-04 collects red taxis; its first step needs 2, its second 3.
TEST_F(StoredNumbersTest, TrailPiecesBeyondTheRangeOfACountFillOneStepAndNoMore) {
  for (const auto& [stored, order, pieces] : {std::tuple{"2147483648", 2, 1}, std::tuple{"-2147483649", 1, 1}}) {
    SCOPED_TRACE(stored);
    Start({.cars = "R4",
           .lines = {"RRRR"},
           .level = 5,
           .prepare = StoreRecord(fmt::format(
               R"({{"CurrentLevel": 5, "CurrentFakeLevel": 5, "CurrentEventOrder": 6, "CurrentFragment": {}}})",
               stored))});
    ASSERT_EQ(Player().CurrentEventOrder(), 6) << "the shipped schedule has moved";
    ASSERT_EQ(Player().CurrentFragment(), stored[0] == '-' ? kMin : kMax);
    SendCar(0);
    ASSERT_TRUE(RunUntil([] { return IsOpen(GUIName::GUI_ResultScreenHandler); }));
    Press("ResultScreen.OnClaimClicked");
    // Past the first levels the trail's ladder and the calendar open by themselves, the calendar once its day's
    // visit home lasts long enough.
    ASSERT_TRUE(RunUntil([] {
      return World::Current().SceneName() == "CityBuilding" && !IsOpen(GUIName::GUI_Transition_ScreenHandler);
    }));
    Pass(2);
    for (int popups = 0; popups < 2; ++popups) {
      if (IsOpen(GUIName::GUI_RewardTrailEventPopupHandler)) Press("RewardTrailEventPopup.OnCloseClicked");
      if (IsOpen(GUIName::GUI_DailyRewardPopupHandler)) Press("DailyRewardPopup.OnCloseClicked");
      Pass(1);
    }
    Press("RewardTrailEventUI.OnClaimFragmentClicked");
    Pass(4);
    EXPECT_EQ(Player().CurrentRewardOrder(), order);
    EXPECT_EQ(Player().CurrentFragment(), pieces);
  }
}

}  // namespace
