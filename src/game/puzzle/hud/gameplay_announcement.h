// The short line over the board that tells the player what just happened: "One space left!", a locked booster.
#pragma once

#include "engine/animation/clip.h"
#include "framework/singleton.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

class GameplayAnnouncement : public GFramework::FoundSingleton<GameplayAnnouncement> {
 public:
  void Annouce(const std::string& text);

  engine::Ref<engine::Label> Mess;
  engine::Ref<engine::Animator> Anim;
  engine::ClipPtr AnnounApear;
};
