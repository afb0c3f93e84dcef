/*
 * Builds a belt from its level record and runs it frame by frame. Initialize fixes the direction,
 * puts the queued cars on carriers and starts the first few; after that Update scrolls the
 * texture, moves the running carriers and releases another at each interval. Two lists carry the
 * state: listSlotBackup holds the carriers still in service, and listSlot those left to release in
 * the current round, refilled from the first when it runs out. Level events hold the belt on a
 * tap, pause it, and take cars off until Finish stops it.
 */
#include "game/puzzle/cars/conveyor_controller.h"

#include <algorithm>

#include "framework/storage/config_reader.h"
#include "game/puzzle/board/map_creator.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/level/level_manager.h"

using namespace engine;

namespace {

constexpr float kEndTolerance = 0.2f;

// A near-zero vector comes back as zero, since dividing by its length would spread NaN into the
// carriers' positions.
Vec3 UnitOrZero(Vec3 vector) {
  const float length = glm::length(vector);
  return length < 0.00001f ? Vec3(0) : vector / length;
}

}  // namespace

void ConveyorDataConfig::Read(const GFramework::ConfigReader& in) {
  READ_FIELDS(in, MovingSpeed, Spacing, NumberSlotSetup);
  in.Check(MovingSpeed < 0, "a belt runs toward its far end with a MovingSpeed below 0");
  // A NumberSlotSetup of 0 passes: the belt then starts bare, and its first carrier leaves after a
  // full interval.
  in.Check(Spacing > 0 && NumberSlotSetup >= 0, "a belt needs a Spacing above 0");
}

const ConveyorPrefabData* ConveyorPrefabConfig::GetConveyorPrefabData(ConveyorDefine type) const {
  for (const auto& row : conveyorPrefabDatas) {
    if (row.ConveyorType == type) return &row;
  }
  return nullptr;
}

// A carrier.

ConveyorSlot& ConveyorSlot::WithStartEndTransform(Ref<Object> start, Ref<Object> end, Vec3 travel) {
  startTrans = start;
  endTrans = end;
  direction = travel;
  if (startTrans) SetPosition(startTrans->Position());
  return *this;
}

// The carrier keeps its own copy, so a later change to the belt's ConveyorConfig does not reach
// it.
ConveyorSlot& ConveyorSlot::WithConfig(const ConveyorDataConfig& config) {
  conveyorConfig = config;
  return *this;
}

ConveyorSlot& ConveyorSlot::Init(CarController* car) {
  carController = car;
  return *this;
}

bool ConveyorSlot::CheckIsMyCar(const CarController& car) {
  if (carController != &car) return false;
  ClearCar();
  return true;
}

void ConveyorSlot::ClearCar() {
  // The car is called while the link still stands; clearing it first would leave nothing to call.
  if (carController) carController->CheckIsStillInConveyor();
  carController = nullptr;
}

// The far end counts as reached once the carrier is within reach of it or has passed it, so that a long frame
// cannot carry it beyond and away.
bool ConveyorSlot::UpdatePosition(float deltaTime) {
  if (!isMoving || !endTrans || !startTrans) return false;
  // The minus turns a negative speed into a step toward the far end: at -1, a frame of 0.5 s moves
  // 3.782 * 0.5 = 1.891 units.
  const Vec3 step = direction * (-conveyorConfig.MovingSpeed * SpeedModifier * deltaTime);
  const Vec3 next = WorldPosition() + step;
  const Vec3 end = endTrans->Position();
  // From 1 unit short of the end, that step lands 0.891 beyond it, so the end lies behind and the
  // dot product is negative. The first test keeps a motionless belt, whose dot product is 0, from
  // counting as arrived.
  const bool passed = glm::dot(step, step) > 0 && glm::dot(end - next, step) <= 0;
  if (!passed && glm::distance(next, end) >= kEndTolerance) {
    SetPosition(next);
    return false;
  }
  StopMoving();
  SetPosition(startTrans->Position());
  return true;
}

void ConveyorMoving::UpdateMovingSprite(float deltaTime) {
  if (!renderers) return;
  renderers->textureOffset.x += speed * deltaTime;
  // Wraps the offset into 0 to 1, for negative speeds too: -0.02 has a floor of -1 and becomes
  // 0.98.
  renderers->textureOffset.x -= std::floor(renderers->textureOffset.x);
}

