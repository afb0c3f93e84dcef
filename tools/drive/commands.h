// The driver's text protocol: one command in, one line of JSON out.
#pragma once

#include <string>

#include "drive/driver.h"

// Answers with "ok", and with "error" when the command could not be carried out.
std::string RunCommand(Driver& driver, const std::string& line);
