// The "GamePlay" scene: the board, the lines of cats and the managers that run a level on them.
#pragma once

#include <vector>

#include "game/puzzle/lines/line_passenger.h"

struct LineLayout {
  // In board space, the head's first.
  std::vector<engine::Vec3> places;
  // The first place that a phone does not show.
  int firstHiddenPlace = 0;
  LinePassenger::PoolKind poolKind = LinePassenger::PoolKind::Group;
};

// The game's one line, which winds along the pavement.
LineLayout PavementLine();
// A level may name more lines: those stand behind the first, beyond the fence.
std::vector<LineLayout> PavementLines(std::size_t count);

void BuildGamePlayScene(engine::World& world, const std::vector<LineLayout>& lines = {PavementLine()});
