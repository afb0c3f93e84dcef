/*
 * Plays the reward effects of the HUD, set off by event assets, by level events or by a direct
 * call. Coins and booster icons fly as tween sequences whose completion hides them, plays the
 * sound and tells the rest of the HUD through the message bus. Coin images are kept in a list and
 * used again, with their active flag marking which are in flight. The piggy instead picks an
 * animation from the band that the level's coin count falls into.
 */
#include "game/puzzle/hud/reward_anims.h"

#include "engine/animation/animator.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio/audio_controller.h"
#include "framework/events/message_bus.h"
#include "framework/utils/utils.h"
#include "game/constants/constants.h"
#include "game/constants/sound_name.h"
#include "game/puzzle/cars/car_body.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/hud/gameplay_announcement.h"
#include "game/puzzle/level/level_manager.h"

using namespace engine;

void CoinUIAnim::Start() { claimCoinAnimEvent.AddListener(this, &CoinUIAnim::ClaimCoinAnim); }

void CoinUIAnim::OnDestroy() { claimCoinAnimEvent.RemoveListener({this, &CoinUIAnim::ClaimCoinAnim}); }

void CoinUIAnim::ClaimCoinAnim(Object* from, Object* target, Callback firstCoin, Callback finish) {
  // With no start or target there is no flight, but finish still runs so a caller waiting for it
  // can go on; firstCoin is not called.
  if (!from || !target) {
    finish();
    return;
  }
  StartRoutine(IClaimCoinAnim(from->Position(), *target, std::move(firstCoin), std::move(finish)));
}

// Hands out an inactive coin, or adds one to the list when all are flying. The coin comes back
// inactive, so the caller must activate it before asking again, or it would get the same one
// twice.
Object& CoinUIAnim::TakeCoin() {
  for (const Ref<Object>& coin : listCointUI) {
    if (coin && !coin->ActiveSelf()) return *coin;
  }
  Object& coin = GetObject().AddChild("Coin", coinTemplate);
  coin.SetActive(false);
  listCointUI.push_back(coin);
  return coin;
}

// Each coin flies for 1.15 s (0.2 out, 0.2 growing, 0.25 hanging, 0.5 to the target) and they
// start 0.05 s apart. With 15 coins the first lands at about 1.15 s, the last at about 1.85 s, and
// finish follows 0.25 s later.
Routine CoinUIAnim::IClaimCoinAnim(Vec3 from, Ref<Object> target, Callback firstCoin, Callback finish) {
  const std::vector<Vec2> burst = GFramework::Utils::GeneratePositionsAroundCenter({from.x, from.y}, 1, kCoins);
  // Shared with the coins' callbacks, which may come after this routine has been stopped.
  const auto arrived = std::make_shared<int>(0);
  for (int i = 0; i < kCoins; ++i) {
    Object& coin = TakeCoin();
    coin.SetPosition(from);
    coin.SetLocalScale(0.7f);
    coin.SetActive(true);
    const Vec3 point{burst[i], from.z};
    // Read anew for each coin, so later coins follow a target that moves; if it has gone they
    // return to the start.
    const Vec3 end = target ? target->Position() : from;
    Ref<Object> flying = coin;
    Tween(coin)
        .Sequence()
        .Append(Tween(coin).Move(point, 0.2f))
        .Append(Tween(coin).Scale(1, 0.2f))
        .AppendInterval(0.25f)
        .Append(Tween(coin).Move(end, 0.5f).Ease(Ease::InBack))
        .OnComplete([arrived, flying, firstCoin] {
          if (++*arrived == 1) {
            firstCoin();
            MessageBus::Annouce(MessageBusType::PLAY_EFFECT_TICKET);
          }
          // 15 / 2 is 7 in whole numbers, so the sound plays once, with the seventh arrival.
          if (*arrived == kCoins / 2) AudioController::PlaySFX(SoundName::coin_collect);
          if (flying) flying->SetActive(false);
        });
    co_await Seconds(0.05f);
  }
  while (*arrived < kCoins) co_await NextFrame();
  co_await Seconds(0.25f);
  finish();
}

void BoosterUIAnim::Start() {
  if (ListensToEvent()) claimBoosterAnimEvent.AddListener(this, &BoosterUIAnim::Anim);
}

void BoosterUIAnim::OnDestroy() { claimBoosterAnimEvent.RemoveListener({this, &BoosterUIAnim::Anim}); }

// Null for an item that has no button here; Anim then sends the icon to the world origin.
Object* BoosterUIAnim::GetTargetTrans() const {
  switch (currentBooster) {
    case ItemID::SORT:
      return SortOriginPos.Get();
    case ItemID::SHUFFLE:
      return ShuffleOriginPos.Get();
    case ItemID::JETPACK:
      return JetpackOriginPos.Get();
    default:
      return nullptr;
  }
}

