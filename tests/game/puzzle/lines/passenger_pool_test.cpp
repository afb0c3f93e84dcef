/*
 * Checks the passenger pools through the shared PassengerPool interface, so one test body can run
 * against both PoolPassengerManager and PoolPassengerManagerV2. Make picks the kind by its group
 * flag, and Drain or GetAllPassenger turns the content into letters that are compared with the
 * expected order. Messages in the log are part of what is checked, so tests clear it where earlier
 * entries would spoil a count. Rows fill a pool in a drawn order, while Holding appends known
 * records one by one where exact order or identity matters.
 */
#include "game/puzzle/lines/passenger_pool.h"

#include <algorithm>

#include "game/puzzle/lines/line_records.h"
#include "support/world_test.h"

using namespace line_records;

namespace {

GroupPassenger Row(int red, int blue, int green = 0, LineDifficulty difficulty = LineDifficulty::Normal) {
  GroupPassenger row;
  row.Red = red, row.Blue = blue, row.Green = green;
  row.Difficulty = difficulty;
  row.Duo_2 = 100;
  return row;
}

PassengerLineData Line(std::vector<GroupPassenger> rows, std::vector<VIPCatData> vips = {}) {
  PassengerLineData line;
  line.ListGroupPassenger = std::move(rows);
  line.ListVipCatData = std::move(vips);
  return line;
}

// Takes the front record out until none is left, as the refill does.
std::string Drain(PassengerPool& pool) {
  // A look-up leaves the record in the pool, so the loop moves on and ends only because each
  // record found is then removed. Undefine asks for the front record whatever its type, which is
  // why special cats are drained too.
  std::string drawn;
  while (const auto record = pool.TryGetPassengerDataFromPool(ItemColor::Undefine, CatType::Normal)) {
    drawn += Letter(*record);
    EXPECT_TRUE(pool.RemovePassengerDataInPool(*record));
  }
  return drawn;
}

// Sorts its own copy, for comparing a row whose colours are known but whose order inside the row
// is not fixed.
std::string Sorted(std::string letters) {
  std::ranges::sort(letters);
  return letters;
}

class PoolTest : public WorldTest {
 protected:
  // Only the group kind takes the board; with group false the argument is ignored, so a test about
  // the board must pass true.
  std::unique_ptr<PassengerPool> Make(bool group, const PassengerLineData& line, BoardColors board = {}) {
    if (group) return std::make_unique<PoolPassengerManagerV2>(line, std::move(board), random);
    return std::make_unique<PoolPassengerManager>(line, random);
  }
  // Counts entries equal to the whole text, not ones that contain it, so a caller must give the
  // complete message.
  int Logged(std::string_view text) const { return int(std::ranges::count(log, text)); }

