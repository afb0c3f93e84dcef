// A belt across the lot. Each of its cars rides a carrier from the start end to the far end and starts over, until
// the player taps it off; an empty carrier leaves at the far end, and the belt finishes once all are empty.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "framework/prelude.h"
#include "game/config/map_data.h"
#include "game/puzzle/level/level_state.h"

namespace GFramework {
class ConfigReader;
}

class CarController;
class MapCreator;

NAMED_ENUM(ConveyorDefine, Default, Specical)

struct ConveyorDataConfig {
  // Negative runs the carriers toward the far end.
  float MovingSpeed = -1;
  // Seconds between starts are |Spacing / MovingSpeed|.
  float Spacing = 2;
  // Carriers already on the belt when the level starts.
  int NumberSlotSetup = 5;

  void Read(const GFramework::ConfigReader& in);
};

struct ConveyorPrefabData {
  ConveyorDefine ConveyorType = ConveyorDefine::Default;
  engine::Template ConveyorPrefab;
};

struct ConveyorPrefabConfig {
  std::vector<ConveyorPrefabData> conveyorPrefabDatas;

  // Null when there is no row of that type.
  const ConveyorPrefabData* GetConveyorPrefabData(ConveyorDefine type) const;
};

// One car's carrier.
class ConveyorSlot : public engine::Component {
 public:
  static constexpr float SpeedModifier = 3.782f;

  ConveyorSlot& WithStartEndTransform(engine::Ref<engine::Object> start, engine::Ref<engine::Object> end,
                                      engine::Vec3 travel);
  ConveyorSlot& WithConfig(const ConveyorDataConfig& config);
  ConveyorSlot& Init(CarController* car);
  bool IsEmpty() const { return !carController; }
  bool IsMoving() const { return isMoving; }
  void StartMoving() { isMoving = true; }
  void StopMoving() { isMoving = false; }
  engine::Vec3 WorldPosition() const { return Position(); }
  void SetPosition(engine::Vec3 position) { GetObject().SetPosition(position); }
  void DisableSlot() { SetActive(false); }
  // True when it held that car, which it then lets go.
  bool CheckIsMyCar(const CarController& car);
  void ClearCar();
  CarController* Car() const { return carController.Get(); }
  // One step toward the far end. True when it has reached it and jumped back to the start.
  bool UpdatePosition(float deltaTime);

 private:
  engine::Ref<CarController> carController;
  engine::Ref<engine::Object> startTrans;
  engine::Ref<engine::Object> endTrans;
  ConveyorDataConfig conveyorConfig;
  bool isMoving = false;
  engine::Vec3 direction{0};
};

// Scrolls the belt's texture while it runs.
class ConveyorMoving : public engine::Component {
 public:
  void Init(float beltSpeed) { speed = beltSpeed; }
  void UpdateMovingSprite(float deltaTime);
  void ClearMaterial() {}

  float speed = 0;
  engine::Ref<engine::MeshRenderer> renderers;
};

// The count of cars still on the belt.
class ConveyorUI : public engine::Component {
 public:
  void Init(int total, float angle);
  void UpdateText(int count);
  void OnCarChange(int total) { UpdateText(total); }

  // State hash of the pop.
  int textAnim = 0;
  engine::Ref<engine::Label> carCount;
  // The same count on the dial of the other hood.
  engine::Ref<engine::Label> carCountFar;
  engine::Ref<engine::Animator> animator;
};

class ConveryorController : public engine::Component {
 public:
  void Update() override;
  void OnDestroy() override;

  ConveryorController& Initialize(ConveyorData record, MapCreator& creator);
  const std::vector<engine::Ref<engine::MeshRenderer>>& ListRender() const { return listRender; }
  void SetParent(engine::Object* parent) { GetObject().SetParent(parent); }
  void StartConveyor() { isStopForDelay = false; }
  void DelayConveyor() { isStopForDelay = true; }
  void PauseConveyor(bool flag) { isPause = flag; }
  bool IsFinished() const { return isFinishConveyor; }
  int TotalCar() const { return totalCar; }
  const std::vector<engine::Ref<ConveyorSlot>>& Carriers() const { return listSlotBackup; }

  ConveyorDataConfig ConveyorConfig;
  engine::Ref<engine::Object> ConveyorMovingSprite;
  engine::Ref<::ConveyorMoving> ConveyorMoving;
  engine::Ref<::ConveyorUI> ConveyorUI;
  engine::Ref<engine::Object> SlotHolder;
  engine::Template SlotPrefab;
  engine::Ref<engine::Object> LeftTrans;
  engine::Ref<engine::Object> RightTrans;
  std::vector<engine::Ref<engine::MeshRenderer>> listRender;

 private:
  static constexpr float delay = 0.165f;
  static constexpr float kTapHold = 0.33f;
  static constexpr float kCarrierPitch = 2.6f;

  void Subscribe();
  void Unsubscribe();
  void OnCarChange(CarController* car);
  void OnCarClicked(CarController& car);
  void OnLevelStateChangeEvent(LevelState state);
  void ChangeSpriteDirection();
  void CreateSlot();
  void UpdateListSlot();
  void SetUpAtFirstTime();
  void UpdateSlotPosition(float deltaTime);
  void RemoveSlotFromBackupList(ConveyorSlot& carrier);
  void CheckLoop(float deltaTime);
  ConveyorSlot* GetSlot();
  void Finish();

  bool isStartFromLeft = false;
  bool isStopForDelay = true;
  bool isFinishConveyor = false;
  bool isPause = false;
  int totalCar = 0;
  float spawnInterval = 0;
  float timerDelay = 0;
  float timerSpawn = 0;
  engine::Vec3 direction{0};
  engine::Ref<engine::Object> startPos;
  engine::Ref<engine::Object> endPos;
  engine::Ref<ConveyorSlot> currentSlot;
  ConveyorData conveyorData;
  engine::Ref<MapCreator> mapCreator;
  std::vector<engine::Ref<ConveyorSlot>> listSlotBackup;
  std::vector<engine::Ref<ConveyorSlot>> listSlot;
  // The carriers moved this frame; kept so that a frame needs no new memory.
  std::vector<engine::Ref<ConveyorSlot>> movingCarriers;
};

// Marks the object that holds the level's conveyors.
class ConveyorManager : public engine::Component {};
