// The tints of cars and cats: the colour table of the config, `colors.json`, which alone says what each colour looks
// like.
#pragma once

#include "engine/math.h"
#include "game/constants/enums.h"

namespace models {

// White without a config.
engine::Color TintOf(ItemColor color);

// A mystery car's body: a grey that no cat wears.
inline constexpr engine::Color kMysteryTint = engine::Rgb(0x687086);

}  // namespace models
