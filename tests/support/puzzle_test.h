// A fixture that starts the whole game on a small level of the test's own, and plays it by touches:
//
//   Start({.cars = "R4 B6", .lines = {"RRRRBBBBBB"}});
//   TapCar(0);
//   ASSERT_TRUE(RunUntil([&] { return View().catsLeft == 6; }));
//
// After every frame it checks that each colour has as many cats left as free seats, and that no cat or car is claimed
// twice.
#pragma once

#include <gtest/gtest.h>

#include "app/app.h"
#include "drive/temp_folder.h"
#include "engine/ports/key_value_store.h"
#include "game/puzzle/level/game_play_scene.h"
#include "game/puzzle/level/level_manager.h"
#include "game/puzzle/level/level_view.h"

// Colours are letters: Red, Blue, Green, Purple, pinK, bronZe, Orange, White, Yellow.
ItemColor ColorOfLetter(char letter);
// Likewise, with '1', '2' and '3' for the lucky, merchant and muscle cat.
PassengerList CatsOf(std::string_view letters);
std::string LettersOf(const PassengerList& cats);

struct FixtureLevel {
  // A colour and a number of seats for each car, all facing the slots: "R4 B10 / G6?". A slash starts a row that the
  // one before blocks, and a question mark makes a mystery car. Ids count from 0: these, the garage's, the belt's.
  std::string cars;
  std::string garage;
  std::string conveyor;
  // The cats of each line, head first.
  std::vector<std::string> lines;
  // In place of `lines`, for rows with a difficulty or clumps.
  std::vector<GroupPassenger> rows;
  LinePassenger::PoolKind poolKind = LinePassenger::PoolKind::Group;
  int unlockSlot = 4;
  // Level 1 is the tutorial.
  int level = 2;
  // The card packs paid for passing levels; off, a win goes straight on to the result.
  bool cardPacks = false;
  int fps = 60;
  // Runs on the store before the game starts, after the fixture's record: a damaged record, a counter at its end.
  std::function<void(engine::KeyValueStore&)> prepare;
};

class PuzzleTest : public testing::Test {
 protected:
  // Returns once the level takes taps.
  void Start(const FixtureLevel& fixture);
  // Plays the same level again, as the lose screen does.
  void Restart();
  // Wins the level by sending car 0 with the settings popup opened as its cats board, and stands 0.1 s into the end
  // of the level, before its result.
  void WinWithTheSettingsOpen(const FixtureLevel& fixture);

  void Frame();
  void Pass(float seconds);
  // False when that much time passes first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds = 30);
  [[nodiscard]] bool RunUntilEnd() {
    return RunUntil([this] { return Level().State() == LevelState::EndGame; });
  }

  void Tap(engine::Vec2 point);
  // Waits until the car can be touched.
  void TapCar(int id);
  // Waits until the car is free to leave and a slot is free for it.
  void SendCar(int id);
  // Waits until a touch can reach that button ("ReviveScreen.OnCloseClicked"), then touches it.
  void Press(std::string_view button);
  // Asks as a booster button does. The answers collect in `boosterAnswers`.
  void RequestBooster(ItemID booster);

  LevelView View() const { return LevelView::Read().value(); }
  CarView Car(int id) const;
  LevelManager& Level() const { return *engine::Ref(LevelManager::Instance()); }
  int CountLogs(std::string_view text) const;

  std::vector<std::string> log;
  std::vector<bool> boosterAnswers;
  TempFolder data;
  std::optional<App> app;

 private:
  void AwaitLevel();

  float frameSeconds_ = 0;
  bool described_ = false;
};
