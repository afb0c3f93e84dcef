/*
 * Builds rows of slots from short strings and checks which ones open, which one a tapped car gets
 * and how slots answer taps. Purchases and bonuses are set first, Init then decides the locks, and
 * only afterwards are slots occupied or tapped. The tap tests listen on the message bus for
 * booster requests and let time pass to follow the highlight.
 */
#include "game/puzzle/board/pickup_slot_manager.h"

#include <gmock/gmock.h>

#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/level/level_manager.h"
#include "support/world_test.h"

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class PickupSlotManagerTest : public WorldTest {
 protected:
  // One slot per letter, in row order: 'n' normal, 'v' VIP.
  PickupSlotManager& Row(std::string_view kinds) {
    // Makes the slots but does not call Init, so a test can still set bonuses or a highlight
    // first. Any letter other than 'v' gives a normal slot.
    Object& row = world.Create("Row");
    auto& manager = row.Add<PickupSlotManager>();
    for (char kind : kinds) {
      Object& object = row.AddChild("Slot");
      auto& slot = object.Add<Slot>();
      slot.slotType = kind == 'v' ? SlotType::VIP : SlotType::Normal;
      slot.lockedTrans = object.AddChild("Lock");
      slot.boxCollider = object.Add<BoxCollider>();
      manager.ListPickupSlot.emplace_back(slot);
    }
    return manager;
  }

  // Locked is true, in row order, so an expected list reads like the string that built the row.
  static std::vector<bool> Locks(const PickupSlotManager& manager) {
    std::vector<bool> locks;
    for (const auto& slot : manager.ListPickupSlot) locks.push_back(slot->IsLocked());
    return locks;
  }

  // Reserves the slots marked 'x', with cars that stand nowhere in particular.
  void Occupy(PickupSlotManager& manager, std::string_view marks) {
    // The marks must not be longer than the row. A character other than 'x' leaves its slot free.
    for (std::size_t i = 0; i < marks.size(); ++i) {
      if (marks[i] == 'x') manager.ListPickupSlot[i]->SetCarPickup(world.Create("Car").Add<CarController>());
    }
  }

  // Tests that use a bonus make the service and set the bonus before the Init that is to spend it.
  GameService& Game() { return world.Create("GameService").Add<GameService>(); }
};

// A zero bonus means that no GameService is made and a null pack that nothing is bought. `locks`
// holds one entry per letter of `kinds`.
struct RowCase {
  std::string_view kinds;
  int unlockSlot;
  int bonusSlot;
  const char* pack;
  std::vector<bool> locks;
};

class RowTest : public PickupSlotManagerTest, public testing::WithParamInterface<RowCase> {};

TEST_P(RowTest, TheRowOpensTheSubLevelsSlotsWithBonusAndBoughtOnesAndTheVipSlotAlways) {
  const RowCase& row = GetParam();
  // Purchases and the bonus must be in place before Init, which reads them when it opens the row.
  if (row.pack) UserDataService::Instance()->AddPackagePurchared(row.pack);
  if (row.bonusSlot) Game().UpdateBonusSlot(row.bonusSlot);
  PickupSlotManager& manager = Row(row.kinds);
  manager.Init(row.unlockSlot);
  EXPECT_THAT(Locks(manager), ElementsAreArray(row.locks));
  for (const auto& slot : manager.ListPickupSlot) {
    // The lock and the collider go with the locked state, so neither may stay on when a slot
    // opens.
    EXPECT_EQ(slot->lockedTrans->ActiveSelf(), slot->IsLocked());
    EXPECT_EQ(slot->boxCollider->Enabled(), slot->IsLocked());
  }
}

