// The sign at the head of the line that counts the cats left in the level.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "framework/prelude.h"

class LinePassengerUI : public engine::Component {
 public:
  void Start() override;
  void OnPassengerLineChange(int count);

  int textAnim = 0;
  engine::Ref<engine::Label> passengerCount;
  engine::Ref<engine::Animator> animator;
};

void BuildLinePassengerUI(engine::Object& sign);
// A mat on the pavement under the head's place, its chevron toward the bays, so that the next cat to board is plain.
void BuildHeadMark(engine::Object& place);

// A group of animators that show and hide together, as the play HUD's panels do.
class UIAnimControl : public engine::Component {
 public:
  // Every animator starts its clip from the rest pose.
  void Show() { PlayAll(ShowAnim); }
  void Hide() { PlayAll(HideAnim); }
  // Gives the animator both clips, which must be set by then, and adds it to the group.
  void AddAnimator(engine::Animator& animator);

  engine::ClipPtr ShowAnim;
  engine::ClipPtr HideAnim;
  std::vector<engine::Ref<engine::Animator>> listAnimControl;

 private:
  void PlayAll(const engine::ClipPtr& clip);
};
