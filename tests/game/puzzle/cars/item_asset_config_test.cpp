/*
 * Looks up cars, cats, effects and emoji in the game's own configuration and makes objects from
 * many of the results. Where a lookup fails, the tests mostly check the last log line along with
 * the result, so the wording of those messages is part of what is fixed here. Incomplete data is
 * tried on small configs built in place, which leaves the shared one as it was. The last test
 * follows a bubble and a puff of smoke out of the pool and back.
 */
#include "game/puzzle/cars/item_asset_config.h"

#include <set>

#include "game/config/game_config_manager.h"
#include "game/constants/constants.h"
#include "game/flow/game_service.h"
#include "game/puzzle/cars/car_body.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/lines/passenger_controller.h"
#include "support/world_test.h"

using namespace engine;

namespace {

class ItemAssetConfigTest : public WorldTest {
 protected:
  // Must stay above items, which is initialised from it: members are set up in the order of their
  // declaration.
  const GameConfigManager& config = *GameConfigManager::Instance();
  const ItemConfig& items = *config.ItemConfig;
};

TEST_F(ItemAssetConfigTest, EveryCarTypeHasATemplateForEveryColourAndAMissingOneIsLogged) {
  ASSERT_EQ(items.ListCarAsset.size(), 3u);
  for (CarType type : {CarType::Car_4_seat, CarType::Car_6_seat, CarType::Car_10_seat}) {
    // Steps through the enum by number, so Red has to stay the first colour and Black the last,
    // with no gap between them.
    for (int color = int(ItemColor::Red); color <= int(ItemColor::Black); ++color) {
      const Template* look = items.GetCarAssetData(type, ItemColor(color));
      ASSERT_TRUE(look && *look) << EnumName(type);
      Object& car = world.Instantiate("Car", *look);
      // Catches a template filed under the wrong type, because the seats of the finished car must
      // match the type asked for: ten for Car_10_seat.
      EXPECT_EQ(Ref(car.Get<CarController>())->slotInCarController->listSlotIncar.size(), std::size_t(SeatCount(type)));
    }
  }
  // Holds a single colour, which is not Black, so the lookup comes back empty and logs the colour
  // by name.
  const CarAsset withoutBlack{CarType::Car_4_seat, {items.ListCarAsset[0].lisCarDefine[0]}};
  EXPECT_FALSE(withoutBlack.GetCarAssetByColor(ItemColor::Black));
  EXPECT_EQ(log.back(), "Can not find car for this color: Black");
}

// A type that no asset holds is made from the first asset, the board keeping every car of the map.
TEST_F(ItemAssetConfigTest, ACarTypeThatTheConfigDoesNotHoldIsLoggedAndTakesTheFirstAsset) {
  const ItemConfig onlySmall{{items.ListCarAsset[0]}, {}, {}, {}};
  const Template* look = onlySmall.GetCarAssetData(CarType::Car_10_seat, ItemColor::Blue);
  EXPECT_EQ(log.back(), "---> can not find this car: Car_10_seat");
  ASSERT_TRUE(look);
  // The type is replaced but the colour is kept. Equal pointers show that the result is the first
  // asset's own Blue template and not a copy.
  EXPECT_EQ(look, onlySmall.ListCarAsset[0].GetCarAssetByColor(ItemColor::Blue));
  // Without any asset there is no first one to fall back on, so the result is empty.
  EXPECT_FALSE(ItemConfig{}.GetCarAssetData(CarType::Car_4_seat, ItemColor::Red));
}

TEST_F(ItemAssetConfigTest, TheCatsAreOneTemplateForEachColourAndEachSpecialCat) {
  std::vector<std::pair<ItemColor, CatType>> kinds;
  for (const auto& define : items.GetPassengerAsset().ListPassengerDefine()) {
    // The order is kept because the checks below pin entries by position: the first, the ninth and
    // the last of twelve.
    kinds.emplace_back(define.ItemColor(), define.PassengerType());
    ASSERT_TRUE(define.ItemTransform());
    EXPECT_TRUE(world.Instantiate("Cat", define.ItemTransform()).Get<PassengerController>());
  }
  ASSERT_EQ(kinds.size(), 12u);
  EXPECT_EQ(kinds.front(), std::pair(ItemColor::Red, CatType::Normal));
  EXPECT_EQ(kinds[8], std::pair(ItemColor::Yellow, CatType::Normal));
  EXPECT_EQ(kinds.back(), std::pair(ItemColor::Black, CatType::MuscleCat));
  EXPECT_TRUE(items.GaragePrefab && items.JetPackPrefab);
}

TEST_F(ItemAssetConfigTest, EffectsAreFoundByTheirExactName) {
  EXPECT_TRUE(config.EffectAssetConfig->GetEffectAssetByName("Effect_Hit_Smoke"));
  // Differs from the name above in case alone, and that is enough to miss.
  EXPECT_FALSE(config.EffectAssetConfig->GetEffectAssetByName("effect_hit_smoke"));
  EXPECT_EQ(log.back(), "---> can not find effect :effect_hit_smoke");
}

TEST_F(ItemAssetConfigTest, EmojiComeFromTheGroupOfTheirKind) {
  for (EmojiType type : {EmojiType::NegativeExpression, EmojiType::HappyExpression}) {
    std::set<EmojiName> seen;
    // The pick is random and the set drops repeats. If the four names are equally likely, the
    // chance that 200 draws miss one is about 4 times 0.75 to the power of 200, so a failure here
    // is not bad luck.
    for (int i = 0; i < 200; ++i) seen.insert(config.EmojiConfig->GetGetRandomEmojiAnimS0(type)->emojiName);
    EXPECT_EQ(seen.size(), 4u);
  }
  // Has just the first group, which is not the happy one, so the second kind finds nothing to draw
  // from.
  const EmojiConfig onlyCross{{config.EmojiConfig->ListGroupEmoji[0]}, {}};
  EXPECT_FALSE(onlyCross.GetGetRandomEmojiAnimS0(EmojiType::HappyExpression));
  EXPECT_EQ(log.back(), "---> can not find this group with type: HappyExpression");
}

TEST_F(ItemAssetConfigTest, ABubbleKeepsItsPictureWhenGivenNothingAndGoesBackToItsPoolWhenItsPopEnds) {
  // The pools must be set up before an object can be taken from them by name.
  ObjectPool::Instance().Init();
  for (const auto& pool : LevelPools()) ObjectPool::Instance().InitializePool(pool);
  Object* object = ObjectPool::Instance().GetObjectFromPool(Contanst::PoolObjectName::Emoji);
  ASSERT_TRUE(object);
  auto& bubble = *Ref(object->Get<EmojiController>());
  const EmojiAnimSO love{EmojiName::Love, "board/emoji_love"};
  bubble.Init(&love);
  bubble.Init(nullptr);
  EXPECT_EQ(log.back(), "---> nulllllll");
  EXPECT_EQ(bubble.EmojiSpriteRenderer->Sprite(), "board/emoji_love");
  // The bubble gets its picture first and is then switched on. It is still up after one second and
  // gone after two; an inactive object is how its return shows here.
  bubble.SetActive(true);
  Pass(1);
  EXPECT_TRUE(object->ActiveSelf());
  Pass(1);
  EXPECT_FALSE(object->ActiveSelf());

  Object* smoke = ObjectPool::Instance().GetObjectFromPool(EffectName::Effect_Hit_Smoke);
  ASSERT_TRUE(smoke);
  // The smoke is shorter: it is gone within one second.
  smoke->SetActive(true);
  Pass(1);
  EXPECT_FALSE(smoke->ActiveSelf());
}

}  // namespace