// The count covers places from the left, a VIP slot among them: with 3, "vnnnnn" opens the VIP
// slot and two normal ones, while "nnnnnv" opens three normal ones and the VIP slot besides. A
// bonus adds to it, so 3 and 2 open five of six, and 3 and 5 stop at the row's end. A negative
// bonus takes nothing away.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowTest,
    testing::ValuesIn(std::vector<RowCase>{
        {"nnnnnv", 3, 0, nullptr, {false, false, false, true, true, false}},
        {"vnnnnn", 3, 0, nullptr, {false, false, false, true, true, true}},
        // The bonus may open the whole row, and no more.
        {"nnnnnv", 3, 5, nullptr, {false, false, false, false, false, false}},
        {"nnnnnn", 3, 5, nullptr, {false, false, false, false, false, false}},
        {"nnnnnn", 3, 2, nullptr, {false, false, false, false, false, true}},
        {"nnnnnn", 6, 0, nullptr, {false, false, false, false, false, false}},
        {"nnnnnv", 6, 0, nullptr, {false, false, false, false, false, false}},
        {"nnnnnn", 3, -4, nullptr, {false, false, false, true, true, true}},
        {"nnnnnv", 3, 0, PickupSlotManager::kUnlockOnePack, {false, false, false, false, true, false}},
        {"nnnnnv", 1, 0, PickupSlotManager::kUnlockAllPack, {false, false, false, false, false, false}},
    }));

TEST_F(PickupSlotManagerTest, AnOfferWonAfterARevivedSlotOpensOneMoreAndNothingLocksAgain) {
  PickupSlotManager& manager = Row("vnnnnnn");
  GameService& game = Game();
  manager.Init(3);
  manager.UnlockSlot();
  EXPECT_THAT(Locks(manager), ElementsAre(false, false, false, false, true, true, true));

  // The bonus goes on top of what is already open. Counted from the start, 3 and 1 would give the
  // four slots that the revive had reached, and the offer would have won nothing.
  game.UpdateBonusSlot(1);
  manager.Init(3);
  EXPECT_THAT(Locks(manager), ElementsAre(false, false, false, false, false, true, true));

  // Closing an offer that won nothing opens nothing, and keeps what the revive opened.
  manager.Init(3);
  // Seven slots less five open leaves two: the bonus was spent by the Init before and does not
  // count again.
  EXPECT_EQ(manager.GetTotalSlotLocked(), 2);
}

// Init has opened the whole row, so UnlockSlot finds nothing to open.
TEST_F(PickupSlotManagerTest, UnlockingWithNoSlotLockedChangesNothing) {
  PickupSlotManager& manager = Row("vnn");
  manager.Init(3);
  manager.UnlockSlot();
  EXPECT_THAT(Locks(manager), ElementsAre(false, false, false));
  EXPECT_EQ(manager.GetTotalSlotLocked(), 0);
}

TEST_F(PickupSlotManagerTest, ATappedCarGetsTheFirstFreeOpenSlotWithTheFreeCountBeforeTaking) {
  struct Case {
    std::string_view kinds, occupied;
    int unlockSlot;
    int slot;
    int freeCount;
  };
  // In the first row slots 1 and 3 are free, so the answer is slot 1 with a count of 2; the free
  // VIP slot at the end is not counted. In the third, the free slots are the VIP one and a locked
  // one, so nothing is found. In the last, slot 4 is locked and only slot 3 remains.
  for (const Case& row : std::vector<Case>{{"nnnnv", "x-x--", 5, 1, 2},
                                           {"nnnv", "x-x-", 4, 1, 1},
                                           {"vnnnn", "-xxx-", 4, -1, 0},
                                           {"vnnnn", "xxx--", 4, 3, 1}}) {
    PickupSlotManager& manager = Row(row.kinds);
    manager.Init(row.unlockSlot);
    Occupy(manager, row.occupied);
    const PickupSlotAnswer answer = manager.TryGetPickupSlot(SlotType::Normal);
    EXPECT_EQ(answer.found, row.slot >= 0) << row.occupied;
    // When nothing is found the slot is null, so `found` and the pointer must agree.
    EXPECT_EQ(answer.slot, row.slot >= 0 ? manager.ListPickupSlot[row.slot].Get() : nullptr) << row.occupied;
    EXPECT_EQ(answer.freeCount, row.freeCount) << row.occupied;
    manager.GetObject().DestroyImmediate();
  }
}

