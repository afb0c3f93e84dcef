// The players of `play`. Each looks only at what a player sees, the board and the standing cats, and names the car to
// touch next.
#pragma once

#include <optional>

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
