// The campaign played from a new record, level after level, by the planner's touches: the way a player who never pays
// or watches an advert goes through it.
#pragma once

#include <string>
#include <vector>

#include "drive/bots.h"

namespace levels {

// What the record holds once a level has been won.
struct Visit {
  int level = 0;
  int tries = 0;
  int coins = 0;
  int coinsEarned = 0;
  std::vector<std::string> unlockedBoosters;
  // "School 12 State_Complete", for each building begun.
  std::vector<std::string> buildings;
};

struct Playthrough {
  std::vector<Visit> visits;
  // A run that was stuck, a level lost too often, a flow that found no way on.
  std::vector<std::string> faults;
};

Playthrough PlayCampaign(const std::string& assets, int lastLevel, Bot bot, int triesPerLevel);

}  // namespace levels
