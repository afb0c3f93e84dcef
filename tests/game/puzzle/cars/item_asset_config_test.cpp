#include <set>

#include "game/constants/constants.h"
#include "game/puzzle/cars/car_templates.h"
#include "support/world_test.h"

namespace {

class ItemAssetConfigTest : public WorldTest {};

TEST_F(ItemAssetConfigTest, EveryCarTypeHasATemplateForEveryColourAndAMissingOneIsLogged) {
  ASSERT_EQ(CarAssets().size(), 3u);
  for (const CarAsset& asset : CarAssets()) {
    for (int color = int(ItemColor::Red); color <= int(ItemColor::Black); ++color) {
      EXPECT_TRUE(asset.GetCarAssetByColor(ItemColor(color))) << EnumName(asset.CarType());
    }
  }
  const CarAsset withoutBlack{CarType::Car_4_seat, {CarAssets()[0].lisCarDefine[0]}};
  EXPECT_FALSE(withoutBlack.GetCarAssetByColor(ItemColor::Black));
  EXPECT_EQ(log.back(), "Can not find car for this color: Black");
}

TEST_F(ItemAssetConfigTest, EffectsAreFoundByTheirExactName) {
  EXPECT_TRUE(Effects().GetEffectAssetByName("Effect_Hit_Smoke"));
  EXPECT_FALSE(Effects().GetEffectAssetByName("effect_hit_smoke"));
  EXPECT_EQ(log.back(), "---> can not find effect :effect_hit_smoke");
}

TEST_F(ItemAssetConfigTest, EmojiComeFromTheGroupOfTheirKind) {
  for (EmojiType type : {EmojiType::NegativeExpression, EmojiType::HappyExpression}) {
    std::set<EmojiName> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Emojis().GetGetRandomEmojiAnimS0(type)->emojiName);
    EXPECT_EQ(seen.size(), 4u);
  }
  EXPECT_FALSE(Emojis().GetGetRandomEmojiAnimS0(EmojiType(9)));
}

TEST_F(ItemAssetConfigTest, ABubbleKeepsItsPictureWhenGivenNothingAndGoesBackToItsPoolWhenItsPopEnds) {
  ObjectPool::Instance().Init();
  for (const auto& pool : EffectPools()) ObjectPool::Instance().InitializePool(pool);
  Object* object = ObjectPool::Instance().GetObjectFromPool(Contanst::PoolObjectName::Emoji);
  ASSERT_TRUE(object);
  auto& bubble = *object->Get<EmojiController>();
  const EmojiAnimSO love{EmojiName::Love, "board/emoji_love"};
  bubble.Init(&love);
  bubble.Init(nullptr);
  EXPECT_EQ(log.back(), "---> nulllllll");
  EXPECT_EQ(bubble.EmojiSpriteRenderer->Sprite(), "board/emoji_love");
  bubble.SetActive(true);
  Pass(1);
  EXPECT_TRUE(object->ActiveSelf());
  Pass(1);
  EXPECT_FALSE(object->ActiveSelf());

  Object* smoke = ObjectPool::Instance().GetObjectFromPool(EffectName::Effect_Hit_Smoke);
  ASSERT_TRUE(smoke);
  smoke->SetActive(true);
  Pass(1);
  EXPECT_FALSE(smoke->ActiveSelf());
}

}  // namespace
