/*
 * Runs lines of cats in a small world with a real manager, config and pools, from the level record
 * to the cats standing in their places. A test adds its lines first, because the records are
 * matched to lines that the manager already holds; Init then loads the records, and Fill spawns
 * cats until they stand still. After that the test boards, sorts or hands out cats and reads the
 * lines back as letters. Sorts and idle bubbles take time, so those tests move the clock on
 * between their checks.
 */
#include "game/puzzle/lines/line_passenger.h"

#include <algorithm>

#include "engine/scene/object_pool.h"
#include "game/art/models/palette.h"
#include "game/config/game_config_manager.h"
#include "game/config/game_play_config.h"
#include "game/constants/constants.h"
#include "game/flow/game_service.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/cars/car_templates.h"
#include "game/puzzle/lines/line_records.h"
#include "game/puzzle/lines/passenger_body.h"
#include "game/puzzle/lines/passenger_controller.h"
#include "game/puzzle/lines/passenger_manager.h"
#include "game/puzzle/lines/passenger_template.h"
#include "support/world_test.h"

using namespace engine;

using namespace line_records;

namespace {

using PoolKind = LinePassenger::PoolKind;

// A line record whose pool holds exactly these cats, head first: one row for each normal cat.
PassengerLineData RecordOf(std::string_view letters) {
  PassengerLineData record;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const PassengerData cat = Record(letters[i]);
    // A special cat gets no row; it is listed with its place in the line, counted from 1. In
    // "1YYGG" the special cat has place 1.
    if (cat.IsSpecial()) {
      record.ListVipCatData.push_back({cat.CatType, int(i) + 1});
      continue;
    }
    GroupPassenger row;
    // The pointers must follow the order of ItemColor, whose value for Red is 1, hence the minus
    // one below. A letter for a normal cat has to be one of these nine colours.
    int* const counts[] = {&row.Red,   &row.Blue,   &row.Green, &row.Purple, &row.Pink,
                           &row.Brown, &row.Orange, &row.White, &row.Yellow};
    *counts[int(cat.ItemColor) - 1] = 1;
    // With one cat to a row and runs of one, no draw can change the order of the letters.
    row.Solo_1 = 100;
    record.ListGroupPassenger.push_back(row);
  }
  return record;
}

class LineTest : public WorldTest {
 protected:
  LineTest() {
    world.Create("GameConfigManager").Add<GameConfigManager>();
    ObjectPool::Instance().Init();
    // The pools are set up before any line exists, since the lines take their cats from them.
    for (const auto& pool : LevelPools()) ObjectPool::Instance().InitializePool(pool);
    manager = world.Create("PassengerManager").Add<PassengerManager>();
  }

  // A straight line of places one unit apart, along x.
  LinePassenger& AddLine(int places, PoolKind kind = PoolKind::Group) {
    Object& object = world.Create(fmt::format("Line_{}", manager->listLinePassenger.size()));
    // Lines lie 3 apart along z, so that places of different lines never coincide.
    object.SetPosition({0, 0, float(manager->listLinePassenger.size()) * 3});
    auto& line = object.Add<LinePassenger>();
    line.poolKind = kind;
    for (int i = 0; i < places; ++i)
      line.ListSlotInLine.emplace_back(object.AddChild("Place", {i, 0, 0}).Add<SlotInLine>());
    // The position in this list decides which record the line gets, so lines must be added in the
    // order of the strings given to Init.
    manager->listLinePassenger.emplace_back(line);
    return line;
  }

  void Init(const std::vector<std::string_view>& lines) {
    std::vector<PassengerLineData> records;
    for (auto letters : lines) records.push_back(RecordOf(letters));
    for (std::size_t i = 0; i < records.size(); ++i) records[i].LineID = int(i) + 1;
    // Init is a routine that the manager has to run, so calling it alone is not enough.
    manager->StartRoutine(manager->Init(records, {}));
    Frames(1);
  }

  // Refills every line and waits until the cats stand still.
  void Fill() {
    bool complete = false;
    manager->StartSpawn({&world, [&complete] { complete = true; }});
    // The callback can come while cats are still walking, hence the second condition. The limit of
    // 600 frames turns a refill that never ends into a failure instead of a hang.
    for (int frame = 0; frame < 600 && !(complete && Settled()); ++frame) Frames(1);
    ASSERT_TRUE(complete);
  }

  // Both questions are needed: a cat may have stopped short of its target. Lines without cats
  // count as settled.
  bool Settled() const {
    for (const auto& line : manager->listLinePassenger) {
      for (const auto& cat : line->Passengers()) {
        if (cat->IsMovingInLine() || !cat->IsArriveTarget()) return false;
      }
    }
    return true;
  }

