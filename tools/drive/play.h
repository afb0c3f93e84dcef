// `play`: a bot plays the running level to its end, touching only what a player can.
#pragma once

#include <string>

#include "drive/bots.h"
#include "drive/driver.h"

// "won", "lost" or "stuck" (nothing changed for a minute).
std::string Play(Driver& driver, Bot bot);

// Touches the car where it can be seen; throws DriveError when it cannot be.
void TouchCar(Driver& driver, int id);