void ConveyorUI::Init(int total, float angle) {
  Log("---> angle: {}", angle);
  // A belt turned by a quarter, read as either -90 or 270, gets its dial mirrored to the opposite
  // end.
  if (angle == -90 || angle == 270) {
    const Vec3 local = GetObject().LocalPosition();
    Log("---> localPosi: ({}, {}, {})", local.x, local.y, local.z);
    GetObject().SetLocalPosition({-local.x, local.y, local.z});
  }
  GetObject().SetEulerAngles({0, 180, 0});
  // The twin stands on the other hood, wherever this one ended up.
  if (Object* far = carCountFar ? carCountFar->GetObject().Parent() : nullptr) {
    const Vec3 local = GetObject().LocalPosition();
    far->SetLocalPosition({-local.x, local.y, local.z});
  }
  UpdateText(total);
}

void ConveyorUI::UpdateText(int count) {
  if (animator && textAnim) {
    animator->Rebind();
    animator->Play(textAnim);
  }
  for (const auto& label : {carCount, carCountFar}) {
    if (label) label->SetText(std::to_string(count));
  }
}

// The belt.

ConveryorController& ConveryorController::Initialize(ConveyorData record, MapCreator& creator) {
  Subscribe();
  timerSpawn = 0;
  // A speed of 0 would divide by zero. With the defaults the interval is |2 / -1| = 2 seconds.
  spawnInterval = ConveyorConfig.MovingSpeed == 0 ? 0 : std::abs(ConveyorConfig.Spacing / ConveyorConfig.MovingSpeed);
  conveyorData = std::move(record);
  mapCreator = creator;
  isStartFromLeft = conveyorData.MovingDirection().x > 0;
  startPos = isStartFromLeft ? LeftTrans : RightTrans;
  endPos = isStartFromLeft ? RightTrans : LeftTrans;
  direction = startPos && endPos ? UnitOrZero(endPos->Position() - startPos->Position()) : Vec3(0);
  totalCar = conveyorData.TotalCarInConveyor();
  if (ConveyorMoving) ConveyorMoving->Init(ConveyorConfig.MovingSpeed);
  ChangeSpriteDirection();
  CreateSlot();
  if (ConveyorUI) ConveyorUI->Init(totalCar, GetObject().EulerAngles().y);
  SetUpAtFirstTime();
  isStopForDelay = false;
  return *this;
}

void ConveryorController::Subscribe() {
  auto* level = LevelManager::Instance();
  if (!level) return;
  level->OnCarSuccessMove.Add(this, &ConveryorController::OnCarChange);
  level->OnCarClickedEvent.Add(this, &ConveryorController::OnCarClicked);
  level->OnLevelStateChangeEvent.Add(this, &ConveryorController::OnLevelStateChangeEvent);
}

// The level state subscription stays, since Finish calls this too; OnDestroy drops that one.
void ConveryorController::Unsubscribe() {
  auto* level = LevelManager::Instance();
  if (!level) return;
  level->OnCarSuccessMove.Remove(this);
  level->OnCarClickedEvent.Remove(this);
}

void ConveryorController::OnDestroy() {
  Unsubscribe();
  if (auto* level = LevelManager::Instance()) level->OnLevelStateChangeEvent.Remove(this);
}

void ConveryorController::ChangeSpriteDirection() {
  if (ConveyorMovingSprite) ConveyorMovingSprite->SetLocalEulerAngles({90, isStartFromLeft ? 180.1f : 0.1f, 0});
}

void ConveryorController::CreateSlot() {
  const auto& queue = conveyorData.ListCarColor();
  for (int i = 0; i < int(queue.size()); ++i) {
    CarController* car =
        mapCreator ? mapCreator->GetCarForConveyor(conveyorData.ConveyorID(), queue[i].CarType, queue[i].CarColor)
                   : nullptr;
    // The map builder has logged it; the belt goes on without it.
    if (!car) {
      --totalCar;
      continue;
    }
    Object& parent = SlotHolder ? *SlotHolder : GetObject();
    Object& carrierObject = parent.AddChild(fmt::format("Slot_{}", i + 1), SlotPrefab);
    auto* carrier = carrierObject.Get<ConveyorSlot>();
    if (!carrier) carrier = &carrierObject.Add<ConveyorSlot>();
    car->SetParent(&carrierObject);
    car->SetLocalPositionAndRotation(Vec3(0), {0, -90, 0});
    car->SetConveyorSlot(carrier);
    carrier->Init(car).WithStartEndTransform(startPos, endPos, direction).WithConfig(ConveyorConfig);
    // The order of this list is the order of release in each round.
    listSlotBackup.emplace_back(*carrier);
  }
  UpdateListSlot();
}

void ConveryorController::UpdateListSlot() {
  listSlot.clear();
  for (const auto& carrier : listSlotBackup) {
    if (carrier && !carrier->IsEmpty()) listSlot.push_back(carrier);
  }
}

