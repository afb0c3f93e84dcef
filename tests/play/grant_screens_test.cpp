// Chest and card-pack screens in the whole game: each grant shows its screen once, in turn, over whatever popup is
// open, and a change of scene drops none of them.
#include "drive/driver.h"
#include "framework/screens/gui_manager.h"
#include "game/city/school/battle_pass_popup.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "game/rewards/collect_reward_manager.h"

using namespace engine;

namespace {

UserDataService& Player() { return *UserDataService::Instance(); }
GUIManagerBase& Screens() { return *GUIManagerBase::Instance(); }
int Coins() { return Player().Ticket_count(); }
bool IsOpen(int screen) { return Screens().IsOpen(screen); }

class GrantScreensTest : public testing::Test {
 protected:
  GrantScreensTest() { driver.Wait(4); }

  void Grant(RewardType type, Callback callBack = nullptr) {
    CollectRewardManager::Instance()->CollectReward(type, 1, std::move(callBack));
  }
  // Takes the new cards of every pack shown, and closes the first spare card's lesson.
  bool TapThroughUntil(const std::function<bool()>& done, float seconds) {
    return driver.WaitFor(
        [&] {
          for (const char* tap : {"CardCollectionUnpackScreen.OnTap", "TutorialDuplicateCard_Popup.OnCloseClicked"}) {
            if (driver.CanPress(tap)) driver.Press(tap);
          }
          return done();
        },
        seconds);
  }

  Driver driver;
};

TEST_F(GrantScreensTest, AChestClaimedInTheBattlePassOpensOverItAndPays) {
  for (int order = 1; order <= 5; ++order) Player().CompleteBattlePassOrder(order);
  // As the school opens it, through the popup queue, standing at its sixth order.
  Screens().ShowGUIQueue(GUIName::GUI_BattlePassPopupHandler,
                         BattlePassPopup::Data{.GetCurrentOrder = [] { return 6; }});
  driver.Until("BattlePassPopup");
  const int before = Coins();
  // The fifth order pays a small chest of 150 coins.
  Screens()
      .GetGUI<BattlePassPopup>(GUIName::GUI_BattlePassPopupHandler)
      ->battlePassItemUIControllers[4]
      ->normalItem->OnClaimClicked();
  ASSERT_TRUE(Player().IsBattlePassNormalRewardClaimed(5));
  EXPECT_TRUE(driver.WaitFor([] { return Screens().IsShowed(GUIName::GUI_OpenChestScreenHandler); }, 1));
  EXPECT_TRUE(IsOpen(GUIName::GUI_BattlePassPopupHandler));
  EXPECT_TRUE(driver.WaitFor([] { return Coins() > 0 && !IsOpen(GUIName::GUI_OpenChestScreenHandler); }, 10));
  EXPECT_EQ(Coins(), before + 150);
  EXPECT_TRUE(IsOpen(GUIName::GUI_BattlePassPopupHandler));
}

TEST_F(GrantScreensTest, CardPacksGrantedTogetherEachShowAndCallBack) {
  std::vector<int> calls;
  Grant(RewardType::Card_Tier_1, {&driver.GetWorld(), [&calls] { calls.push_back(1); }});
  Grant(RewardType::Card_Tier_2, {&driver.GetWorld(), [&calls] { calls.push_back(2); }});
  // Each pack's callback runs as its own screen closes.
  EXPECT_TRUE(TapThroughUntil(
      [&] { return calls.size() == 2 && !IsOpen(GUIName::GUI_CardCollectionUnpackScreenHandler); }, 40));
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

// The scene changes while one chest opens and another chest and a pack wait behind it.
TEST_F(GrantScreensTest, GrantsWaitingWhenTheSceneChangesShowAfterIt) {
  const int before = Coins();
  const int sorts = Player().GetBoosterCount(ItemID::SORT);
  int packCalls = 0;
  Grant(RewardType::DailyCopperChest);
  Grant(RewardType::DailySilverChest);
  Grant(RewardType::Card_Tier_1, {&driver.GetWorld(), [&packCalls] { ++packCalls; }});
  driver.Wait(0.3f);
  ASSERT_TRUE(IsOpen(GUIName::GUI_OpenChestScreenHandler));
  GameService::Instance()->PlayGame(/*isReplay=*/false);
  ASSERT_TRUE(driver.WaitFor([] { return World::Current().SceneName() == "GamePlay"; }, 10));
  EXPECT_TRUE(TapThroughUntil(
      [&] {
        return packCalls == 1 && !IsOpen(GUIName::GUI_OpenChestScreenHandler) &&
               !IsOpen(GUIName::GUI_CardCollectionUnpackScreenHandler);
      },
      40));
  EXPECT_EQ(Coins(), before + 150 + 300);
  EXPECT_EQ(Player().GetBoosterCount(ItemID::SORT), sorts + 2);
  EXPECT_EQ(packCalls, 1);
}

}  // namespace