  // Reads the standing cats only, head first; those still in the line's pool are not included.
  static std::string Standing(const LinePassenger& line) {
    std::string letters;
    for (const auto& cat : line.Passengers()) letters += Letter(cat->Data());
    return letters;
  }

  // Boards the head of a line as the transfer does: out of the line, and the others move up.
  void TakeHead(LinePassenger& line) {
    // The reference is taken before the removal, because afterwards the front of the line is
    // another cat.
    PassengerController& head = *line.Passengers().front();
    manager->RemovePassenger(head);
    head.ReturnToPool();
    manager->UpdatePassengerIndex();
  }

  // Tests take durations from the config, so retuning the game does not break them.
  const GamePlayConfig& Tuning() const { return *GameConfigManager::Instance()->GamePlayConfig; }

  Ref<PassengerManager> manager;
};

TEST_F(LineTest, ARefillFillsEveryPlaceOneCatAtATimeAndStopsAtAnEmptyPool) {
  LinePassenger& full = AddLine(8);
  LinePassenger& short_ = AddLine(8, PoolKind::Flat);
  // The first line has 20 cats for 8 places: 8 stand, 12 wait, and the number left counts both.
  // The second has 3 cats for 8 places and keeps five empty. Together that makes 23.
  Init({"RRRRBBBBGGGGYYYYOOOO", "RBG"});
  Fill();
  EXPECT_EQ(Standing(full), "RRRRBBBB");
  EXPECT_EQ(full.GetTotalPassengerLeft(), 20);
  EXPECT_EQ(Standing(short_), "RBG");
  EXPECT_EQ(manager->GetTotalPassenger(), 23);

  // Each cat stands on its own place, the head on the first.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(full.GetSlotInLineByIndex(i)->Passenger(), full.Passengers()[i].Get());
    EXPECT_LT(glm::distance(full.Passengers()[i]->GetWorldPosition(), full.GetSlotInLineByIndex(i)->GetWordPosition()),
              0.01f);
  }
}

TEST_F(LineTest, CatsMoveUpWhenTheHeadBoardsAndANewOneComesIn) {
  LinePassenger& line = AddLine(4);
  Init({"RBGYO"});
  Fill();
  TakeHead(line);
  // Boarding the head leaves three cats for four places; this refill brings in the orange one at
  // the back.
  Fill();
  EXPECT_EQ(Standing(line), "BGYO");
  EXPECT_EQ(line.GetTotalPassengerLeft(), 4);
  EXPECT_EQ(line.GetSlotInLineByIndex(0)->Passenger(), line.Passengers()[0].Get());
}

TEST_F(LineTest, TheManagerReadsEveryLineInOrder) {
  LinePassenger& first = AddLine(4);
  AddLine(5, PoolKind::Flat);
  LinePassenger& third = AddLine(3);
  // The count at the head covers the first run only: "RRBR" gives 2, although a third red stands
  // further back. The special cat reads as black, and the line without cats as no colour with a
  // count of 0.
  Init({"RRBR", "1YYGG", ""});
  Fill();

  const auto& heads = manager->GetHeadLineDataOfAllLine();
  ASSERT_EQ(heads.size(), 3u);
  EXPECT_EQ(heads[0].FirstColor, ItemColor::Red);
  EXPECT_EQ(heads[0].CountFisrtColor, 2);
  EXPECT_EQ(heads[1].FirstColor, ItemColor::Black);
  EXPECT_EQ(heads[1].CountFisrtColor, 1);
  EXPECT_EQ(heads[2].FirstColor, ItemColor::Undefine);
  EXPECT_EQ(heads[2].CountFisrtColor, 0);
  EXPECT_EQ(first.GetAllColorInline(), (std::vector{ItemColor::Red, ItemColor::Blue}));
  // Colours are listed once each, in the order in which they are met from line to line.
  EXPECT_EQ(manager->GetAllColor(),
            (std::vector{ItemColor::Red, ItemColor::Blue, ItemColor::Black, ItemColor::Yellow, ItemColor::Green}));
  EXPECT_EQ(third.GetTotalPassengerLeft(), 0);
  EXPECT_EQ(third.LineID, 3);

  // Only the first ready head is handed out.
  EXPECT_EQ(manager->TryGetFirstPassengerInLine(), first.Passengers().front().Get());
  // Target place 0 and current place 1 disagree, so this head counts as still on its way and the
  // next line's head is handed out.
  first.Passengers().front()->UpdateTargetIndex(0);
  first.Passengers().front()->UpdateCurentIndexImedialy(1);
  EXPECT_EQ(Letter(manager->TryGetFirstPassengerInLine()->Data()), '1');
}

