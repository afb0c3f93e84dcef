/*
 * Checks that rewards and trail events have the pictures they need, and how shop sections and
 * reward rows place their items. Some tests load the real config tables and walk whole enums, so a
 * new enum value without a row fails here; others parse small tables written in place to pin down
 * look-up rules and errors.
 */
#include "engine/ports/files.h"
#include "engine/ui/canvas.h"
#include "framework/storage/config_reader.h"
#include "game/rewards/reward_icon_config.h"
#include "game/shop/group_item_loacation.h"
#include "game/trail/event_icon_config.h"
#include "game/trail/reward_alignment.h"
#include "support/world_test.h"

using namespace engine;

namespace {

using RewardIconTest = WorldTest;

TEST_F(RewardIconTest, EveryRewardHasAnIconAndEveryChestTwoHalves) {
  const auto icons = LoadConfig<RewardIconConfig>("reward_icons");
  for (RewardType type : GFramework::Utils::EnumToListInt<RewardType>()) {
    if (type == RewardType::None) continue;
    const RewardIconDefine* row = icons->GetIconDefine(type);
    ASSERT_TRUE(row) << EnumName(type);
    for (const char* half : {"_body", "_lid"}) {
      // The comparison works both ways: a chest needs both its body and its lid, and any other
      // reward must have neither file.
      EXPECT_EQ(Ports().files->HasAsset("art/" + row->IconSprite + half + ".svg"), IsChest(type)) << EnumName(type);
    }
  }
}

TEST_F(RewardIconTest, TheFirstRowOfAKindWinsAndAnUnlistedKindHasNone) {
  const char* table = R"({"lisRewardIconDefine": [{"RewardType": "Coin", "IconSprite": "icons/coin"},
                                                   {"RewardType": "Coin", "IconSprite": "icons/coins"}]})";
  const auto icons = ConfigReader::Parse(table, "icons.json").As<RewardIconConfig>();
  // Both rows are for Coin, so this tells the first from the later duplicate. A kind without a row
  // gives null, which callers must check before reading the icon.
  EXPECT_EQ(icons.GetIconDefine(RewardType::Coin)->IconSprite, "icons/coin");
  EXPECT_EQ(icons.GetIconDefine(RewardType::Sort), nullptr);

  const char* events =
      R"({"lisEventIconDefine": [{"EventType": "CatEvent", "EventColor": "Red", "IconSprite": "icons/cat"},
      {"EventType": "Car4SeatEvent", "EventColor": "Red", "IconSprite": "icons/car_4"}]})";
  const auto trail = ConfigReader::Parse(events, "events.json").As<EventIconConfig>();
  // Both rows are red and the cat row comes first, so matching by colour alone would return
  // icons/cat. The blue look-up below shows that the event type alone is not enough either.
  EXPECT_EQ(trail.GetIncondefine(RewardTrailEventType::Car4SeatEvent, ItemColor::Red)->IconSprite, "icons/car_4");
  EXPECT_EQ(trail.GetIncondefine(RewardTrailEventType::Car4SeatEvent, ItemColor::Blue), nullptr);
}

TEST_F(RewardIconTest, EveryKindAndColourOfTheTrailHasAnIcon) {
  const auto icons = LoadConfig<EventIconConfig>("event_icons");
  for (RewardTrailEventType kind : GFramework::Utils::EnumToListInt<RewardTrailEventType>()) {
    for (ItemColor color : GFramework::Utils::EnumToListInt<ItemColor>()) {
      // Undefine and Black need no trail icon; Black is the colour that special cats carry.
      if (color == ItemColor::Undefine || color == ItemColor::Black) continue;
      EXPECT_TRUE(icons->GetIncondefine(kind, color)) << EnumName(kind) << " " << EnumName(color);
    }
  }
}

TEST_F(RewardIconTest, AShopSectionScrollsToItsFirstItem) {
  GroupItemLoacation section(ShopItemGroup::Pack);
  EXPECT_EQ(section.GetFirstItemTran(), nullptr);
  Object& first = world.Create("First");
  // Order of adding decides, not order of creation: "First" exists earlier but is added later.
  // Adding it twice does not change the answer, and an empty section gives null.
  section.AddItemToList(world.Create("Second"));
  section.AddItemToList(first);
  section.AddItemToList(first);
  EXPECT_EQ(section.GetFirstItemTran()->name, "Second");
  EXPECT_EQ(section.ShopItemGroup(), ShopItemGroup::Pack);
}

TEST_F(RewardIconTest, ARowWithoutItsPictureIsRefused) {
  const char* table = R"({"lisRewardIconDefine": [{"RewardType": "Coin", "IconSprite": "icons/cion"}]})";
  // The misspelt icons/cion has no picture, so reading the table throws instead of leaving a
  // reward without its icon until it is shown.
  EXPECT_THROW(ConfigReader::Parse(table, "icons.json").As<RewardIconConfig>(), AssetError);
}

TEST_F(RewardIconTest, SlotsAddedInOneFrameAreAlreadyInPlace) {
  Object& canvas = world.Create("Canvas");
  canvas.Add<Canvas>();
  Object& row = AddRect(canvas, "Row", {0, 0}, {400, 100});
  row.Add<RowLayout>(LayoutOptions{.align = anchor::kLeft});
  auto& slots = row.Add<RewardAlignment>([](Object& slot) { RectTransform::Of(slot); });
  // No time passes between adding and reading, so AddChild itself must bring the layout up to
  // date. The row is 400 wide with its left edge at -200; slots 100 wide then have their centres
  // at -150 and -50.
  EXPECT_FLOAT_EQ(slots.AddChild().LocalPosition().x, -150);
  EXPECT_FLOAT_EQ(slots.AddChild().LocalPosition().x, -50);
}

}  // namespace