void ConveryorController::SetUpAtFirstTime() {
  // Taken before the loop, because GetSlot shortens listSlot with each carrier it hands out.
  const int waiting = int(listSlot.size());
  for (int i = ConveyorConfig.NumberSlotSetup - 1; i >= 0; --i) {
    if (i >= waiting) continue;
    ConveyorSlot* carrier = GetSlot();
    if (!carrier || !startPos) continue;
    // The head of the queue goes farthest along. With five set up and five waiting, the first
    // stands 4 * 2.6 = 10.4 units from the start and the last at 0; with three waiting, the first
    // stands at 5.2.
    carrier->SetPosition(startPos->Position() + float(i) * kCarrierPitch * direction);
    carrier->StartMoving();
  }
}

// Hands out the next carrier with a car, or null when none is left. One that still moves is
// returned but stays at the head, so the queue keeps its order and the caller tries again later.
ConveyorSlot* ConveryorController::GetSlot() {
  std::erase_if(listSlot, [](const Ref<ConveyorSlot>& carrier) { return !carrier || carrier->IsEmpty(); });
  if (listSlot.empty()) UpdateListSlot();
  for (auto it = listSlot.begin(); it != listSlot.end(); ++it) {
    if ((*it)->IsEmpty()) continue;
    // Copied before the erase, which invalidates the iterator.
    currentSlot = *it;
    if (!currentSlot->IsMoving()) listSlot.erase(it);
    return currentSlot.Get();
  }
  return nullptr;
}

void ConveryorController::Update() {
  if (isFinishConveyor || isPause) return;
  // While a tap's hold runs down nothing moves, and its end also lifts a stop set by
  // DelayConveyor. Without a hold, such a stop lasts until StartConveyor.
  if (timerDelay > 0) {
    timerDelay -= DeltaTime();
    if (timerDelay <= 0) {
      isStopForDelay = false;
      timerDelay = 0;
    }
    return;
  }
  if (isStopForDelay) return;
  const float deltaTime = DeltaTime();
  if (ConveyorMoving) ConveyorMoving->UpdateMovingSprite(deltaTime);
  UpdateSlotPosition(deltaTime);
  CheckLoop(deltaTime);
}

void ConveryorController::UpdateSlotPosition(float deltaTime) {
  // By copy, since an empty carrier leaves the list at the far end.
  movingCarriers.assign(listSlotBackup.begin(), listSlotBackup.end());
  for (const auto& carrier : movingCarriers) {
    if (!carrier || !carrier->IsMoving()) continue;
    if (carrier->UpdatePosition(deltaTime) && carrier->IsEmpty()) RemoveSlotFromBackupList(*carrier);
  }
}

void ConveryorController::RemoveSlotFromBackupList(ConveyorSlot& carrier) {
  carrier.DisableSlot();
  std::erase(listSlotBackup, Ref<ConveyorSlot>(carrier));
}

void ConveryorController::CheckLoop(float deltaTime) {
  if (timerSpawn < spawnInterval) {
    timerSpawn += deltaTime;
    return;
  }
  ConveyorSlot* carrier = GetSlot();
  // The timer is not reset here, so the carrier leaves on the first running frame after it is back
  // at the start.
  if (!carrier || carrier->IsMoving()) return;
  timerSpawn = 0;
  carrier->StartMoving();
}

void ConveryorController::OnCarClicked(CarController& car) {
  if (isFinishConveyor || !car.Carrier()) return;
  isStopForDelay = true;
  // Holds add up: two quick taps stop the belt for 0.66 seconds.
  timerDelay += kTapHold;
}

void ConveryorController::OnLevelStateChangeEvent(LevelState state) {
  auto* level = LevelManager::Instance();
  // Any other state, or a pause without the jetpack, clears the flag, including one set through
  // PauseConveyor.
  isPause = state == LevelState::Pause && level && level->CurrentBooster() == ItemID::JETPACK;
}

// A cancelled jetpack reports no car at all.
void ConveryorController::OnCarChange(CarController* car) {
  if (!car || !car->Carrier()) return;
  Log("---> call check car");
  bool held = false;
  // The event also reports cars from other belts, so only a car found here lowers the count below.
  for (const auto& carrier : listSlotBackup) {
    if (carrier && carrier->CheckIsMyCar(*car)) held = true;
  }
  if (std::ranges::all_of(listSlotBackup,
                          [](const Ref<ConveyorSlot>& carrier) { return !carrier || carrier->IsEmpty(); }))
    Finish();
  if (!held) return;
  totalCar -= 1;
  if (ConveyorUI) ConveyorUI->UpdateText(totalCar);
}

void ConveryorController::Finish() {
  Log("---> finish");
  isStopForDelay = true;
  isFinishConveyor = true;
  Unsubscribe();
}