TEST_F(LineTest, TheVIPCarTakesStandingCatsFirstThenCatsFromThePools) {
  LinePassenger& first = AddLine(3);
  first.SLotForVIP = 1;
  AddLine(3, PoolKind::Flat);
  // Three cats stand in each line, RBR and BRB, and two reds wait in each pool. That is three
  // standing and four waiting, exactly the seven asked for.
  Init({"RBRRR", "BRBRR"});
  Fill();
  // A copy made before the call, so that the cats fetched from the pools can be told from those
  // that already stood.
  Cats standing;
  for (const auto& line : manager->listLinePassenger) {
    standing.insert(standing.end(), line->Passengers().begin(), line->Passengers().end());
  }
  const Cats cats = manager->GetPassengerForVIPCar(ItemColor::Red, 7);
  ASSERT_EQ(cats.size(), 7u);
  // The standing ones, line by line: the one behind the VIP place has been brought forward to it.
  EXPECT_EQ(cats[0].Get(), first.Passengers()[0].Get());
  EXPECT_EQ(cats[1].Get(), first.Passengers()[2].Get());
  EXPECT_LT(glm::distance(cats[1]->GetWorldPosition(), first.GetSlotSpawnForVIP()->GetWordPosition()), 0.01f);
  EXPECT_EQ(cats[2].Get(), manager->listLinePassenger[1]->Passengers()[1].Get());
  EXPECT_EQ(manager->GetAllPassenger(), std::vector<ItemColor>{});
  // The other four are drawn from the pools.
  for (std::size_t i = 3; i < cats.size(); ++i) EXPECT_EQ(std::ranges::count(standing, cats[i]), 0) << i;
  // No line holds a green cat, and the result is an empty list.
  EXPECT_TRUE(manager->GetPassengerForVIPCar(ItemColor::Green, 2).empty());
}

