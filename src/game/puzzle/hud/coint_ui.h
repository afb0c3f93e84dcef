// The purse of the play HUD: it counts up to each new balance and opens the shop's coins when tapped.
#pragma once

#include "framework/prelude.h"
#include "game/shop/shop_screen.h"

namespace engine {
class Animator;
class Button;
class Label;
class ParticleEffect;
}  // namespace engine

struct Message;

class CointUI : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void Refresh(bool isAnim);
  void ReFreshConten(const Message& message);
  void PlayUpdateEffect(const Message& message);
  void OnCoinBarClicked();
  engine::Vec3 GetIconPosition() const;

  engine::Ref<engine::Label> ItemCount;
  engine::Ref<engine::Animator> Anim;
  engine::Ref<engine::Object> PlusIcon;
  engine::Ref<engine::Object> CoinIcon;
  engine::Ref<engine::Object> effectButtonCtrl;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::ParticleEffect> EffectUpdate;

 private:
  bool canClick = true;
  ShopScreen::Data shopShowGroup{.GroupNeedShow = ShopItemGroup::Coin};
  engine::TweenHandle countUp;
};
