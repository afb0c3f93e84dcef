/*
 * Shows the player's coin balance and follows it through the message bus while the component is
 * enabled. An update message leads to Refresh, which counts from the balance before the last gain
 * up to the present one, and a second message plays the particle burst. Whether a tap opens the
 * shop is settled on enabling, by the plus icon being visible.
 */
#include "game/puzzle/hud/coint_ui.h"

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/events/message_bus.h"
#include "framework/screens/gui_manager.h"
#include "game/player/user_data_service.h"

using namespace engine;

namespace {

constexpr float kCountDelay = 1.2f;
constexpr float kCountSeconds = 0.5f;

}  // namespace

void CointUI::OnEnable() {
  MessageBus::Subscribe(MessageBusType::UPDATE_TICKET, this, &CointUI::ReFreshConten);
  MessageBus::Subscribe(MessageBusType::PLAY_EFFECT_TICKET, this, &CointUI::PlayUpdateEffect);
  canClick = PlusIcon && PlusIcon->ActiveInHierarchy();
  if (effectButtonCtrl) effectButtonCtrl->SetActive(canClick);
  if (button) button->interactable = canClick;
  Refresh(false);
}

void CointUI::OnDisable() {
  MessageBus::Unsubscribe(MessageBusType::UPDATE_TICKET, {this, &CointUI::ReFreshConten});
  MessageBus::Unsubscribe(MessageBusType::PLAY_EFFECT_TICKET, {this, &CointUI::PlayUpdateEffect});
}

void CointUI::Refresh(bool isAnim) {
  const int coins = UserDataService::Instance()->Ticket_count();
  // Stops a count still running, which would otherwise write its older numbers over the new ones.
  countUp.Kill();
  if (!isAnim) {
    if (ItemCount) ItemCount->SetText(fmt::format("{}", coins));
    return;
  }
  // With 150 coins and a LastTicketAdd of 30, the label counts from 120 to 150.
  const int from = coins - UserDataService::Instance()->LastTicketAdd;
  Ref<Label> label = ItemCount;
  countUp = Tween()
                .Value(float(from), float(coins), kCountSeconds,
                       [label](float value) {
                         if (label) label->SetText(fmt::format("{}", int(value)));
                       })
                .Ease(Ease::Linear)
                .Delay(kCountDelay)
                .OnComplete([label, coins] {
                  // Writes the exact balance at the end, since the steps before it are floats cut
                  // down to whole numbers.
                  if (label) label->SetText(fmt::format("{}", coins));
                });
}

void CointUI::ReFreshConten([[maybe_unused]] const Message& message) {
  if (UserDataService::Instance()->IsInited()) Refresh(true);
}

void CointUI::PlayUpdateEffect([[maybe_unused]] const Message& message) {
  if (EffectUpdate) EffectUpdate->Play();
}

void CointUI::OnCoinBarClicked() {
  if (!canClick) return;
  GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_ShopScreenHandler, shopShowGroup);
}

Vec3 CointUI::GetIconPosition() const { return CoinIcon ? CoinIcon->Position() : Position(); }
