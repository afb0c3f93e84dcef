// The driver's longer errands: the plain way home, a monkey that checks the game's invariants, and the tour of
// every screen. Each plays only by touches and keys, except where the tour opens a screen that no flow reaches.
#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "drive/driver.h"

// Takes the free, plain way through every screen until the home screen is uncovered, pressing any of `takes` (free
// rewards, say) before the way on whenever it can. Throws DriveError when there is none.
void GoHome(Driver& driver, float seconds = 120, std::span<const std::string_view> takes = {});
bool IsHomeUncovered(const Driver& driver);

struct MonkeyReport {
  std::vector<std::string> violations;
  std::set<std::string> screens;
  // At the first broken rule of the level (cats against seats, a double claim): the whole level and the last
  // touches before it.
  std::string firstLevelFault;
};
// Random touches and keys at random frames, then the plain way home; the same seed gives the same run.
MonkeyReport Monkey(Driver& driver, float seconds, std::uint64_t seed);

// Saves NN-ClassName.png for each screen there is, and board-*.png and city-*.png for the scenes. Answers the files.
std::vector<std::string> Tour(Driver& driver, const std::string& folder);
