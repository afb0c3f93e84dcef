/*
 * Checks the small lookup tables for colours, music, car and cat art and animation clips. The
 * colours and the music are loaded from the shipped configs, while the art tables and the clip are
 * built in memory so that their gaps are known. The common thread is what a lookup answers when it
 * finds nothing: a fallback or an empty value, whereas a colour table with gaps is refused at
 * parsing.
 */
#include "game/config/tuning_assets.h"

#include <set>

#include "engine/ports/files.h"
#include "framework/storage/config_reader.h"
#include "support/world_test.h"

using namespace engine;

using TuningAssets = WorldTest;

TEST_F(TuningAssets, TheShippedColoursCoverEveryItemColour) {
  const auto colors = LoadConfig<ColorConfig>("colors");
  EXPECT_EQ(colors->GetColorByEnum(ItemColor::Red), Rgb(0xEE2435));
  EXPECT_EQ(colors->GetColorByEnum(ItemColor::Undefine), Color(1));
  // Defines red alone. The other item colours are missing, and parsing throws instead of leaving
  // the gap to a later lookup.
  const auto missing = R"({"listColorDefine": [{"colorEnum": "Red", "ColorCode": "#EE2435"}]})";
  EXPECT_THROW(ConfigReader::Parse(missing, "colors.json").As<ColorConfig>(), AssetError);
}

TEST_F(TuningAssets, ListsAnswerNothingPastTheirEnds) {
  const auto music = LoadConfig<BGMPlayListConfig>("music");
  EXPECT_EQ(music->GetSongName(0), "BGM_Level_1");
  EXPECT_EQ(music->GetSongName(3), "");
  EXPECT_EQ(RandomSoudConfig{}.GetRandomSongName(), "");
}

// A colour that a table of art lacks takes the table's first row, and says so; an empty table answers nothing.
TEST_F(TuningAssets, ArtIsLookedUpByColourAndAMissingColourTakesTheFirstRow) {
  MaterialTextureConfig art;
  CarMaterials small;
  small.carType = CarType::Car_4_seat;
  small.ListTextureMaterial = {{ItemColor::Red, "red4"}, {ItemColor::Blue, "blue4"}};
  art.ListCarTextureMaterial = {small};
  art.CatMaterials.ListTextureMaterial = {{ItemColor::Blue, "blueCat"}, {ItemColor::Green, "greenCat"}};

  EXPECT_EQ(art.GetCarTextureMaterial(CarType::Car_4_seat, ItemColor::Blue), "blue4");
  EXPECT_EQ(art.GetCatTextureMaterial(ItemColor::Green), "greenCat");
  // Exact matches must not log anything; otherwise the messages checked below could be left over
  // from these calls.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(art.GetCarTextureMaterial(CarType::Car_4_seat, ItemColor::Pink), "red4");
  EXPECT_EQ(log.back(), "[Error] Can not find material for color :Pink");
  EXPECT_EQ(art.GetCatTextureMaterial(ItemColor::Red), "blueCat");
  EXPECT_EQ(log.back(), "[Error] Can not find material for color :Red");
  // The first-row fallback covers a missing colour, not a missing car type: without a table for
  // six-seaters there is no row to take.
  EXPECT_EQ(art.GetCarTextureMaterial(CarType::Car_6_seat, ItemColor::Red), "");
  EXPECT_EQ(CatMaterials{}.GetTextureByColor(ItemColor::Red), "");

  std::set<std::string> drawn;
  // With two textures drawn evenly, the chance that 100 draws miss one is about 2 in 2 to the
  // power of 100, so the test does not fail by bad luck.
  for (int i = 0; i < 100; ++i) drawn.insert(art.GetRandomCatTextureMaterial());
  EXPECT_EQ(drawn, (std::set<std::string>{"blueCat", "greenCat"}));
  EXPECT_EQ(CatMaterials{}.GetRandomTextureByColor(), "");
}

TEST(AnimClip, RemembersItsHashAndLength) {
  const auto clip = std::make_shared<Clip>(Clip{.name = "Jump", .length = 0.4f});
  const AnimClipSO jump(clip);
  EXPECT_EQ(jump.GetAnimHashCode(), StateHash("Jump"));
  EXPECT_FLOAT_EQ(jump.GetAnimDuration(), 0.4f);
  EXPECT_EQ(AnimClipSO().GetAnimHashCode(), 0);
}
