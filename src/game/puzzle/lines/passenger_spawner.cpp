#include "game/puzzle/lines/passenger_spawner.h"

#include "engine/scene/object_pool.h"
#include "game/config/game_config_manager.h"
#include "game/config/game_play_config.h"
#include "game/puzzle/lines/line_passenger.h"
#include "game/puzzle/lines/passenger_controller.h"
#include "game/puzzle/lines/passenger_template.h"

using namespace engine;

void PassengerSpawner::Init(LinePassenger& line) {
  linePassenger = line;
  intervalSpawn = GameConfigManager::Instance()->GamePlayConfig->CatSpawnInterval;
  if (!line.Pool()) Log("---> poolPassenger null");
}

void PassengerSpawner::StartSpawnPassenger(Callback callback) {
  completeFirstSpawnAction = std::move(callback);
  StartRoutine(ISpawnPassenger());
}

Routine PassengerSpawner::ISpawnPassenger() {
  StartSpawning();
  for (;;) {
    // The new order of a pending sort would leave a newcomer out.
    co_await Until([this] { return !linePassenger->IsSortPending(); });
    if (!linePassenger->Pool()) break;
    const auto record = linePassenger->Pool()->TryGetPassengerDataFromPool(ItemColor::Undefine, CatType::Normal);
    if (!record || !TrySpawnPassenger(*record)) break;
    co_await Seconds(intervalSpawn);
  }
  completeFirstSpawnAction();
  StopSpawning();
}

bool PassengerSpawner::HasRoom() const {
  return !linePassenger->IsMaxPassenger() && linePassenger->TryGetLastFreeSlot();
}

bool PassengerSpawner::TrySpawnPassenger(PassengerData record) {
  if (!HasRoom()) return false;
  LinePassenger& line = *linePassenger;
  // The record leaves the pool before its cat is made, so that no two refills bring in the same one.
  line.Pool()->RemovePassengerDataInPool(record);
  PassengerController& cat = SpawnPassenger(record);
  cat.UpdateTargetIndex(line.GetCountPassenger());
  line.AddPassenger(cat);
  line.AddPassengerCache(cat);
  return true;
}

PassengerController& PassengerSpawner::SpawnPassengerOutLine(PassengerData record) { return SpawnPassenger(record); }

PassengerController& PassengerSpawner::SpawnPassenger(PassengerData record) {
  // The cats' pools are made before any line: without one, or with a template that is no cat, no level can run.
  const std::string pool = PassengerPoolName(record);
  Object* object = ObjectPool::Instance().GetObjectFromPool(pool);
  PassengerController* cat = object ? object->Get<PassengerController>() : nullptr;
  if (!cat) throw std::logic_error(fmt::format("the pool {} gives no cat", pool));
  object->SetActive(true);
  cat->Init(*linePassenger, record);
  return *cat;
}
