/*
 * Looks up templates and emoji by type, colour or name, and handles pooled objects that go back
 * after use. A failed lookup gives null, except that an unknown car type falls back to the first
 * asset. The pointers lead into the config's own lists and hold only while those stay unchanged.
 */
#include "game/puzzle/cars/item_asset_config.h"

#include <algorithm>

#include "engine/scene/object_pool.h"

using namespace engine;

const Template* CarAsset::GetCarAssetByColor(ItemColor color) const {
  for (const auto& define : lisCarDefine) {
    if (define.ItemColor() == color) return &define.ItemTransform();
  }
  Log("Can not find car for this color: {}", EnumName(color));
  return nullptr;
}

const Template* ItemConfig::GetCarAssetData(CarType type, ItemColor color) const {
  if (ListCarAsset.empty()) return nullptr;
  const auto asset = std::ranges::find(ListCarAsset, type, &CarAsset::carType);
  if (asset != ListCarAsset.end()) return asset->GetCarAssetByColor(color);
  Log("---> can not find this car: {}", EnumName(type));
  // Same colour, other model; still null when the first asset lacks that colour.
  return ListCarAsset.front().GetCarAssetByColor(color);
}

void PropertyBlockDefine::Block::ApplyTo(MeshRenderer& renderer) const {
  renderer.tint = color;
  renderer.texture = texture;
}

const Template* EffectAssetConfig::GetEffectAssetByName(std::string_view name) const {
  for (const auto& row : effectAssets) {
    if (row.EffectName == name) return &row.EffectAssetTrans;
  }
  Log("---> can not find effect :{}", name);
  return nullptr;
}

void AutoReturnToPool::OnEnable() {
  // Started on enabling, so a reused object gets a fresh delay each time.
  After(Delay, [this] { ReturnToPool(); });
}

void AutoReturnToPool::ReturnToPool() { ObjectPool::Instance().Return(GetObject()); }

const EmojiAnimSO* GroupEmoji::GetRandomEmojiAnimS0() const {
  // An empty group has no index to draw.
  if (listEmoji.empty()) return nullptr;
  return &listEmoji[Random::Looks().Range(0, int(listEmoji.size()))];
}

const EmojiAnimSO* EmojiConfig::GetGetRandomEmojiAnimS0(EmojiType type) const {
  for (const auto& group : ListGroupEmoji) {
    if (group.EmojiType() == type) return group.GetRandomEmojiAnimS0();
  }
  Log("---> can not find this group with type: {}", EnumName(type));
  return nullptr;
}

void EmojiController::Init(const EmojiAnimSO* emoji) {
  // The bubble keeps the face it had before.
  if (!emoji) {
    Log("---> nulllllll");
    return;
  }
  if (EmojiSpriteRenderer) EmojiSpriteRenderer->SetSprite(emoji->EmojiSprite());
}
void EmojiController::AnimCallBack() {
  ObjectPool::Instance().Return(GetObject());
  // Parked far off, so whoever reuses the bubble must place it again.
  GetObject().SetPosition(Vec3(5000));
}
