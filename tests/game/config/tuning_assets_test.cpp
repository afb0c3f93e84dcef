#include "game/config/tuning_assets.h"

#include "engine/ports/files.h"
#include "framework/storage/config_reader.h"
#include "support/world_test.h"

using TuningAssets = WorldTest;

TEST_F(TuningAssets, TheShippedColoursCoverEveryItemColour) {
  const auto colors = LoadConfig<ColorConfig>("colors");
  EXPECT_EQ(colors->GetColorByEnum(ItemColor::Red), Rgb(0xEE2435));
  EXPECT_EQ(colors->GetColorByEnum(ItemColor::Undefine), Color(1));
  const auto missing = R"({"listColorDefine": [{"colorEnum": "Red", "ColorCode": "#EE2435"}]})";
  EXPECT_THROW(ConfigReader::Parse(missing, "colors.json").As<ColorConfig>(), AssetError);
}

TEST_F(TuningAssets, ListsAnswerNothingPastTheirEnds) {
  const auto music = LoadConfig<BGMPlayListConfig>("music");
  EXPECT_EQ(music->GetSongName(0), "BGM_Level_1");
  EXPECT_EQ(music->GetSongName(3), "");
  EXPECT_EQ(RandomSoudConfig{}.GetRandomSongName(), "");
  const MaterialTextureConfig art{.ListCarTextureMaterial = {{CarType::Car_4_seat, {{ItemColor::Red, "red4"}}}},
                                  .CatMaterials = {{ItemColor::Blue, "blueCat"}}};
  EXPECT_EQ(art.GetCarTextureMaterial(CarType::Car_4_seat, ItemColor::Red), "red4");
  EXPECT_EQ(art.GetCarTextureMaterial(CarType::Car_6_seat, ItemColor::Red), "");
  EXPECT_EQ(art.GetRandomCatTextureMaterial(), "blueCat");
}

TEST(AnimClip, RemembersItsHashAndLength) {
  const auto clip = std::make_shared<Clip>(Clip{.name = "Jump", .length = 0.4f});
  const AnimClipSO jump(clip);
  EXPECT_EQ(jump.GetAnimHashCode(), StateHash("Jump"));
  EXPECT_FLOAT_EQ(jump.GetAnimDuration(), 0.4f);
  EXPECT_EQ(AnimClipSO().GetAnimHashCode(), 0);
}
