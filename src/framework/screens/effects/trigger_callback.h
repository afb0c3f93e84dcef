// Reports the colliders that its object's collider overlaps, as seen along z.
#pragma once

#include <vector>

#include "engine/physics/box_collider.h"
#include "framework/prelude.h"

class TriggerCallback : public engine::Component {
 public:
  void Update() override;

  engine::Event<engine::BoxCollider&> onEnter;
  engine::Event<engine::BoxCollider&> onStay;
  engine::Event<engine::BoxCollider&> onExit;

 private:
  std::vector<engine::Ref<engine::BoxCollider>> touching_;
  std::vector<engine::Ref<engine::BoxCollider>> touchedBefore_;
};
