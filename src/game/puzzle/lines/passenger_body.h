// How a cat looks: its colour, its run and idle clips, and the way it turns.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "framework/prelude.h"
#include "game/constants/enums.h"
#include "game/puzzle/cars/item_asset_config.h"

class LinePassenger;
class PassengerController;

// Clips, by state hash.
struct PassengerAnimConfig {
  int GetRunAim() const { return RunAnim; }
  int GetRandomAnim() const { return ListAnim[engine::Random::Looks().Range(0, int(ListAnim.size()))]; }

  int RunAnim = 0;
  std::vector<int> ListAnim;
};

class PassengerBody : public engine::Component {
 public:
  void Awake() override;
  void LateUpdate() override;

  // On its feet, in its own colour, painted with the line's paint.
  void Init(LinePassenger& line);
  void Sit();
  void ReturnToPool();
  void PlayRunAnim();
  // A bubble over the cat, drawn from those of that type.
  void PlayEmoji(EmojiType type);
  // A random colour is a step of the sort's flicker.
  void ChangeBodyColor(bool random);

  engine::Ref<PassengerController> passenger;
  engine::Ref<LinePassenger> linePassenger;
  engine::Ref<engine::Animator> passengerAnim;
  engine::Ref<engine::MeshRenderer> bodyRanderer;
  PassengerAnimConfig passengerAnimConfig;
  engine::MeshPtr standingMesh;
  engine::MeshPtr seatedMesh;

 private:
  static constexpr float transitionTime = 0.15f;

  void OnPassengerStateChange(PassengerState state);
  void PlayIdle();
  void Turn();

  bool isInited = false;
  float timer = 0;
  // Of the present idle clip.
  float duration = 0;
  // Degrees away from facing the camera.
  float turn_ = 0;
};
