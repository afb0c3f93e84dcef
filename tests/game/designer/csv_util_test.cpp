/*
 * Checks how designer sheets in CSV form become records and are written back, and how level rows
 * are then grouped into levels. Text is split into fields, the header ties columns to members, and
 * each cell is converted to its member's type. Short rows and blank numbers produce warnings and
 * keep the load going, while a cell that cannot be converted throws an error naming its row and
 * column.
 */
#include "game/designer/csv_util.h"

#include <gmock/gmock.h>

#include "game/designer/designer_sheets.h"

namespace {

using testing::ElementsAre;

std::vector<SubLevelConfigParse> Read(std::string_view text, std::vector<std::string>* warnings = nullptr) {
  return CsvUtil::LoadObjects<SubLevelConfigParse>(text, true, [warnings](std::string warning) {
    if (warnings) warnings->push_back(std::move(warning));
  });
}

TEST(CsvUtilTest, FieldsFollowTheSheetsRule) {
  struct Case {
    std::string_view line;
    std::vector<std::string> fields;
  };
  // A comma at the end adds no empty field, though one at the start or in the middle does. Quotes
  // enclose a field only when they open it; inside plain text they are kept. Doubled quotes stay
  // doubled, and text right after a closing quote becomes a field of its own, so "ab"c,d gives
  // three.
  const std::vector<Case> cases = {
      {"a,,b", {"a", "", "b"}},
      {",a", {"", "a"}},
      {"a,b,", {"a", "b"}},
      {R"("x, y",z)", {"x, y", "z"}},
      {R"("say ""hi""",z)", {R"(say ""hi"")", "z"}},
      {R"("",z)", {R"("")", "z"}},
      {R"("ab"c,d)", {"ab", "c", "d"}},
      {R"(a "b" c)", {R"(a "b" c)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvUtil::EnumerateCsvLine(c.line), c.fields) << c.line;
  // A field of two million characters would exhaust the stack of a splitter that recursed once per
  // character.
  EXPECT_EQ(CsvUtil::EnumerateCsvLine(std::string(2'000'000, 'x') + ",y").size(), 2u);
}

TEST(CsvUtilTest, TheHeaderMapsColumnsByNameAndSkipsNotes) {
  std::vector<std::string> warnings;
  // Header names match without regard to spaces or case, and the column starting with # is
  // ignored. The text mixes all three line endings: \r\n, \n and a lone \r.
  const auto rows = Read("Level, #note ,Map Data ID,unlockslot\r\n3,,M_12,,\n3\r4,x,M_1,2\n", &warnings);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Level, 3);
  EXPECT_EQ(rows[0].MapDataID, "M_12");
  EXPECT_EQ(rows[0].UnlockSlot, 0);
  EXPECT_EQ(rows[1].MapDataID, "");
  EXPECT_EQ(rows[2].UnlockSlot, 2);
  // The first warning is for the blank unlockslot of the first row, which reads as 0. The row
  // holding just 3 lacks three fields but warns twice, because the note column is not missed.
  EXPECT_THAT(warnings, ElementsAre("----> convert: ", "CsvUtil: error parsing line '3': not enough fields",
                                    "CsvUtil: error parsing line '3': not enough fields"));
}

TEST(CsvUtilTest, ACellThatDoesNotConvertNamesItsRowAndColumn) {
  // Rows are counted from 1 with the header included, so the second data row is row 3 and an empty
  // text fails at row 1. A blank cell is an error for a bool, unlike for a number, and 2.5 is no
  // valid enumeration number.
  for (const auto& [text, message] :
       std::vector<std::pair<std::string, std::string>>{{"Level,IsHard\n1,true\n2,,", "row 3, column IsHard"},
                                                        {"Level\n1\nten", "row 3, column Level"},
                                                        {"Level,RoadMapID\n1,Road_9", "row 2, column RoadMapID"},
                                                        {"Level,RoadMapID\n1,2.5", "row 2, column RoadMapID"},
                                                        {"", "row 1"}}) {
    try {
      Read(text);
      ADD_FAILURE() << text;
    } catch (const CsvError& error) {
      EXPECT_THAT(error.what(), testing::StartsWith(message)) << text;
    }
  }
}

// An enumeration reads by a value's name in any case or by its number, and a blank cell as 0: a passenger tab with a
// blank difficulty or a level sheet that numbers its road maps loads whole.
TEST(CsvUtilTest, EnumerationsReadByNameInAnyCaseOrByNumberAndABlankAsZero) {
  // The last row ends in a comma, which adds no field, so its road map is missing rather than
  // blank and keeps the value Road_Default. A truly blank cell is covered by the Difficulty column
  // below.
  const auto levels = Read("Level,RoadMapID\n1,2\n2,road_3\n3, Road_1 \n4,\n");
  ASSERT_EQ(levels.size(), 4u);
  EXPECT_EQ(levels[0].RoadMapID, RoadMapDefine::Road_2);
  EXPECT_EQ(levels[1].RoadMapID, RoadMapDefine::Road_3);
  EXPECT_EQ(levels[2].RoadMapID, RoadMapDefine::Road_1);
  EXPECT_EQ(levels[3].RoadMapID, RoadMapDefine::Road_Default);

  std::vector<std::string> warnings;
  const auto lines = CsvUtil::LoadObjects<GroupPassenger>(
      "LineID,Difficulty,Red\n1,,4\n2,HARD,6\n3,2,1\n", true,
      [&warnings](std::string warning) { warnings.push_back(std::move(warning)); });
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].Difficulty, LineDifficulty(0));
  EXPECT_EQ(lines[0].Red, 4);
  EXPECT_EQ(lines[1].Difficulty, LineDifficulty::Hard);
  EXPECT_EQ(lines[2].Difficulty, LineDifficulty(2));
  EXPECT_THAT(warnings, ElementsAre("----> convert: "));
}

// A sheet saved with a byte-order mark keeps its first column.
TEST(CsvUtilTest, AByteOrderMarkBeforeTheHeaderIsSkipped) {
  // The hex escape stops before the L, which is no hex digit. Left in place, the mark would become
  // part of the first column's name and Level would not be matched.
  const auto rows = Read("\xEF\xBB\xBFLevel,MapDataID\n7,M_7\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Level, 7);
  EXPECT_EQ(rows[0].MapDataID, "M_7");
}

TEST(DesignerSheetsTest, LevelRowsBuildRecordsInFileOrder) {
  // Only neighbouring rows of the same level share a record: 1, 1, 2, 1 gives three, and the last
  // row opens a second record for level 1. IsEnd is set on the last sub-level of each record.
  // Level 0 is refused.
  const auto table = DesignerSheets::BuildLevelTable(Read("Level,MapDataID\n1,a\n1,b\n2,c\n1,d"));
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0].SubLevelsConfig.size(), 2u);
  EXPECT_FALSE(table[0].SubLevelsConfig[0].IsEnd);
  EXPECT_TRUE(table[0].SubLevelsConfig[1].IsEnd);
  EXPECT_TRUE(table[1].SubLevelsConfig[0].IsEnd);
  EXPECT_EQ(table[2].Level, 1);
  EXPECT_EQ(table[1].name, "Level: 2");
  EXPECT_THROW(DesignerSheets::BuildLevelTable(Read("Level\n0")), CsvError);
}

TEST(DesignerSheetsTest, IdsCannotLeaveTheDataFolderAndAreEscapedInAddresses) {
  for (const char* bad : {"../prefs.db", "a/b", "", ".hidden", "x\\y", "a b"})
    EXPECT_FALSE(DesignerSheets::IsSafeFileName(bad)) << bad;
  EXPECT_TRUE(DesignerSheets::IsSafeFileName("M_12.txt"));
  // Slashes, spaces, & and = are percent-encoded, so an id stays one path part or one query value:
  // 1&x=2 cannot add a parameter x to the address.
  EXPECT_EQ(DesignerSheets::SheetLink("http://h", "a b/c", "1&x=2"),
            "http://h/spreadsheets/d/a%20b%2Fc/export?format=csv&id=a%20b%2Fc&gid=1%26x%3D2");
}

}  // namespace

namespace {

TEST(CsvUtilTest, WrittenSheetsReadBackAndKeyValueLinesFillOneRecord) {
  SubLevelConfigParse row;
  row.Level = 4;
  // The comma forces the writer to quote this field; unquoted, it would read back as two and shift
  // the columns after it.
  row.MapDataID = "M_4, the long one";
  row.IsHard = true;
  row.RoadMapID = RoadMapDefine::Road_2;
  // The second record holds only defaults and must still be written as a row, so two rows come
  // back.
  const std::string text = CsvUtil::SaveObjects(std::vector{row, SubLevelConfigParse{}});
  EXPECT_THAT(text, testing::StartsWith("Level,MapDataID,"));
  const auto rows = Read(text);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].MapDataID, "M_4, the long one");
  EXPECT_TRUE(rows[0].IsHard);
  EXPECT_EQ(rows[0].RoadMapID, RoadMapDefine::Road_2);

  std::vector<std::string> warnings;
  // Here each line is a key and a value instead of a row under a header. Keys match as loosely as
  // header names do, the # line is skipped silently, and a key without a value is skipped with a
  // warning.
  const auto one = CsvUtil::LoadObject<SubLevelConfigParse>(
      "# a note\nlevel,7\nMap Data ID,M_7\nalone\n", [&warnings](std::string w) { warnings.push_back(std::move(w)); });
  EXPECT_EQ(one.Level, 7);
  EXPECT_EQ(one.MapDataID, "M_7");
  EXPECT_THAT(warnings, ElementsAre("CsvUtil: ignoring line 'alone': not enough fields"));
  EXPECT_EQ(CsvUtil::SaveObject(one).substr(0, 8), "Level,7\n");
}

}  // namespace
