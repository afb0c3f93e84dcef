// `play`: a bot plays the running level to its end, touching only what a player can.
#pragma once

#include <string>

#include "drive/bots.h"
#include "drive/driver.h"

// "won", "lost" or "stuck" (nothing changed for a minute); or "shown" as soon as `stopAt` opens, when it is named.
std::string Play(Driver& driver, Bot bot, std::string_view stopAt = {});

// Touches the car where it can be seen; throws DriveError when it cannot be.
void TouchCar(Driver& driver, int id);
