// The look-ups that make the board's objects: car templates by type and colour, cat templates by colour and kind,
// effect templates by name, the emoji that cats show, and the two small components of pooled effects and emoji
// bubbles.
#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "framework/prelude.h"
#include "game/constants/enums.h"

struct ItemDefineByColor {
  engine::Template itemTransform;
  ::ItemColor itemColor = ::ItemColor::Undefine;

  const engine::Template& ItemTransform() const { return itemTransform; }
  ::ItemColor ItemColor() const { return itemColor; }
};

struct CarAssetDefineByCorlor : ItemDefineByColor {};

struct CarAsset {
  ::CarType carType = ::CarType::Undefine;
  std::vector<CarAssetDefineByCorlor> lisCarDefine;

  ::CarType CarType() const { return carType; }
  // Null, and logged, for a colour without a define.
  const engine::Template* GetCarAssetByColor(ItemColor color) const;
};

// One cat template for one colour and kind.
struct PassengerAssetDefineByColor : ItemDefineByColor {
  CatType passengerType = CatType::Normal;

  CatType PassengerType() const { return passengerType; }
};

struct PassengerAsset {
  std::vector<PassengerAssetDefineByColor> listPassengerDefine;

  const std::vector<PassengerAssetDefineByColor>& ListPassengerDefine() const { return listPassengerDefine; }
};

// The templates of the board's objects: the cars, the cats, the garage and the jetpack.
struct ItemConfig {
  std::vector<CarAsset> ListCarAsset;
  ::PassengerAsset PassengerAsset;
  engine::Template GaragePrefab;
  engine::Template JetPackPrefab;

  // The template of the first asset of that type; a type without an asset is logged and takes the first asset.
  // Null when there is no asset, or the asset has no template of that colour.
  const engine::Template* GetCarAssetData(CarType type, ItemColor color) const;
  const ::PassengerAsset& GetPassengerAsset() const { return PassengerAsset; }
};

struct ItemAssetData {
  engine::Template itemTransform;
  const engine::Template& ItemTransform() const { return itemTransform; }
};

// What a renderer is painted with: the colour "_Color" and the art "_MainTex".
class PropertyBlockDefine {
 public:
  struct Block {
    engine::Color color{1};
    std::string texture;
    void ApplyTo(engine::MeshRenderer& renderer) const;
  };

  PropertyBlockDefine& CreatePropertyMaterial() {
    propertyBlock = {};
    return *this;
  }
  PropertyBlockDefine& WithColor(float r, float g, float b, float a) {
    propertyBlock.color = {r, g, b, a};
    return *this;
  }
  PropertyBlockDefine& WithTexture(std::string texture) {
    propertyBlock.texture = std::move(texture);
    return *this;
  }
  const Block& GetMaterialPropertyBlock() const { return propertyBlock; }

 private:
  Block propertyBlock;
};

// A car's paint for one type and colour.
class CarPropertyBlock {
 public:
  CarPropertyBlock(::CarType type, ItemColor color, std::string texture)
      : carType(type),
        carColor(color),
        propertyBlockDefine(PropertyBlockDefine().WithColor(1, 1, 1, 1).WithTexture(std::move(texture))) {}

  ::CarType CarType() const { return carType; }
  ItemColor CarColor() const { return carColor; }

 private:
  ::CarType carType;
  ItemColor carColor;
  PropertyBlockDefine propertyBlockDefine;
};

// Effects.

struct EffectAsset {
  std::string EffectName;
  engine::Template EffectAssetTrans;
};

struct EffectAssetConfig {
  std::vector<EffectAsset> effectAssets;

  const std::vector<EffectAsset>& EffectAssets() const { return effectAssets; }
  // Null, and logged, for a name that no row has; names are compared exactly.
  const engine::Template* GetEffectAssetByName(std::string_view name) const;
};

// A pooled effect hides itself and goes back to its pool this long after it is shown.
class AutoReturnToPool : public engine::Component {
 public:
  void OnEnable() override;
  void ReturnToPool();

  float Delay = 1;
};

// Emoji.

NAMED_ENUM(EmojiType, NegativeExpression = 1, HappyExpression)
NAMED_ENUM(EmojiName, Angry = 1, Cry, Happy, Hate, Laugh, Love, Sad, Smile)

struct EmojiAnimSO {
  EmojiName emojiName = EmojiName::Happy;
  std::string emojiSprite;

  const std::string& EmojiSprite() const { return emojiSprite; }
};

struct GroupEmoji {
  ::EmojiType emojiType = ::EmojiType::HappyExpression;
  std::vector<EmojiAnimSO> listEmoji;

  ::EmojiType EmojiType() const { return emojiType; }
  const EmojiAnimSO* GetRandomEmojiAnimS0() const;
};

struct EmojiConfig {
  std::vector<GroupEmoji> ListGroupEmoji;
  engine::Template emojiPrefab;

  const engine::Template& EmojiPrefab() const { return emojiPrefab; }
  // Null, and logged, when no group has that type.
  const EmojiAnimSO* GetGetRandomEmojiAnimS0(EmojiType type) const;
};

// The bubble over a cat's head. Its pop ends by returning it to the pool.
class EmojiController : public engine::Component {
 public:
  void Init(const EmojiAnimSO* emoji);
  void SetPosition(engine::Vec3 point) { GetObject().SetPosition(point); }
  void SetActive(bool flag) { engine::Component::SetActive(flag); }
  void AnimCallBack();

  engine::Ref<engine::Image> EmojiSpriteRenderer;
};
