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

class CointUI : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void Refresh(bool isAnim);
  void ReFreshConten(const Message& message);
  void PlayUpdateEffect(const Message& message);
  void OnCoinBarClicked();
  Vec3 GetIconPosition() const;

  Ref<Label> ItemCount;
  Ref<Animator> Anim;
  Ref<Object> PlusIcon;
  Ref<Object> CoinIcon;
  Ref<Object> effectButtonCtrl;
  Ref<Button> button;
  Ref<ParticleEffect> EffectUpdate;

 private:
  bool canClick = true;
  ShopScreen::Data shopShowGroup{.GroupNeedShow = ShopItemGroup::Coin};
  TweenHandle countUp;
};
