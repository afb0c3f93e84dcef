/*
 * Starts the game from command-line options and runs it in one of two ways: with --tour it saves
 * the pictures, prints their paths and ends; otherwise it answers standard input line by line
 * until the input ends or the game quits. The options are read first, since the driver is built
 * from them.
 */
#include <CLI/CLI.hpp>
#include <ctime>
#include <iostream>

#include "drive/commands.h"
#include "drive/journeys.h"

using namespace engine;

namespace {

DateTime ParseUtc(const std::string& text) {
  std::tm fields{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
  // A null end means a mismatch; a character left at it means extra text after the Z.
  if (!end || *end) throw CLI::ValidationError("--now", "expected a time such as 2027-01-04T10:00:00Z");
  // timegm reads the fields as UTC, where mktime would apply the machine's time zone.
  return DateTime(std::chrono::seconds(timegm(&fields)));
}

void AnswerCommands(Driver& driver) {
  for (std::string line; !driver.GetWorld().QuitRequested() && std::getline(std::cin, line);) {
    // std::endl flushes, so a program at the other end of a pipe gets each answer before it sends
    // more.
    if (line.find_first_not_of(" \t\r") != line.npos) std::cout << RunCommand(driver, line) << std::endl;
  }
  driver.Quit();
}

}  // namespace

int main(int argc, char** argv) try {
  DriveOptions options;
  CLI::App parser("Plays Purrking by the commands on standard input", "purrking-drive");
  parser.add_option_function<std::string>(
      "--now", [&options](const std::string& text) { options.now = ParseUtc(text); }, "The wall clock at start");
  parser.add_option("--fps", options.fps, "Frames in a simulated second")->check(CLI::Range(1, 1000));
  std::string tour;
  parser.add_option("--tour", tour, "Saves a picture of every screen and scene into this folder, then ends");
  parser.footer("Commands, one a line on standard input, each answered by a line of JSON:\n" + CommandList());
  if (const auto exitCode = ParseOptions(parser, options.game, argc, argv)) return *exitCode;

  Driver driver(options);
  if (!tour.empty()) {
    for (const auto& file : Tour(driver, tour)) std::cout << file << '\n';
    driver.Quit();
    return 0;
  }
  AnswerCommands(driver);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "purrking-drive: " << error.what() << '\n';
  return 1;
}
