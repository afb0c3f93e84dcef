// The tints of cars and cats.
#pragma once

#include "engine/math.h"
#include "game/constants/enums.h"

namespace models {

engine::Color TintOf(ItemColor color);

// A mystery car's body: a grey that no cat wears.
inline constexpr engine::Color kMysteryTint = engine::Rgb(0x687086);

}  // namespace models
