/*
 * Checks how delimited text becomes typed rows and how single values and key-value texts are read.
 * Row declares its fields through TinyFields, and the reader matches them to the header line, so
 * the order of the columns is set by the text. Its defaults let a test tell a cell that was
 * refused from one that was read. Refused cells do not stop the load; they leave a trace in the
 * log, which some tests check.
 */
#include "framework/storage/tiny_reader.h"

#include "support/world_test.h"

using namespace engine;

namespace {

NAMED_ENUM(Shade, Light, Dark = 4)

struct Row {
  std::string Name = "unset";
  int Count = -1;
  float Weight = 0;
  bool Rare = false;
  Vec3 Place{7};
  Shade Look = Shade::Light;
  std::vector<int> Levels;
  std::vector<std::string> Tags;
  static auto TinyFields() {
    // Count answers to the header Amount as well as to its own name.
    return std::tuple{TinyField{"Name", &Row::Name},     TinyField{"Count", &Row::Count, TinyName{"Amount"}},
                      TinyField{"Weight", &Row::Weight}, TinyField{"Rare", &Row::Rare},
                      TinyField{"Place", &Row::Place},   TinyField{"Look", &Row::Look},
                      TinyField{"Levels", &Row::Levels}, TinyField{"Tags", &Row::Tags}};
  }
};

}  // namespace

using TinyReaderTest = WorldTest;

// The x in row b cannot be read as an int, so Count keeps its default of -1 and the row stays.
// Text with no header at all gives nullopt, not an empty list.
TEST_F(TinyReaderTest, ReadsRowsByFieldNameAndByTheSecondName) {
  const auto rows = TinyReader::Load<Row>("Name;Amount\na;3\nb;x", ';');
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0].Name, "a");
  EXPECT_EQ((*rows)[0].Count, 3);
  EXPECT_EQ((*rows)[1].Name, "b");
  EXPECT_EQ((*rows)[1].Count, -1);
  EXPECT_THAT(log, testing::Contains("Parse int fail: val x"));
  EXPECT_THAT(log, testing::Contains("line[1]: Name: a - Amount: 3 - "));
  EXPECT_EQ(TinyReader::Load<Row>("", ';'), std::nullopt);
}

// Each table is loaded and its last row tested. A comma inside a plain number is dropped, so 1,5
// reads as 15. An unreadable vector component becomes 0, but a vector with too few components
// leaves the default of 7. Enums take the exact name or the number, and lists skip the items they
// cannot use.
TEST_F(TinyReaderTest, EachTypeTakesOnlyTheCellsItUnderstands) {
  const struct {
    std::string_view table;
    std::function<bool(const Row&)> holds;
  } cases[] = {
      {"Rare\n1", [](const Row& row) { return row.Rare; }},
      {"Rare\ntrue", [](const Row& row) { return !row.Rare; }},
      {"Weight\n\"1,5\"", [](const Row& row) { return row.Weight == 0; }},
      {"Weight\n1,5", [](const Row& row) { return row.Weight == 15; }},
      {"Place\n1,x,3", [](const Row& row) { return row.Place == Vec3(1, 0, 3); }},
      {"Place\n1,2", [](const Row& row) { return row.Place == Vec3(7); }},
      {"Look\nDark", [](const Row& row) { return row.Look == Shade::Dark; }},
      {"Look\ndark", [](const Row& row) { return row.Look == Shade::Light; }},
      {"Look\n4", [](const Row& row) { return row.Look == Shade::Dark; }},
      {"Levels\n1,a,3",
       [](const Row& row) {
         return row.Levels == std::vector{1, 3};
       }},
      {"Tags\nx,,y",
       [](const Row& row) {
         return row.Tags == std::vector<std::string>{"x", "y"};
       }},
      {"Name;Count\n;3", [](const Row& row) { return row.Name.empty() && row.Count == 3; }},
      {"Name\n \n", [](const Row& row) { return row.Name.empty(); }},
  };
  for (const auto& [table, holds] : cases) {
    const auto rows = TinyReader::Load<Row>(table, ';');
    ASSERT_TRUE(rows && !rows->empty()) << table;
    EXPECT_TRUE(holds(rows->back())) << table;
  }
}

// The empty header is left out, so Count is the second attribute and takes the second cell, 1. The
// third cell then has no attribute and is logged. The carriage returns must be stripped too, or
// the last header would not match Count.
TEST_F(TinyReaderTest, ExtraCellsAndEmptyHeadersShiftNothingUnseen) {
  const auto rows = TinyReader::Load<Row>("Name;;Count\r\na;1;2\r\n", ';');
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ((*rows)[0].Count, 1);
  EXPECT_THAT(log, testing::Contains("Songthing wrong, value out of attribute range"));
}

TEST_F(TinyReaderTest, ValuesAndKeyValueTexts) {
  // A bare value falls back to 0, unlike a row's field, which keeps its default.
  EXPECT_EQ(TinyReader::GetValue<int>("x"), 0);
  EXPECT_THAT(log, testing::Contains("Parse int fail: val x"));
  EXPECT_EQ(TinyReader::GetValue<float>("2.5"), 2.5f);
  EXPECT_EQ(TinyReader::GetValue<bool>(""), std::nullopt);
  EXPECT_EQ(TinyReader::GetValue<std::string>(""), "");
  EXPECT_EQ(TinyReader::GetVector3("1,2"), Vec3(0));

  // Only the first separator parts key from value; a later one drops out, so " 4 :2" becomes "4
  // 2".
  const auto pairs = TinyReader::GetHorizontalData("speed: 4 :2\nname:cat\n", ':');
  EXPECT_EQ(pairs, (std::vector<std::pair<std::string, std::string>>{{"speed", "4 2"}, {"name", "cat"}}));
}
