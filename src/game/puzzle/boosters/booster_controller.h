// The booster bar of the play HUD. It hands every button the way to ask the level for a use, keeps them in step with
// the stored counts, and draws the player's eye to them when the pickup slots run short.
#pragma once

#include <vector>

#include "game/puzzle/level/level_manager.h"

class BoosterUI;

class BoosterController : public engine::Component {
 public:
  using BoosterClickedEvent = engine::Action<ItemID, engine::Action<bool>>;
  // The level listens to this while it runs.
  using OnBoosterClickedEvent = ::OnBoosterClickedEvent;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void HandleBoosterClicked(ItemID booster, engine::Action<bool> callback);
  void ReFreshConten();
  void OneSpaceLeftAnim();

  std::vector<engine::Ref<BoosterUI>> boosters;
  // What the buttons stand on; it goes with them.
  engine::Ref<engine::Object> tray;
};