// With 2 open, the row has an empty VIP slot, an empty open one and a locked one, so only the
// middle one may answer yes.
TEST_F(PickupSlotManagerTest, AnEmptyOpenSlotPredictsAMatchButTheVipAndLockedOnesDoNot) {
  PickupSlotManager& manager = Row("vnn");
  manager.Init(2);
  EXPECT_FALSE(manager.ListPickupSlot[0]->PredictIsCarCanMatchWithColor(ItemColor::Red));
  EXPECT_TRUE(manager.ListPickupSlot[1]->PredictIsCarCanMatchWithColor(ItemColor::Red));
  EXPECT_FALSE(manager.ListPickupSlot[2]->PredictIsCarCanMatchWithColor(ItemColor::Red));
  // A car on its way keeps the hope alive.
  Occupy(manager, "-x-");
  EXPECT_TRUE(manager.PredictIsCarCanMatchWithColor(ItemColor::Blue));
  EXPECT_FALSE(manager.CheckIsAllCarArrive());
}

class SlotTapTest : public PickupSlotManagerTest {
 protected:
  // The bus is initialized before the subscription is made. The handler expects
  // BOOSTER_NEEDPLAY_DATA, and any_cast throws if a message carries anything else.
  SlotTapTest() {
    MessageBus::Instance()->Initialize();
    MessageBus::Subscribe(MessageBusType::BOOSTER_NEEDPLAY, &world, [this](const Message& message) {
      asked.push_back(std::any_cast<BOOSTER_NEEDPLAY_DATA>(message.data).Booster());
    });
  }

  std::vector<ItemID> asked;
};

TEST_F(SlotTapTest, TheVipSlotAsksForTheJetpackUnlessTheLevelBlocksInput) {
  PickupSlotManager& manager = Row("vn");
  manager.Init(1);
  Slot& vip = *manager.GetVIPSlot();
  vip.OnClicked();
  Pass(0.5f);
  EXPECT_THAT(asked, ElementsAre(ItemID::JETPACK));

  // A level whose first refill has not ended, or that a booster has paused, takes no taps.
  world.Create("Level").Add<LevelManager>();
  // Guards the set-up: a fresh LevelManager must block input, or the taps below would test
  // nothing.
  ASSERT_TRUE(LevelManager::Instance()->BlockInput());
  vip.OnClicked();
  manager.ListPickupSlot[1]->OnClicked();
  Frames(2);
  // The one request is from the first tap. A refused tap must not start the slot's scaling either,
  // so the scale is still 1.
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(vip.GetObject().LocalScale(), Vec3(1));
}

TEST_F(SlotTapTest, AStuckCarLightsTheVipSlotForFiveSecondsAndATapPutsItOut) {
  PickupSlotManager& manager = Row("vn");
  Slot& vip = *manager.ListPickupSlot[0];
  // Row gives its slots no highlight, so this test hangs one on the VIP slot before Init.
  vip.HighLightTrans = vip.GetObject().AddChild("Glow");
  manager.Init(1);
  Frames(1);
  TutorialVIPSLotWhenCarStuckEvent::RaiseEvent();
  EXPECT_TRUE(vip.HighLightTrans->ActiveSelf());
  Pass(4.9f);
  // A second event while the slot is lit does not restart the five seconds: at 5.1 after the first
  // event the light is out, where a restart would have kept it on until 9.9.
  TutorialVIPSLotWhenCarStuckEvent::RaiseEvent();
  Pass(0.2f);
  EXPECT_FALSE(vip.HighLightTrans->ActiveSelf());

  TutorialVIPSLotWhenCarStuckEvent::RaiseEvent();
  vip.OnClicked();
  // Checked with no time passing after the tap, so the light must go out at once.
  EXPECT_FALSE(vip.IsPlayingHighLight());
  EXPECT_FALSE(vip.HighLightTrans->ActiveSelf());
}

}  // namespace
