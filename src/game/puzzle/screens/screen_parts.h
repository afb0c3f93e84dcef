// Pieces that several of the level's screens share.
#pragma once

#include "game/art/kit.h"

// A price in coins on a green face, which its ButtonCoinInPopup turns grey while the purse holds too few. It converts
// to the Ref of its price label and to that of its ButtonCoinInPopup.
ui::Node CoinPriceButton(ui::Node parent, ui::Click click, engine::Vec2 size = ui::kButtonSize);
