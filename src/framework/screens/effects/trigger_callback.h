// Reports the colliders that its object's collider overlaps, as seen along z.
#pragma once

#include <vector>

#include "engine/physics/box_collider.h"
#include "framework/prelude.h"

class TriggerCallback : public Component {
 public:
  void Update() override;

  engine::Event<BoxCollider&> onEnter;
  engine::Event<BoxCollider&> onStay;
  engine::Event<BoxCollider&> onExit;

 private:
  std::vector<Ref<BoxCollider>> touching_;
  std::vector<Ref<BoxCollider>> touchedBefore_;
};
