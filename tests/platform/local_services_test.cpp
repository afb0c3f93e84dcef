/*
 * Checks the analytics log and the purchase store, both of which keep their state in plain files
 * in a folder. The analytics tests write events and read the lines back. The store tests set a
 * listener, initialize, and then poll, which is when purchases reach the listener; the order is
 * the same in each. Damaged, unwritable and older purchase files are prepared on disk to see what
 * the store saves, refuses or fills in.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "drive/temp_folder.h"
#include "platform/local_services/analytics_file.h"
#include "platform/local_services/local_store.h"

namespace {

namespace fs = std::filesystem;

TEST(AnalyticsFileTest, LinesStayWithinTwiceTheLimit) {
  TempFolder folder;
  platform::AnalyticsFile file(folder.Path(), "install", /*limit=*/1000);
  // A line takes about 60 bytes, so 200 of them come to some 12,000, far more than the two files
  // of 1000 may hold together. Older lines have to be dropped on the way, and the newest must
  // survive.
  for (int i = 0; i < 200; ++i) file.Event("backend", "level_win", R"({"level":)" + std::to_string(i) + "}");
  const fs::path current = fs::path(folder.Path()) / "analytics.jsonl";
  const fs::path older = fs::path(folder.Path()) / "analytics.1.jsonl";
  EXPECT_LE(fs::file_size(current), 1000u);
  EXPECT_LE(fs::file_size(older), 1000u);
  std::ifstream in(current);
  std::string last;
  for (std::string line; std::getline(in, line);) last = line;
  EXPECT_EQ(last, R"({"sink":"backend","name":"level_win","params":{"level":199}})");
}

TEST(AnalyticsFileTest, ParametersThatAreNoJsonBecomeAnEmptyObject) {
  TempFolder folder;
  platform::AnalyticsFile file(folder.Path(), "install");
  // The broken parameters are replaced, not copied, so that the line itself stays valid JSON and
  // the next line is unaffected.
  file.Event("engine", "x", "{broken");
  file.UserProperty("level_reach", "3");
  std::ifstream in(fs::path(folder.Path()) / "analytics.jsonl");
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_EQ(first, R"({"sink":"engine","name":"x","params":{}})");
  EXPECT_EQ(second, R"({"sink":"backend","property":"level_reach","value":"3"})");
}

}  // namespace

namespace {

// Records what the store reports. Entry i of delivered and entry i of transactions belong to the
// same purchase, as both are appended in one call.
struct DeliveryLog : engine::StoreListener {
  void OnInitialized() override {}
  void OnInitializeFailed(const std::string&) override {}
  void ProcessPurchase(const std::string& id, const std::string& transaction) override {
    delivered.push_back(id);
    transactions.push_back(transaction);
  }
  void OnPurchaseFailed(const std::string& id, engine::PurchaseFailureReason reason) override {
    failed.push_back(id + " " + engine::ReasonName(reason));
  }
  std::vector<std::string> delivered;
  std::vector<std::string> transactions;
  std::vector<std::string> failed;
};

// Returns the file byte for byte, so that damaged content can be compared exactly. A file that
// cannot be opened gives an empty string.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(LocalStoreTest, ADamagedFileKeepsEveryPurchaseWrittenBeforeTheDamageAndIsSetAsideForGood) {
  struct Damage {
    std::string name;
    std::string text;
    // The ids expected to be delivered at the start, and also to stand in the rewritten file.
    std::vector<std::string> pending;
    // The expected list as JSON text, in the compact form that dump() prints.
    std::string owned;
  };
  // The first text stops before its brackets close, yet both lists count up to the cut. A wrong
  // entry costs only itself, and a list of the wrong kind only that list. The last text begins
  // with a zero byte, so its length is passed; without it the string would be empty.
  const std::vector<Damage> table = {
      {"cut after a pending purchase",
       R"({"owned":["tobrelapp.noads"],"pending":["tobrelapp.coin1")",
       {"tobrelapp.coin1"},
       R"(["tobrelapp.noads"])"},
      {"an id that is no text", R"({"owned":[],"pending":[5,"tobrelapp.coin1"]})", {"tobrelapp.coin1"}, "[]"},
      {"a list of another kind", R"({"owned":{"a":"b"},"pending":["tobrelapp.coin1"]})", {"tobrelapp.coin1"}, "[]"},
      {"no JSON at all", std::string("\0\x01zz", 4), {}, "[]"},
  };
  for (const Damage& damage : table) {
    SCOPED_TRACE(damage.name);
    TempFolder folder;
    const fs::path file = fs::path(folder.Path()) / "purchases.json";
    // The name ending in 1 is taken, so the new damage has to go to 2 and leave the earlier one as
    // it was.
    std::ofstream(fs::path(folder.Path()) / "purchases.json.damaged-1") << "an earlier damage";
    std::ofstream(file, std::ios::binary) << damage.text;

    platform::LocalStore store(folder.Path());
    DeliveryLog listener;
    store.SetListener(&listener);
    store.Initialize({{.id = "tobrelapp.coin1", .localPrice = "0.99"}});
    store.Poll();
    EXPECT_EQ(listener.delivered, damage.pending);
    EXPECT_EQ(Read(fs::path(folder.Path()) / "purchases.json.damaged-1"), "an earlier damage");
    EXPECT_EQ(Read(fs::path(folder.Path()) / "purchases.json.damaged-2"), damage.text);
    // The file holds again what was read, so that a kill now loses nothing either.
    const auto rewritten = nlohmann::json::parse(Read(file));
    EXPECT_EQ(rewritten["pending"], nlohmann::json(damage.pending));
    EXPECT_EQ(rewritten["owned"].dump(), damage.owned);
  }
}

