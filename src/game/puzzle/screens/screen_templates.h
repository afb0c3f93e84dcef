// The looks of the screens that end a level and of the offers made during one, with the screens themselves, so that
// the table of screens can register them.
#pragma once

#include "game/puzzle/screens/hard_level_screen.h"
#include "game/puzzle/screens/lose_screen.h"
#include "game/puzzle/screens/offer_booster.h"
#include "game/puzzle/screens/offer_more_slot_popup.h"
#include "game/puzzle/screens/out_of_space_screen.h"
#include "game/puzzle/screens/result_screen.h"
#include "game/puzzle/screens/revive_screen.h"

void BuildResultScreen(ResultScreen& screen);
void BuildOutOfSpaceScreen(OutOfSpaceScreen& screen);
void BuildReviveScreen(ReviveScreen& screen);
void BuildLoseScreen(LoseScreen& screen);
void BuildOfferBooster(OfferBooster& screen);
void BuildOfferMoreSlot_Popup(OfferMoreSlot_Popup& screen);
void BuildHardLevelScreen(HardLevelScreen& screen);
