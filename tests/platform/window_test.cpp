// The real program in a real window: a virtual X display, clicks from outside, and the ways a start can fail.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/options.h"
#include "drive/driver.h"
#include "drive/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// An exit code of -1 means that the command could not be started or was ended by a signal.
struct Outcome {
  int exitCode = -1;
  std::string output;
};

// Runs a command and waits until its output closes, with errors mixed into the output. A
// background process that kept the pipe open would block the read, so callers that start one send
// its output to files.
Outcome Shell(const std::string& command) {
  Outcome outcome;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return outcome;
  // The int keeps EOF apart from a byte of value 255.
  for (int c; (c = fgetc(pipe)) != EOF;) outcome.output += char(c);
  const int status = pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

bool Installed(const std::string& program) { return Shell("command -v " + program).exitCode == 0; }

// The system's bus library keeps a block for good when a window opens; the leak checker of a sanitizer build is told.
std::string Game() {
  // Written once in a test process, at the first call, and reused after that.
  static const std::string suppressions = [] {
    const std::string file = fs::temp_directory_path() / "purrking-window-test.supp";
    std::ofstream(file) << "leak:libdbus-1.so\n";
    return file;
  }();
  // The game is expected beside the test program, whatever the working directory is.
  const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "purrking";
  return fmt::format("LSAN_OPTIONS=suppressions={}:print_suppressions=0 {}", suppressions, program.string());
}

// Counts the lines that start with the prefix; an empty prefix counts every line. "a\nb\n" and
// "a\nb" both give 2. The break is needed because npos + 1 wraps to 0 and would start the text
// again.
int CountLines(const std::string& text, std::string_view prefix) {
  int count = 0;
  for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
    if (std::string_view(text).substr(at).starts_with(prefix)) ++count;
    if (text.find('\n', at) == std::string::npos) break;
  }
  return count;
}

class RealWindow : public testing::Test {
 protected:
  void SetUp() override {
    if (!Installed("Xvfb")) GTEST_SKIP() << "Xvfb is not installed, so no real window can be opened";
    const std::string numberFile = folder.Path() + "/display";
    // Xvfb picks a free display itself and writes its number to descriptor 1, here the file, so
    // parallel runs do not collide.
    Shell(fmt::format("Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >{} 2>/dev/null & echo $! >{}/xvfb.pid",
                      numberFile, folder.Path()));
    std::ifstream(folder.Path() + "/xvfb.pid") >> xvfb;
    // Waits up to 100 times 50 ms, five seconds, for the number to appear.
    for (int tries = 0; tries < 100 && display.empty(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      std::ifstream(numberFile) >> display;
    }
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";
    // From here on it is an assignment such as DISPLAY=:5, ready to stand before a command.
    display = "DISPLAY=:" + display;
  }

  // This runs after a skipped SetUp too. The checks for 0 matter, because "kill 0" would signal
  // the test's own process group.
  void TearDown() override {
    if (game > 0) Shell(fmt::format("kill {}", game));
    if (xvfb > 0) Shell(fmt::format("kill {}", xvfb));
  }

  // Runs in the background, on the virtual display.
  void Start(const std::string& data) {
    Shell(fmt::format("{} {} --data-dir {} --size 540x960 --offline >{}/game.log 2>&1 & echo $! >{}/game.pid", display,
                      Game(), data, folder.Path(), folder.Path()));
    std::ifstream(folder.Path() + "/game.pid") >> game;
  }

  // Reads the setting from outside while the game runs. A missing row gives an empty string and a
  // failing sqlite3 its error text, so callers compare with the exact value they expect.
  std::string Stored(const std::string& data, const std::string& key) {
    auto answer = Shell(fmt::format("sqlite3 {}/prefs.db \"select value from prefs where key = '{}'\"", data, key));
    while (!answer.output.empty() && answer.output.back() == '\n') answer.output.pop_back();
    return answer.output;
  }

  TempFolder folder;
  std::string display;
  int xvfb = 0;
  int game = 0;
};

}  // namespace

