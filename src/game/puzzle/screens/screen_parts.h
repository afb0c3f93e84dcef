// Pieces that several of the level's screens share.
#pragma once

#include "game/art/kit.h"

// A price in coins on a green face, which turns grey while the purse holds too few. It converts to the Ref of its
// price label.
ui::Node CoinPriceButton(ui::Node parent, ui::Click click, Vec2 size = ui::kButtonSize);
// The faces of such a button, for its coin look.
Ref<Object> CoinButtonFace(ui::Node button, bool enough);
