// Turns a tap on the board into a click: on a car, which the level and the jetpack hear of, or on another object that
// handles its own taps, such as a pickup slot. A collider tagged "BlockClick" anywhere along the ray vetoes the tap.
#pragma once

#include <vector>

#include "engine/physics/box_collider.h"
#include "framework/singleton.h"

class CarController;

// A tap target other than a car.
class IClickable {
 public:
  virtual ~IClickable() = default;
  virtual void OnClicked() = 0;
};

struct ClickOnObjectEventArgs {
  // Empty when the tapped box's parent holds no car.
  engine::Ref<CarController> ItemClicked;
};

class InputManager : public GFramework::SceneSingleton<InputManager, GFramework::WhenMissing::ReturnNothing> {
 public:
  static constexpr int kMaxHits = 40;

  void Start() override;
  void Update() override;

  // What a touch at that pixel would reach, looking only; the driver finds the cars that it can touch by this.
  struct Target {
    // A car's tap box was met: its car, empty when the box's parent holds none.
    bool carBox = false;
    engine::Ref<CarController> car;
    // Another object that handles its own taps.
    IClickable* clickable = nullptr;
  };
  Target Pick(engine::Vec2 point) const;

  // The tap that a touch at that pixel would make, as if it came down in this frame.
  void Tap(engine::Vec2 point);

  engine::Event<InputManager&, const ClickOnObjectEventArgs&> ClickOnObjectEvent;

  engine::Ray ray;
  std::vector<engine::RayHit> hits;

 private:
  // Casts the ray of a touch at that pixel, keeping it and its first hits; nothing is reached without the board's
  // camera.
  Target Reach(engine::Vec2 point, engine::Ray& cast, std::vector<engine::RayHit>& met) const;

  ClickOnObjectEventArgs clickOnObjectEventArgs;
};