  engine::Random random{9};
};

TEST_F(PoolTest, BothKindsKeepTheRowsInOrderAndPlaceSpecialCats) {
  for (bool group : {false, true}) {
    // The number beside a special cat is its place counted from 1: the lucky cat at 1 leads the
    // pool, and the muscle cat at 99, past the end, goes last. The total is 5 + 4 cats from the
    // rows plus 2 special ones, 11.
    const auto pool = Make(group, Line({Row(3, 2), Row(0, 0, 4)}, {{CatType::LuckyCat, 1}, {CatType::MuscleCat, 99}}));
    EXPECT_EQ(pool->GetTotalPassengerInPool(), 11);
    const std::string drawn = Drain(*pool);
    EXPECT_EQ(drawn.front(), '1');
    EXPECT_EQ(Sorted(drawn.substr(1, 5)), "BBRRR");
    EXPECT_EQ(drawn.substr(6), "GGGG3");
    EXPECT_TRUE(pool->IsPoolDataEmpty());
  }
}

TEST_F(PoolTest, ASpecialCatWithoutAKindIsLeftOut) {
  for (bool group : {false, true}) {
    // The entry with type Normal is dropped and takes up no place: the lucky cat still lands
    // second, between the two reds.
    const auto pool = Make(group, Line({Row(2, 0)}, {{CatType::Normal, 1}, {CatType::LuckyCat, 2}}));
    EXPECT_EQ(Drain(*pool), "R1R");
  }
}

TEST_F(PoolTest, DrawsForTheVIPCarTakeOnlyNormalCatsOfTheColour) {
  for (bool group : {false, true}) {
    const auto pool = Make(group, Line({Row(2, 3)}, {{CatType::MerchantCat, 1}}));
    // Asking for more than there is gives what there is: two reds for three wanted, and one
    // message for the shortfall. Black then yields nothing, although the merchant cat is in the
    // pool, and the final drain shows that it stayed while the reds are gone.
    EXPECT_EQ(Letters(pool->GetPassengerDataInPoolForVIP(ItemColor::Red, 3)), "RR");
    EXPECT_EQ(Logged("No more color to spawn"), 1);
    EXPECT_EQ(Letters(pool->GetPassengerDataInPoolForVIP(ItemColor::Black, 1)), "");
    EXPECT_EQ(Drain(*pool), "2BBB");
    // Both kinds write to the same log, so without this the second round would count the first
    // one's message as well.
    log.clear();
  }
}

TEST_F(PoolTest, GroupInsertionFindsTheGroupThatHoldsTheIndex) {
  struct Case {
    int index;
    const char* logged;
    std::size_t at;
  };
  // The groups hold 5 and 4 cats. Index 7 is past the first group, and 7 - 5 = 2 is the place in
  // the second; index 5 is the start of the second group, not the end of the first. Index 9 equals
  // the total and, like -1, appends.
  for (const auto& [index, logged, at] :
       {Case{7, "InsertPassengerData, group [1], at [2]", 7}, Case{5, "InsertPassengerData, group [1], at [0]", 5},
        Case{9, "---> add data to end of pools", 9}, Case{-1, "---> add data to end of pools", 9}}) {
    const auto pool = Make(true, Line({Row(5, 0), Row(0, 4)}));
    log.clear();
    pool->AddOrInsertPassengerDataToPool(Record('1'), index);
    EXPECT_EQ(Logged(logged), 1) << index;
    EXPECT_EQ(Drain(*pool).find('1'), at) << index;
  }
}

TEST_F(PoolTest, AGroupRowWithoutCatsIsSkipped) {
  // Empty rows stand both in front and between filled ones, so neither the start nor the step from
  // one group to the next may stop at a group without cats.
  const auto pool = Make(true, Line({Row(0, 0), Row(2, 0), Row(0, 0), Row(0, 1)}));
  EXPECT_EQ(pool->GetTotalPassengerInPool(), 3);
  EXPECT_EQ(Drain(*pool), "RRB");

  const auto none = Make(true, Line({}));
  EXPECT_FALSE(none->TryGetPassengerDataFromPool(ItemColor::Undefine, CatType::Normal));
  EXPECT_FALSE(none->TryGetPassengerDataFromPool(ItemColor::Red, CatType::Normal));
  EXPECT_TRUE(none->IsPoolDataEmpty());
  EXPECT_EQ(none->GetTotalPassengerInPool(), 0);
}

TEST_F(PoolTest, EachGroupIsOrderedWhenItReachesTheFrontAgainstTheBoardOfThatMoment) {
  std::vector<ItemColor> free{ItemColor::Red};
  const auto pool =
      Make(true, Line({Row(1, 0), Row(0, 2, 2, LineDifficulty::Hard)}), {.freeToLeave = [&free] { return free; }});
  // The lambda holds free by reference, so this change after the pool is built is what the second
  // group sees when it comes up: green can leave, and GG goes before BB. The list is declared
  // before the pool because the pool may ask for it until it is drained.
  free = {ItemColor::Green};
  EXPECT_EQ(Drain(*pool), "RGGBB");
}

TEST_F(PoolTest, RecordsSortedBackIntoAUsedUpGroupPoolMakeANewGroup) {
  const auto pool = Make(true, Line({Row(1, 0)}));
  EXPECT_EQ(Drain(*pool), "R");
  // No group is left to insert into, so the first record has to start one. The second goes in at
  // index 0 as well and lands ahead of it, giving "GB".
  pool->AddOrInsertPassengerDataToPool(Record('B'), 0);
  pool->AddOrInsertPassengerDataToPool(Record('G'), 0);
  EXPECT_EQ(pool->GetTotalPassengerInPool(), 2);
  EXPECT_EQ(Drain(*pool), "GB");
}

TEST(PassengerRecord, IsNamedByColourAndTypeAndIsEqualOnlyToItsCopies) {
  const PassengerData red(ItemColor::Red, CatType::Normal);
  const PassengerData copy = red;
  EXPECT_EQ(red.name, "Red_Normal");
  EXPECT_EQ(PassengerData(ItemColor::Black, CatType::LuckyCat).name, "Black_LuckyCat");
  EXPECT_EQ(copy, red);
  // Equality means identity, not equal contents: a second record built from the same colour and
  // type differs. Removal from a pool relies on this to tell two red cats apart.
  EXPECT_NE(PassengerData(ItemColor::Red, CatType::Normal), red);
}

// A pool filled with these very records, in this order.
class PoolOfRecordsTest : public PoolTest {
 protected:
  // Index -1 appends, which keeps the given order. The pool's records equal the caller's, so tests
  // can compare them with their own list, and clearing the log leaves only messages from what the
  // test does next.
  std::unique_ptr<PassengerPool> Holding(bool group, const PassengerList& records) {
    auto pool = Make(group, Line({}));
    for (const auto& record : records) pool->AddOrInsertPassengerDataToPool(record, -1);
    log.clear();
    return pool;
  }
};

TEST_F(PoolOfRecordsTest, RemovingTakesOutThatVeryRecordAndNoOtherOfItsColour) {
  for (bool group : {false, true}) {
    const PassengerList records = Records("RBR");
    const auto pool = Holding(group, records);
    // Record('R') makes a new record, equal to neither red in the pool, so nothing may be taken
    // out. The list's own records[2] is found, but only once.
    EXPECT_FALSE(pool->RemovePassengerDataInPool(Record('R')));
    EXPECT_EQ(ColorLetters(pool->GetAllPassenger()), "RBR");
    EXPECT_TRUE(pool->RemovePassengerDataInPool(records[2]));
    EXPECT_FALSE(pool->RemovePassengerDataInPool(records[2]));
    EXPECT_EQ(pool->TryGetPassengerDataFromPool(ItemColor::Undefine, CatType::Normal), records[0]);
    EXPECT_EQ(ColorLetters(pool->GetAllPassenger()), "RB");
    // Only the group pool tells of a record that it did not hold.
    EXPECT_EQ(Logged("Failed to remove passenger data: Red_Normal"), group ? 2 : 0);
    log.clear();
  }
}

TEST_F(PoolOfRecordsTest, ALookUpFindsTheFirstRecordOfTheColourAndTypeAndLeavesItInThePool) {
  struct Case {
    ItemColor color;
    CatType type;
    int found;  // the index of the record found, -1 for none
  };
  // Red and blue each occur twice, so the expected indexes 2 and 1 also prove that the earlier one
  // is returned rather than 5 or 3.
  const PassengerList records = Records("1BRB2R");
  for (bool group : {false, true}) {
    const auto pool = Holding(group, records);
    for (const auto& [color, type, found] : {
             Case{ItemColor::Undefine, CatType::Normal, 0},  // whatever its type
             Case{ItemColor::Blue, CatType::Normal, 1},
             Case{ItemColor::Red, CatType::Normal, 2},
             Case{ItemColor::Black, CatType::Normal, -1},  // a special cat only when its type is asked for
             Case{ItemColor::Black, CatType::MerchantCat, 4},
             Case{ItemColor::Green, CatType::Normal, -1},
         }) {
      const auto record = pool->TryGetPassengerDataFromPool(color, type);
      ASSERT_EQ(record.has_value(), found >= 0) << group << " " << int(color);
      if (record) {
        EXPECT_EQ(*record, records[found]) << group << " " << int(color);
      }
    }
    // All 6 records are still there after every look-up.
    EXPECT_EQ(pool->GetTotalPassengerInPool(), 6);
  }
}

TEST_F(PoolTest, TheGroupPoolLooksForAColourThroughItsGroupsInOrder) {
  const auto pool = Make(true, Line({Row(2, 0), Row(0, 0, 3), Row(0, 2)}));
  EXPECT_EQ(ColorLetters(pool->GetAllPassenger()).substr(2), "GGGBB");
  // The only blues are in the last group, so both the look-up and the removal must pass the two
  // groups before it. Just one blue goes, and the order of the rest stays.
  const auto blue = pool->TryGetPassengerDataFromPool(ItemColor::Blue, CatType::Normal);
  ASSERT_TRUE(blue);
  ASSERT_TRUE(pool->RemovePassengerDataInPool(*blue));
  EXPECT_EQ(ColorLetters(pool->GetAllPassenger()), "RRGGGB");
  // Draws for the VIP car reach past the front group.
  EXPECT_EQ(Letters(pool->GetPassengerDataInPoolForVIP(ItemColor::Green, 2)), "GG");
  EXPECT_EQ(ColorLetters(pool->GetAllPassenger()), "RRGB");
}

}  // namespace
