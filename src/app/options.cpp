/*
 * Turns the command line into Options. The shorter ParseOptions makes a parser and hands it to the
 * longer one, which adds the shared options and gives no value when the program should carry on.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <sstream>

namespace {

engine::Vec2 ParseSize(const std::string& text) {
  constexpr int kSmallest = 64;
  constexpr int kLargest = 8192;
  std::istringstream fields(text);
  int width = 0;
  int height = 0;
  char cross = 0;
  fields >> width >> cross >> height;
  // The end-of-text test refuses trailing letters: "540x960" passes, "540x960px" does not, and
  // "32x960" fails on its width.
  if (!fields || !fields.eof() || cross != 'x' || std::min(width, height) < kSmallest ||
      std::max(width, height) > kLargest) {
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kSmallest, kLargest));
  }
  return {width, height};
}

}  // namespace

std::string DefaultAssetFolder() {
  std::error_code error;
  // If the link cannot be read the path is empty, the loop is skipped and "assets" in the working
  // folder is used. From /opt/game/bin the search tries that folder, /opt/game and /opt, and stops
  // at the root.
  auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  for (; folder.has_relative_path(); folder = folder.parent_path()) {
    if (std::filesystem::is_directory(folder / "assets/config", error)) return folder / "assets";
  }
  return "assets";
}

std::optional<int> ParseOptions(CLI::App& parser, Options& options, int argc, const char* const* argv) {
  parser.add_option("--data-dir", options.dataDir, "Where progress is kept");
  parser.add_option("--assets", options.assets, "The folder of the game's assets");
  parser.add_option_function<std::string>(
      "--size", [&options](const std::string& text) { options.size = ParseSize(text); }, "The picture, as WxH pixels");
  parser.add_option("--seed", options.seed, "The seed of all random numbers");
  parser.add_flag("--debug", options.debug, "Write the log to standard error");
  parser.add_flag("--offline", options.offline, "Behave as a device without a network");
  try {
    // CLI::Success is itself a ParseError, so it has to be caught first, or --help would end with
    // code 2 as a mistake does.
    parser.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return parser.exit(help);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
    return 2;
  }
  return std::nullopt;
}

std::optional<int> ParseOptions(Options& options, int argc, const char* const* argv) {
  CLI::App parser("Purrking, a colour-matching parking puzzle", "purrking");
  return ParseOptions(parser, options, argc, argv);
}
