// The players of `play`. Each looks only at what a player sees, the board and the standing cats, and names the car to
// touch next.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/random.h"
#include "framework/utils/enum_names.h"
#include "game/puzzle/level/level_view.h"

NAMED_ENUM(Bot, planner, greedy, random)

// Nothing when no car may be sent now (none is free, or no slot is), or when the planner would rather let the cats
// that can board do so first.
std::optional<int> ChooseCar(Bot bot, const LevelView& view, engine::Random& random);

// How many of the standing cats board if these cars are sent in this order, as far as the board shows; nothing when
// one of them cannot be sent by then.
std::optional<int> CatsBoardedAfter(const LevelView& view, const std::vector<int>& cars);

// What a careful player may spend once in a level to get out of a board that would otherwise be lost.
NAMED_ENUM(Rescue, jetpack, extraBay, sort, shuffle)

struct RescueMove {
  Rescue booster = Rescue::sort;
  // The car that the jetpack lifts; -1 for the others.
  int car = -1;
};

// When a careful player reaches for a booster: the game calls out that one bay is left, or no way ahead, as far as
// the planner looks, leaves a bay free or a head able to board, so the board is lost unless what it does not show yet
// changes it.
bool CallsForBooster(const LevelView& view);

// The boosters of `available` worth trying then, best first: an extra bay, a jetpack that leads out of it, a sort of
// the lines for the cars in the bays, a shuffle.
std::vector<RescueMove> ChooseRescue(const LevelView& view, const std::set<Rescue>& available);
