// `play`: a bot plays the running level to its end, touching only what a player can.
#pragma once

#include <string>

#include "drive/bots.h"
#include "drive/driver.h"

// What the bot may spend in the level besides its touches.
struct Spending {
  // One booster, from the stock or for coins, once one is called for (CallsForBooster, ChooseRescue).
  bool oneBooster = false;
  // The boosters that it holds are spent before coins, as a player who counts them does; otherwise the best is.
  bool stockFirst = false;
  // The booster that it spent, and the coins it paid for it: none when it came from the stock.
  std::optional<Rescue> spent;
  int coins = 0;
};

// "won", "lost" or "stuck" (nothing changed for a minute); or "shown" as soon as `stopAt` opens, when it is named.
// Without `spending` the bot spends nothing.
std::string Play(Driver& driver, Bot bot, std::string_view stopAt = {}, Spending* spending = nullptr);

// Touches the car where it can be seen; throws DriveError when it cannot be.
void TouchCar(Driver& driver, int id);
