// The states of a running level, the results of a matching step, and why a level is lost.
#pragma once

#include "framework/utils/enum_names.h"

NAMED_ENUM(LevelState, Busy = 1, WaitingForUser, SpawAtBegining, TryFindMatches, Pause, EndGame)
NAMED_ENUM(MatchesState, Matches, NoMorePassenger, NoCarMatch, NoMoreSeat)
// OutOfSpace: a pickup slot is still locked.
NAMED_ENUM(ReasonLose, OutOfSpace = 1, NoMoreSpace)
