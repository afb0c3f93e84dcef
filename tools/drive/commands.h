// The driver's text protocol: one command in, one line of JSON out.
#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"

// Answers with "ok", and with "error" when the command could not be carried out.
std::string RunCommand(Driver& driver, const std::string& line);

// "press NAME [N]: touch the Nth ...", for `help` and `--help`; empty for a command that does not exist.
std::string CommandUsage(std::string_view name);
// Every command's usage, a line each.
std::string CommandList();