TEST_F(LineTest, ASortReordersTheLinesAndCallsBackOnceWhenTheFirstHasFinished) {
  LinePassenger& first = AddLine(4);
  LinePassenger& second = AddLine(4, PoolKind::Flat);
  LinePassenger& shortLine = AddLine(4);
  // Four cats stand in each of the first two lines, BBRB and GGBR, with G and RY waiting behind
  // them. The third has only its two cats.
  Init({"BBRBG", "GGBRRY", "RB"});
  Fill();

  // The poses of the standing cats, which the new order takes over: the fetched cats wait at the entry place till then.
  const auto poses = first.GetOriginalPassengerInfo();
  ASSERT_EQ(poses.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(poses[i].passengerPosition, first.Passengers()[i]->GetWorldPosition());
    EXPECT_EQ(poses[i].passengerEulerAgnles, first.Passengers()[i]->GetEulerAngle());
  }

  int calls = 0;
  // Asks for two reds in front. The first line has just one, which moves to the head. The second
  // has one standing and one waiting, so both come forward and two greens follow.
  ASSERT_TRUE(manager->TrySortAllLine({{ItemColor::Red, 2}}, {&world, [&calls] { ++calls; }}));
  EXPECT_TRUE(first.IsSortPending());
  // The old order stands until the flicker ends.
  EXPECT_EQ(Standing(first), "BBRB");
  // The flicker lasts the interval times the number of its steps; the extra 0.3 s covers the
  // change to the new order.
  Pass(Tuning().SortInterval * Tuning().SortTotalTime + 0.3f);
  Frames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Standing(first), "RBBB");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(first.Passengers()[i]->GetWorldPosition(), poses[i].passengerPosition) << i;
  // The flicker is over: each cat is painted in its own colour again.
  ASSERT_NE(models::TintOf(ItemColor::Red), models::TintOf(ItemColor::Blue));
  for (const auto& cat : first.Passengers())
    EXPECT_EQ(cat->passengerBody->bodyRanderer->tint, models::TintOf(cat->Data().ItemColor));
  EXPECT_EQ(Standing(second), "RRGG");
  // With fewer than four cats this line is left as it was.
  EXPECT_EQ(Standing(shortLine), "RB");
  // 5 + 6 + 2 cats, the same as before: a sort swaps cats between a line and its pool without
  // losing any.
  EXPECT_EQ(manager->GetTotalPassenger(), 13);

  // Each cat has taken its new place, and holds it.
  Frames(2);
  for (const auto& line : {&first, &second}) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(line->Passengers()[i]->CurrentIndexInline(), i);
      EXPECT_EQ(line->GetSlotInLineByIndex(i)->Passenger(), line->Passengers()[i].Get());
    }
  }
  // Leaves time for a second callback, which would come if each sorted line reported for itself.
  Pass(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(LineTest, NoSortRunsOnLinesOfFewerThanFourCats) {
  AddLine(3);
  AddLine(5);
  // Three cats stand in both lines. The second has five places, so it is the number of cats that
  // rules the sort out, not the length of the line.
  Init({"RBG", "RRB"});
  Fill();
  bool called = false;
  EXPECT_FALSE(manager->TrySortAllLine({{ItemColor::Blue, 1}}, {&world, [&called] { called = true; }}));
  Pass(2);
  // A refused sort does not call back, so a caller has to go by the returned value.
  EXPECT_FALSE(called);
}

TEST_F(LineTest, NoCatIsSpawnedIntoALineWhoseSortIsPending) {
  LinePassenger& line = AddLine(4);
  // RBBB stands and GGR waits. Once red has boarded, six cats are left: three blue, two green and
  // one red.
  Init({"RBBBGGR"});
  Fill();
  ASSERT_TRUE(manager->TrySortAllLine({{ItemColor::Green, 2}}, {}));
  // A cat boards in the middle of the flicker, and the line refills.
  TakeHead(line);
  // This refill is asked for while the sort still holds the new order it has picked; a cat let in
  // now could end up in the line twice or push another out.
  manager->StartSpawn({});
  Pass(Tuning().SortInterval * Tuning().SortTotalTime + 0.3f);
  Fill();
  EXPECT_EQ(line.Passengers().size(), 4u);
  EXPECT_EQ(line.GetTotalPassengerLeft(), 6);
  std::string all = Standing(line);
  // Standing and waiting cats together must be those six, which shows that none was lost or
  // doubled.
  all += ColorLetters(line.GetAllPassenger());
  std::ranges::sort(all);
  EXPECT_EQ(all, "BBBGGR");
}

TEST_F(LineTest, ACatFromThePoolRemembersNothingOfItsLastLevel) {
  LinePassenger& line = AddLine(2);
  Init({"RR"});
  Fill();
  PassengerController& cat = *line.Passengers().front();
  auto& car = world.Create("Car").Add<CarNormalController>();
  // Gives the cat a car and a place in line, the state that must be gone when it is used again.
  cat.SetCar(&car);
  ASSERT_TRUE(cat.IsHaveCar());
  cat.UpdateCurentIndexImedialy(0);
  // The level is cleared with the cat still out: its object goes back to the pool as it is.
  ObjectPool::Instance().Return(cat.GetObject());
  ObjectPool::Instance().Return(line.Passengers()[1]->GetObject());

  LinePassenger& next = AddLine(3);
  // Removes the old line, so that the new one is first in the list and gets the only record.
  manager->listLinePassenger.erase(manager->listLinePassenger.begin());
  Init({"RRR"});
  Fill();
  ASSERT_EQ(Standing(next), "RRR");
  // The new line needs three cats and two have just gone back, so the check runs over all of them
  // without asking which are reused.
  for (const auto& reused : next.Passengers()) {
    EXPECT_FALSE(reused->IsHaveCar());
    EXPECT_FALSE(reused->IsInCar());
    EXPECT_EQ(reused->GetObject().LocalScale(), Vec3(1));
  }
}

}  // namespace

namespace {

class LineEmojiTest : public LineTest {
 protected:
  int Bubbles() const {
    int shown = 0;
    // Bubbles stay in their pool when hidden, so only the active ones are counted.
    for (const auto& bubble : ObjectPool::Instance().Objects(Contanst::PoolObjectName::Emoji))
      shown += bubble->ActiveSelf();
    return shown;
  }
};

TEST_F(LineEmojiTest, IdleBubblesStartTenSecondsInAndStopWhileThePlayPauses) {
  AddLine(4);
  Init({"RBGY"});
  Fill();
  // The wait is measured from this change of state: nothing at 9.8 s, one bubble at 10.2 s.
  manager->OnLevelStateChange(LevelState::TryFindMatches);
  Pass(9.8f);
  EXPECT_EQ(Bubbles(), 0);
  Pass(0.4f);
  EXPECT_EQ(Bubbles(), 1);
  manager->OnLevelStateChange(LevelState::Pause);
  // Eight seconds is more than twice the wait that follows, so a timer running on through the
  // pause would have come due in this time.
  Pass(8);
  EXPECT_EQ(Bubbles(), 0);
  // The wait goes on from where it stopped, at the later interval.
  manager->OnLevelStateChange(LevelState::TryFindMatches);
  Pass(3.6f);
  EXPECT_EQ(Bubbles(), 1);
}

}  // namespace
