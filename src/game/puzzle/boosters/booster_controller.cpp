/*
 * Links the booster buttons to the level. Clicks go out through one static event together with the
 * button's callback, while count updates and the one-space warning come in and are passed on to
 * the buttons.
 */
#include "game/puzzle/boosters/booster_controller.h"

#include "framework/events/message_bus.h"
#include "game/puzzle/boosters/booster_ui.h"

using namespace engine;

void BoosterController::Awake() {
  for (const Ref<BoosterUI>& button : boosters) {
    if (button) button->AddListener({this, &BoosterController::HandleBoosterClicked});
  }
}

void BoosterController::Start() {
  if (LevelManager* level = LevelManager::Instance())
    level->OneSpaceLeftEvent.Add(this, &BoosterController::OneSpaceLeftAnim);
}

void BoosterController::OnEnable() {
  MessageBus::Subscribe(MessageBusType::UPDATE_BOOSTER, this, &BoosterController::ReFreshConten);
}

void BoosterController::OnDisable() {
  MessageBus::Unsubscribe(MessageBusType::UPDATE_BOOSTER, {this, &BoosterController::ReFreshConten});
}

void BoosterController::HandleBoosterClicked(ItemID booster, Action<bool> callback) {
  // The callback travels with the event, so whoever handles the booster reports the result
  // straight to the button.
  OnBoosterClickedEvent::RaiseEvent(booster, std::move(callback));
}

void BoosterController::ReFreshConten() {
  bool anyShown = false;
  for (const Ref<BoosterUI>& button : boosters) {
    if (!button) continue;
    button->Refresh();
    // Read after Refresh, so that the tray follows the state the refresh leaves; with no button
    // shown it goes too.
    anyShown = anyShown || button->GetObject().ActiveSelf();
  }
  if (tray) tray->SetActive(anyShown);
}

void BoosterController::OneSpaceLeftAnim() {
  for (const Ref<BoosterUI>& button : boosters) {
    if (button) button->AnimAnnounce();
  }
}
