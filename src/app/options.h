// The command line that the game and its tools share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math.h"

namespace CLI {
class App;
}

// The nearest "assets" folder at or above the running program.
std::string DefaultAssetFolder();

struct Options {
  std::string dataDir;
  std::string assets = DefaultAssetFolder();
  // The window chooses one that fits the desktop when none is given.
  std::optional<engine::Vec2> size;
  std::optional<std::uint64_t> seed;
  bool debug = false;
  bool offline = false;
};

inline constexpr engine::Vec2 kDefaultScreenSize{540, 960};

// Adds the shared options to those that `parser` has, and reads the command line.
// Gives the exit code when the program should end at once: after --help, or a mistake that it has reported.
std::optional<int> ParseOptions(CLI::App& parser, Options& options, int argc, const char* const* argv);
std::optional<int> ParseOptions(Options& options, int argc, const char* const* argv);