// The icon grows to twice its size in 0.5 s, then the root flies for 1 s while the icon shrinks to
// 1, so OnArrived comes after about 1.5 s. currentBooster has to be set first, because both the
// target and the arrival text are taken from it.
void BoosterUIAnim::Anim(ItemID booster, int total) {
  currentBooster = booster;
  if (!Icon || !Root) return;
  Icon->SetSprite(boosterUIConfig.GetBoosterIcon(booster));
  Root->SetPosition(Vec3(0));
  Object& icon = Icon->GetObject();
  icon.SetLocalScale(0);
  icon.SetActive(true);
  if (UpdateEffect) UpdateEffect->SetActive(false);
  const Object* target = GetTargetTrans();
  const Vec3 end = target ? target->Position() : Vec3(0);
  Tween(icon)
      .Sequence()
      .Append(Tween(icon).Scale(2, 0.5f).Ease(Ease::OutBack))
      .Append(Tween(*Root).Move(end, 1).Ease(Ease::InBack))
      .Join(Tween(icon).Scale(1, 1).Ease(Ease::InBack))
      .OnComplete([this, total] { OnArrived(total); });
}

void BoosterUIAnim::OnArrived(int total) {
  MessageBus::Annouce(MessageBusType::UPDATE_BOOSTER);
  if (GameplayAnnouncement* line = GameplayAnnouncement::Instance()) {
    line->Annouce(fmt::format("+{} {}", total, EnumName(currentBooster)));
  }
  AudioController::PlaySFX(SoundName::collectItem);
  if (Icon) Icon->GetObject().SetActive(false);
  if (UpdateEffect) UpdateEffect->SetActive(true);
}

// Hides the base method rather than overriding it: a call through a BoosterUIAnim reference would
// skip the count label.
void CollectBoosterUIAnimLuckyCat::Anim(ItemID booster, int total) {
  if (BoosterCountTxt) BoosterCountTxt->SetText(fmt::format("x{}", total));
  BoosterUIAnim::Anim(booster, total);
}

// Does what the base does on arrival, but without the announcement line.
void CollectBoosterUIAnimLuckyCat::OnArrived([[maybe_unused]] int total) {
  MessageBus::Annouce(MessageBusType::UPDATE_BOOSTER);
  AudioController::PlaySFX(SoundName::collectItem);
  if (Icon) Icon->GetObject().SetActive(false);
  if (UpdateEffect) UpdateEffect->SetActive(true);
}

void EffectCoinCar::Start() {
  if (LevelManager* level = LevelManager::Instance()) {
    level->OnCarMoveOutPickUpSlot.Add({this, [this](CarController& car) { OnCarMoveOutPickUpSlot(car); }});
  }
}

void EffectCoinCar::OnCarMoveOutPickUpSlot(CarController& car) {
  if (car.Data().CarColor() == ItemColor::Black) return;
  for (const Ref<SlotInCar>& seat : car.GetListSlotInCar()) {
    Object* coin = seat ? ObjectPool::Instance().GetObjectFromPool(EffectName::Effect_Coin) : nullptr;
    if (!coin) continue;
    coin->SetPosition(seat->GetWorldPosition());
    coin->SetActive(true);
  }
}

// Keeps pointers into coinLevelDefines, so the list must not be changed after this. The last entry
// must be the highest band, as its MaxCoin is taken as the overall limit.
void PiggyUIAnim::Start() {
  if (coinLevelDefines.empty()) return;
  maxCoinLevelDefine = &coinLevelDefines.back();
  max = maxCoinLevelDefine->MaxCoin;
  currentCoin = 0;
  if (LevelManager* level = LevelManager::Instance()) level->AddLevelUpdateCoinObserver(this);
}

// Entering a band plays its first clip, staying in it the second. With bands 0-10 and 11-20, the
// counts 5, 8, 12 choose first, second, first; 25 is over the limit and takes the last band's
// second clip. A count that fits no band falls back to the last one.
void PiggyUIAnim::OnLevelUpdateCoin(int coins) {
  if (!maxCoinLevelDefine) return;
  currentCoin = coins;
  ClipPtr clip;
  if (coins > max) {
    clip = maxCoinLevelDefine->coinLevelAnim_2;
  } else {
    const CoinLevelDefine* band = maxCoinLevelDefine;
    for (const CoinLevelDefine& define : coinLevelDefines) {
      if (define.MinCoin <= coins && coins <= define.MaxCoin) {
        band = &define;
        break;
      }
    }
    if (band == currentCoinLevelDefine) {
      clip = band->coinLevelAnim_2;
    } else {
      preCoinLevelDefine = currentCoinLevelDefine;
      currentCoinLevelDefine = band;
      clip = band->coinLevelAnim_1;
    }
  }
  // A new count cancels the clip still waiting, so counts in quick succession do not queue up
  // animations.
  delayed.Stop();
  Ref<Animator> animator = CoinApearAnimator;
  delayed = After(kDelay, [animator, clip] {
    if (!animator || !clip) return;
    animator->Rebind();
    animator->Play(clip->name);
  });
}