TEST_F(RealWindow, ClicksOnTheWindowReachTheGame) {
  TempFolder data;
  {
    // A first run leaves a returning player, who starts at home.
    Driver first({.game = {.dataDir = data.Path()}});
    // The driver must have quit and left its scope before Start, since a second copy on the same
    // data folder is refused.
    first.Wait(5);
    first.Quit();
  }
  Start(data.Path());
  const auto window = Shell(fmt::format("{} timeout 30 xdotool search --sync --name Purrking", display));
  ASSERT_EQ(window.exitCode, 0) << window.output;
  const std::string id = window.output.substr(0, window.output.find('\n'));
  const auto click = [&](int x, int y) {
    Shell(fmt::format("{} xdotool mousemove --window {} {} {} click 1", display, id, x, y));
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  };
  // The back key for the trail's ladder, which opens on the first visit of the day, then the settings gear and the
  // music switch inside the popup it opens. Start-up takes a few seconds.
  for (int tries = 0; tries < 40 && Stored(data.Path(), "EnableMusic") != "0"; ++tries) {
    Shell(fmt::format("{} xdotool key --window {} Escape", display, id));
    click(490, 50);
    // The setting is read again, because a click from the round before may have taken effect late
    // and another would switch the music back on.
    if (Stored(data.Path(), "EnableMusic") != "0") click(380, 375);
  }
  EXPECT_EQ(Stored(data.Path(), "EnableMusic"), "0");
}

TEST_F(RealWindow, ASecondCopyABadAssetAndAMissingDriverEachEndWithOneLine) {
  TempFolder data;
  const std::string assets = data.Path() + "/assets";
  fs::copy(DefaultAssetFolder(), assets, fs::copy_options::recursive);
  std::ofstream(assets + "/config/levels.json") << "{\"x\":";
  Start(data.Path());
  // The second copy can be refused only once the first one is up, so the window is awaited before
  // the cases run.
  ASSERT_EQ(Shell(fmt::format("{} timeout 30 xdotool search --sync --name Purrking", display)).exitCode, 0);
  const struct {
    std::string command;
    std::string says;
  } cases[] = {
      {fmt::format("{} {} --data-dir {}", display, Game(), data.Path()), "another copy of the game is already running"},
      {fmt::format("{} LIBGL_DRIVERS_PATH=/nonexistent {} --data-dir {}/other", display, Game(), data.Path()),
       "no OpenGL ES 3.0"},
      {fmt::format("{} {} --data-dir {}/third --assets {}", display, Game(), data.Path(), assets),
       "levels.json: parse error"},
  };
  for (const auto& [command, says] : cases) {
    // Each command begins with variable assignments, which env accepts before the program. A hang
    // would end with timeout's code 124 and fail the check for 1.
    const Outcome outcome = Shell("timeout 30 env " + command);
    EXPECT_EQ(outcome.exitCode, 1) << command;
    EXPECT_EQ(CountLines(outcome.output, ""), 1) << outcome.output;
    EXPECT_NE(outcome.output.find(says), std::string::npos) << outcome.output;
  }
}

TEST(BadStart, EachEndsWithOneLineThatNamesTheCause) {
  TempFolder data;
  const struct {
    std::string arguments;
    std::string says;
  } cases[] = {
      {"--bogus", "--bogus"},
      {"--assets /nonexistent", "/nonexistent: no such asset folder"},
      {"", "no display"},
  };
  for (const auto& [arguments, says] : cases) {
    // With both display variables removed, the last case has nowhere to open a window. The other
    // two have to fail on their arguments first, or they would report the display instead.
    const Outcome outcome = Shell(fmt::format("timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY {} --data-dir {}/d {}",
                                              Game(), data.Path(), arguments));
    EXPECT_NE(outcome.exitCode, 0) << arguments;
    EXPECT_EQ(CountLines(outcome.output, ""), 1) << outcome.output;
    EXPECT_EQ(CountLines(outcome.output, "purrking: "), 1) << outcome.output;
    EXPECT_NE(outcome.output.find(says), std::string::npos) << outcome.output;
  }
}