TEST(LocalStoreTest, APurchaseThatCannotBeWrittenDownIsRefused) {
  TempFolder folder;
  platform::LocalStore store(folder.Path());
  DeliveryLog listener;
  store.SetListener(&listener);
  // Answers the purchase sheet with yes at once, so InitiatePurchase needs no player.
  store.SetSheetPresenter([](const std::string& id, const engine::ProductMetadata&,
                             engine::PurchaseSheetReport& report) { report.SheetAnswered(id, true); });
  store.Initialize({{.id = "tobrelapp.coin1", .localPrice = "0.99"}});
  // The new file cannot take the place of the old one, as in a folder that has turned read-only.
  fs::create_directory(fs::path(folder.Path()) / "purchases.json");
  store.InitiatePurchase("tobrelapp.coin1");
  store.Poll();
  EXPECT_TRUE(listener.delivered.empty());
  EXPECT_EQ(listener.failed, std::vector<std::string>{"tobrelapp.coin1 PurchasingUnavailable"});
  // The refused purchase must not linger in memory either, or it could be delivered without a
  // record on disk.
  EXPECT_TRUE(store.Pending().empty());
}

// A purchase delivered again must be known for the one delivered before: each start gives it the id it had, and two
// purchases of one product never share one. A file written before purchases had ids gives each its own, for good.
TEST(LocalStoreTest, APendingPurchaseKeepsItsTransactionIdAtEveryStart) {
  // Stands for one run of the program: the store is opened and polled, and closed again on return.
  // Nothing confirms a purchase here, so it stays pending and the next run on the same folder
  // delivers it again.
  const auto start = [](const std::string& folder, bool buy) {
    platform::LocalStore store(folder);
    DeliveryLog listener;
    store.SetListener(&listener);
    store.SetSheetPresenter([](const std::string& id, const engine::ProductMetadata&,
                               engine::PurchaseSheetReport& report) { report.SheetAnswered(id, true); });
    store.Initialize(
        {{.id = "tobrelapp.coin1", .localPrice = "0.99"}, {.id = "tobrelapp.coin2", .localPrice = "2.99"}});
    store.Poll();
    if (buy) {
      store.InitiatePurchase("tobrelapp.coin1");
      store.Poll();
    }
    return listener;
  };
  TempFolder bought;
  const DeliveryLog first = start(bought.Path(), true);
  ASSERT_EQ(first.transactions.size(), 1u);
  EXPECT_FALSE(first.transactions[0].empty());
  EXPECT_EQ(start(bought.Path(), false).transactions, first.transactions);

  TempFolder older;
  std::ofstream(fs::path(older.Path()) / "purchases.json")
      << R"({"owned":[],"pending":["tobrelapp.coin1","tobrelapp.coin2"]})";
  const DeliveryLog given = start(older.Path(), false);
  ASSERT_EQ(given.transactions.size(), 2u);
  // The ids must differ within one file and also from the one made in the other folder. The second
  // start then has to read them back, not make new ones.
  EXPECT_NE(given.transactions[0], given.transactions[1]);
  EXPECT_NE(given.transactions[0], first.transactions[0]);
  EXPECT_EQ(start(older.Path(), false).transactions, given.transactions);
}
