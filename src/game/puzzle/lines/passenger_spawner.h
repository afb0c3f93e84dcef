// A line's refill: it brings cats in from the line's pool at the entry place, one interval apart.
#pragma once

#include "framework/prelude.h"
#include "game/puzzle/lines/passenger_data.h"

class LinePassenger;
class PassengerController;

class PassengerSpawner : public engine::Component {
 public:
  void Init(LinePassenger& line);
  // Brings in cats until the line is full, its entry place taken or its pool empty, then calls back. A later start
  // replaces the callback of an earlier one that still runs.
  void StartSpawnPassenger(engine::Callback callback);
  // Refused for a full line and while a cat stands on the entry place.
  bool TrySpawnPassenger(PassengerData record);
  // A cat at the entry place for a purpose outside the line, such as the VIP car. Its record has left the pool.
  PassengerController& SpawnPassengerOutLine(PassengerData record);
  PassengerController& SpawnPassenger(PassengerData record);

  bool IsSpawning() const { return isSpawning; }
  void StartSpawning() { isSpawning = true; }
  void StopSpawning() { isSpawning = false; }

 private:
  engine::Routine ISpawnPassenger();
  bool HasRoom() const;

  engine::Ref<LinePassenger> linePassenger;
  bool isSpawning = false;
  engine::Callback completeFirstSpawnAction;
  float intervalSpawn = 0;
};
