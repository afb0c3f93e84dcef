// The states of a running level, the results of a matching step, and why a level is lost.
#pragma once

enum class LevelState { Busy = 1, WaitingForUser, SpawAtBegining, TryFindMatches, Pause, EndGame };

enum class MatchesState { Matches, NoMorePassenger, NoCarMatch, NoMoreSeat };

enum class ReasonLose {
  // A pickup slot is still locked.
  OutOfSpace = 1,
  NoMoreSpace,
};
