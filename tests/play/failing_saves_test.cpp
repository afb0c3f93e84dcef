// Saves that fail, in whole games: a store locked by another program, a full disk and a read-only folder. Nothing
// paid for is lost, the last good save stays, and the player is told once. The disk cases need the right to mount
// and are skipped without it. A purchase that the store delivers again, because it never heard that the grant was
// stored, is granted once.
#include <gmock/gmock.h>
#include <sys/mount.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/journeys.h"
#include "drive/play.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/level/level_view.h"
#include "platform/sqlite/database.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

constexpr const char* kTold = "The progress cannot be saved; the player is told.";
constexpr int kStarterPackCoins = 1000;

// A file system mounted for one test, and gone after it.
class Mount {
 public:
  // A memory disk of `size` ("1m").
  static std::unique_ptr<Mount> Tmpfs(const std::string& at, const std::string& size) {
    if (mount("tmpfs", at.c_str(), "tmpfs", 0, ("size=" + size).c_str()) != 0) return nullptr;
    return std::unique_ptr<Mount>(new Mount(at));
  }
  // `from`, seen read-only at `at`.
  static std::unique_ptr<Mount> ReadOnly(const std::string& from, const std::string& at) {
    if (mount(from.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) != 0) return nullptr;
    auto view = std::unique_ptr<Mount>(new Mount(at));
    if (mount(nullptr, at.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) return nullptr;
    return view;
  }
  ~Mount() { umount2(at_.c_str(), MNT_DETACH); }

 private:
  explicit Mount(std::string at) : at_(std::move(at)) {}
  std::string at_;
};

class FailingSavesTest : public testing::Test {
 protected:
  // The game on the folder, at home; the notices of this run are counted from here.
  Driver& Start(const std::string& folder) {
    game.reset();
    told = 0;
    game.emplace(DriveOptions{.game = {.dataDir = folder}});
    noticeSeen = false;
    game->GetWorld().OnLog.Add(&counter, [this](const std::string& line) { told += line == kTold; });
    // The notice is the game's own popup, and the player can read it.
    game->OnFrame.Add(&counter, [this] {
      if (told && !noticeSeen)
        noticeSeen = std::ranges::count(game->Screens(), "MessagePopup") && game->Shows("cannot be saved");
    });
    if (!game->WaitFor([this] { return game->GetWorld().SceneName() != "Initial"; }, 30)) throw DriveError("no start");
    if (game->GetWorld().SceneName() == "GamePlay" && Win() != "won") throw DriveError("the level was not won");
    GoHome(*game, 60);
    return *game;
  }
  // A first run wins level 1, so that the record holds progress worth keeping.
  void FirstRun(const std::string& folder) {
    Start(folder);
    // The coins of the win fly in.
    game->Wait(6);
    level = UserDataService::Instance()->CurrentFakeLevel();
    coins = UserDataService::Instance()->Ticket_count();
    ASSERT_EQ(level, 2);
    game.reset();
  }
  void PlayALevel() {
    game->PressWhenReady("Main_Screen.OnPlayClicked");
    ASSERT_EQ(Win(), "won");
    GoHome(*game, 60);
  }
  std::string Win() {
    if (!game->WaitFor([] { return LevelView::Read() && LevelView::Read()->takesTaps; }, 30)) return "not started";
    return Play(*game, Bot::planner);
  }
  void BuyStarterPack() {
    game->PressWhenReady("Main_Screen.OnShopClicked");
    game->Until("ShopScreen", 5);
    game->PressWhenReady("IAP_Item_Pack.OnBuyClicked");
    game->PressWhenReady("Purchase.Confirm", 5);
    game->Wait(1);
    game->PressWhenReady("ShopScreen.OnCloseClicked");
  }
  // A won level, a purchase and another level, where no file can be written.
  void PlayWhereNothingIsWritten(const std::string& folder) {
    PlayALevel();
    EXPECT_EQ(Level(), level + 1);
    const int held = Coins();
    BuyStarterPack();
    // The store cannot write the purchase down, so it takes none.
    EXPECT_EQ(Coins(), held);
    EXPECT_THAT(Pending(folder), testing::IsEmpty());
    game->Wait(12);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(noticeSeen);
    PlayALevel();
    game->Wait(12);
    EXPECT_EQ(told, 1);
  }
  static std::vector<std::string> Pending(const std::string& folder) {
    std::ifstream in(fs::path(folder) / "purchases.json");
    if (!in) return {};
    return nlohmann::json::parse(in).value("pending", std::vector<std::string>{});
  }
  static int Coins() { return UserDataService::Instance()->Ticket_count(); }
  static int Level() { return UserDataService::Instance()->CurrentFakeLevel(); }

