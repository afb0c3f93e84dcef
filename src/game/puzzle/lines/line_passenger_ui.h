// The sign at the head of the line that counts the cats left in the level.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "framework/prelude.h"

class LinePassengerUI : public Component {
 public:
  void Start() override;
  void OnPassengerLineChange(int count);

  int textAnim = 0;
  Ref<Label> passengerCount;
  Ref<Animator> animator;
};

void BuildLinePassengerUI(Object& sign);
