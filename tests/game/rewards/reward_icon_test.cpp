#include "engine/ports/files.h"
#include "engine/ui/canvas.h"
#include "framework/storage/config_reader.h"
#include "game/rewards/reward_icon_config.h"
#include "game/trail/reward_alignment.h"
#include "support/world_test.h"

namespace {

using RewardIconTest = WorldTest;

TEST_F(RewardIconTest, EveryRewardHasAnIconAndEveryChestTwoHalves) {
  const auto icons = LoadConfig<RewardIconConfig>("reward_icons");
  for (RewardType type : GFramework::Utils::EnumToListInt<RewardType>()) {
    if (type == RewardType::None) continue;
    const RewardIconDefine* row = icons->GetIconDefine(type);
    ASSERT_TRUE(row) << EnumName(type);
    for (const char* half : {"_body", "_lid"}) {
      EXPECT_EQ(Ports().files->HasAsset("art/" + row->IconSprite + half + ".svg"), IsChest(type)) << EnumName(type);
    }
  }
}

TEST_F(RewardIconTest, ARowWithoutItsPictureIsRefused) {
  const char* table = R"({"lisRewardIconDefine": [{"RewardType": "Coin", "IconSprite": "icons/cion"}]})";
  EXPECT_THROW(ConfigReader::Parse(table, "icons.json").As<RewardIconConfig>(), AssetError);
}

TEST_F(RewardIconTest, SlotsAddedInOneFrameAreAlreadyInPlace) {
  Object& canvas = world.Create("Canvas");
  canvas.Add<Canvas>();
  Object& row = AddRect(canvas, "Row", {0, 0}, {400, 100});
  row.Add<RowLayout>(LayoutOptions{.align = anchor::kLeft});
  auto& slots = row.Add<RewardAlignment>([](Object& slot) { RectTransform::Of(slot); });
  EXPECT_FLOAT_EQ(slots.AddChild().LocalPosition().x, -150);
  EXPECT_FLOAT_EQ(slots.AddChild().LocalPosition().x, -50);
}

}  // namespace