  std::optional<Driver> game;
  struct Counter : Tracked {
  } counter;
  int told = 0;
  bool noticeSeen = false;
  int level = 0;
  int coins = 0;
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(FailingSavesTest, ALockedStoreKeepsAPurchasePendingUntilTheRecordThatHoldsItIsStored) {
  TempFolder data;
  FirstRun(data.Path());
  {
    // Another program holds the store's write lock.
    platform::Database other(data.Path() + "/prefs.db", platform::Database::Mode::ReadWrite);
    other.Run("BEGIN IMMEDIATE");
    Start(data.Path());
    BuyStarterPack();
    EXPECT_EQ(Coins(), coins + kStarterPackCoins);
    game->Wait(12);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(noticeSeen);
    EXPECT_THAT(Pending(data.Path()), ElementsAre("tobrelapp.starterpack"));

    // Left while the lock holds: the next start grants the purchase again, once, over the last good save.
    Start(data.Path());
    EXPECT_EQ(Coins(), coins + kStarterPackCoins);
    EXPECT_EQ(Level(), level);
    EXPECT_THAT(Pending(data.Path()), ElementsAre("tobrelapp.starterpack"));
    other.Run("ROLLBACK");
  }
  // The lock is gone: the next save stores the record, and only then is the purchase confirmed.
  game->Wait(6);
  EXPECT_THAT(Pending(data.Path()), IsEmpty());
  Start(data.Path());
  EXPECT_EQ(Coins(), coins + kStarterPackCoins);
  game->Wait(12);
  EXPECT_EQ(told, 0);
}

TEST_F(FailingSavesTest, OnAFullDiskNoPurchaseIsLostTheLastGoodSaveStaysAndThePlayerIsToldOnce) {
  TempFolder disk;
  const auto mounted = Mount::Tmpfs(disk.Path(), "2m");
  if (!mounted) GTEST_SKIP() << "a memory disk cannot be mounted here: " << std::strerror(errno);
  FirstRun(disk.Path());

  {
    // Whatever room is left is taken.
    std::ofstream filler(fs::path(disk.Path()) / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
  Start(disk.Path());
  PlayWhereNothingIsWritten(disk.Path());

  game.reset();
  fs::remove(fs::path(disk.Path()) / "filler");
  Start(disk.Path());
  EXPECT_EQ(Level(), level);
  EXPECT_EQ(Coins(), coins);
  game->Wait(12);
  EXPECT_EQ(told, 0);
}

TEST_F(FailingSavesTest, InAReadOnlyFolderNoPurchaseIsLostTheLastGoodSaveStaysAndThePlayerIsToldOnce) {
  TempFolder data;
  TempFolder view;
  FirstRun(data.Path());
  const auto before = [&] {
    std::map<std::string, std::string> files;
    for (const auto& file : fs::directory_iterator(data.Path())) {
      std::ifstream in(file.path(), std::ios::binary);
      files[file.path().filename()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    files.erase("analytics.jsonl");
    return files;
  };
  const auto saved = before();
  {
    const auto readOnly = Mount::ReadOnly(data.Path(), view.Path());
    if (!readOnly) GTEST_SKIP() << "a read-only view cannot be mounted here: " << std::strerror(errno);
    Start(view.Path());
    EXPECT_EQ(Level(), level);
    PlayWhereNothingIsWritten(view.Path());
    game.reset();
  }
  EXPECT_EQ(before(), saved);
  Start(data.Path());
  EXPECT_EQ(Level(), level);
  EXPECT_EQ(Coins(), coins);
  EXPECT_THAT(Pending(data.Path()), IsEmpty());
}

// The store delivers a purchase again until it hears that it is delivered: after a run that ended between the grant's
// save and that word, and after a word that could not be written down before the game was left. The next start
// confirms it and grants nothing more.
TEST_F(FailingSavesTest, APurchaseDeliveredAgainAfterItsGrantWasStoredIsNotGrantedTwice) {
  struct Window {
    std::string name;
    // When the store's file first holds the purchase, before the game has granted it.
    std::function<void(const fs::path& file)> open;
    // Once the game is left.
    std::function<void(const fs::path& file)> close;
  };
  std::string heldBefore;
  const std::vector<Window> windows = {
      {"killed before the store hears of it",
       [&](const fs::path& file) {
         std::ifstream in(file, std::ios::binary);
         heldBefore = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
       },
       [&](const fs::path& file) { std::ofstream(file, std::ios::binary | std::ios::trunc) << heldBefore; }},
      {"the store's file cannot be rewritten",
       // A folder, not empty, in the way of the new file.
       [](const fs::path& file) { fs::create_directories(file.string() + ".tmp/in the way"); },
       [](const fs::path& file) { fs::remove_all(file.string() + ".tmp"); }},
  };
  for (const Window& window : windows) {
    SCOPED_TRACE(window.name);
    TempFolder data;
    const fs::path file = fs::path(data.Path()) / "purchases.json";
    FirstRun(data.Path());
    Start(data.Path());
    struct Hook : Tracked {
    } hook;
    bool opened = false;
    game->OnFrame.Add(&hook, [&] {
      if (opened || Pending(data.Path()).empty()) return;
      window.open(file);
      opened = true;
    });
    BuyStarterPack();
    ASSERT_TRUE(opened);
    EXPECT_EQ(Coins(), coins + kStarterPackCoins);
    game.reset();
    window.close(file);
    ASSERT_THAT(Pending(data.Path()), ElementsAre("tobrelapp.starterpack"));

    Start(data.Path());
    EXPECT_EQ(Coins(), coins + kStarterPackCoins);
    EXPECT_THAT(Pending(data.Path()), IsEmpty());
    game.reset();
    Start(data.Path());
    EXPECT_EQ(Coins(), coins + kStarterPackCoins);
    game.reset();
  }
}

}  // namespace
