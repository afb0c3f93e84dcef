/*
 * Takes purchases from the buy request through the sheet and the grant to the moment the store may
 * forget them. The fixture sets up configuration, screens and player, and Open then connects
 * IAPManager to a local store that keeps its data in the test's folder. Each callback adds a line
 * to one shared list, so the order of answers can be checked along with their content. Several
 * tests watch the store's pending list: a purchase stays there until it has been granted and the
 * player's record stored, and is delivered again at the next start if that did not happen.
 */
#include <gmock/gmock.h>

#include "app/screen_table.h"
#include "engine/ports/platform.h"
#include "engine/ui/label.h"
#include "game/config/game_config_manager.h"
#include "game/flow/screens/message_popup.h"
#include "game/player/user_data_service.h"
#include "game/services/purchase_sheet.h"
#include "game/shop/iap_manager.h"
#include "platform/headless/headless_platform.h"
#include "platform/local_services/local_store.h"
#include "support/recording_analytics.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;

// A store that refuses to keep anything while asked to, as a full disk or a locked file does.
struct RefusingStore : platform::MemoryStore {
  bool Save() override { return !refuse; }
  // Refuses from the start, so a test has to clear this before a save can succeed.
  bool refuse = true;
};

class StoreTest : public WorldTest {
 protected:
  // Init runs as a coroutine, so a frame has to pass before the player is used. The store is left
  // to Open, which lets a test swap the platform's storage first or go without a store.
  StoreTest() {
    world.platform.analytics = analytics;
    world.Create("Config").Add<GameConfigManager>();
    AddScreens(world.Create("GUI").Add<GUIManagerBase>());
    player = UserDataService::Instance();
    player->StartRoutine(player->Init());
    Frames(1);
  }
  void Open() {
    store = std::make_shared<platform::LocalStore>(data.Path());
    world.platform.purchases = store;
    IAPManager::Instance()->Init({&world, [this](bool ready) { answers.push_back(ready ? "ready" : "failed"); }});
    Step();
  }
  void Step(int frames = 2) {
    for (int i = 0; i < frames; ++i) {
      // A test that has not called Open has no store to poll, but its frames must still run.
      if (store) store->Poll();
      Frames(1);
    }
  }
  // Asks for the product and leaves the sheet open, so the test itself confirms or cancels. The
  // outcome is recorded as "bought" and the product, or as the product and the reason.
  void Buy(const std::string& id) {
    IAPManager::Instance()->BuyProduct(
        id, {&world, [this](const std::string& product) { answers.push_back("bought " + product); }},
        {&world,
         [this](const std::string& product, const std::string& reason) { answers.push_back(product + " " + reason); }});
    Step();
  }
  Purchase* Sheet() { return world.FindFirst<Purchase>(); }

  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<platform::LocalStore> store;
  UserDataService* player = nullptr;
  std::vector<std::string> answers;
};

TEST_F(StoreTest, AConfirmedPurchaseIsGrantedBeforeTheBuyerHearsOfIt) {
  Open();
  EXPECT_EQ(IAPManager::Instance()->GetProductPrice("tobrelapp.coin2"), "$2.99");
  EXPECT_EQ(IAPManager::Instance()->GetProductPrice("tobrelapp.none"), "");
  Buy("tobrelapp.coin2");
  ASSERT_TRUE(Sheet());
  // While the sheet is open the buyer has heard nothing; the list holds just the answer to Init.
  EXPECT_THAT(answers, ElementsAre("ready"));
  Sheet()->Confirm();
  Step();
  EXPECT_THAT(answers, ElementsAre("ready", "bought tobrelapp.coin2"));
  EXPECT_EQ(player->Ticket_count(), 1600);
  // The store has been told that the purchase is complete and will not deliver it a second time.
  EXPECT_TRUE(store->Pending().empty());
  EXPECT_THAT(analytics->lines, testing::Contains(testing::HasSubstr("af_purchase")));
}

TEST_F(StoreTest, ACancelledSheetGrantsNothing) {
  Open();
  Buy("tobrelapp.coin1");
  Sheet()->Cancel();
  Step();
  EXPECT_THAT(answers, ElementsAre("ready", "tobrelapp.coin1 UserCancelled"));
  EXPECT_EQ(player->Ticket_count(), 0);
}

TEST_F(StoreTest, BeforeTheStoreIsReadyABuyFailsAtOnceAndPricesAreEmpty) {
  // Open is not called, so the request has no store to go to. The failure callback still has to
  // come, or the buyer would wait for good.
  world.platform.purchases = nullptr;
  Buy("tobrelapp.coin1");
  EXPECT_THAT(answers, ElementsAre("tobrelapp.coin1 Init failed !"));
  EXPECT_EQ(IAPManager::Instance()->GetProductPrice("tobrelapp.coin1"), "");
}

TEST_F(StoreTest, NoAdsIsOwnedForGoodAndBuyingItAgainDeliversItAgain) {
  Open();
  Buy("tobrelapp.noads");
  Sheet()->Confirm();
  Step();
  EXPECT_TRUE(player->IsDisableAds());
  Buy("tobrelapp.noads");
  // The store knows that the product is owned, so no sheet appears, yet the success callback comes
  // again.
  EXPECT_FALSE(Sheet());
  EXPECT_THAT(answers, ElementsAre("ready", "bought tobrelapp.noads", "bought tobrelapp.noads"));
}

TEST_F(StoreTest, APurchaseNeverCompletedIsDeliveredAtTheNextStart) {
  {
    // Stands for an earlier run that ended between payment and grant. Its listener ignores the
    // purchase and so never completes it, and the closing brace ends this store before Open reads
    // the same folder.
    platform::LocalStore interrupted(data.Path());
    struct Quiet : engine::StoreListener {
      void OnInitialized() override {}
      void OnInitializeFailed(const std::string&) override {}
      void ProcessPurchase(const std::string&, const std::string&) override {}
      void OnPurchaseFailed(const std::string&, engine::PurchaseFailureReason) override {}
    } listener;
    interrupted.SetListener(&listener);
    // Answers for the player at once, so no sheet and no frames are needed.
    interrupted.SetSheetPresenter([](const std::string& id, const engine::ProductMetadata&,
                                     engine::PurchaseSheetReport& report) { report.SheetAnswered(id, true); });
    interrupted.Initialize({{.id = "tobrelapp.coin1", .localPrice = "0.99"}});
    interrupted.InitiatePurchase("tobrelapp.coin1");
    ASSERT_EQ(interrupted.Pending().size(), 1u);
  }
  Open();
  Step();
  // No Buy was called in this run: the 500 coins come from the purchase left pending in the
  // folder.
  EXPECT_EQ(player->Ticket_count(), 500);
  EXPECT_TRUE(store->Pending().empty());
}

TEST_F(StoreTest, AProductThatTheConfigurationLacksIsReportedAsFailedAndStaysPending) {
  Open();
  // Offers a product that the store can sell but the game's configuration does not know.
  store->Initialize({{.id = "tobrelapp.mystery", .localPrice = "1.00"}});
  Step();
  Buy("tobrelapp.mystery");
  Sheet()->Confirm();
  Step();
  EXPECT_EQ(answers.back(), "tobrelapp.mystery ProductUnavailable");
  EXPECT_THAT(log, testing::Contains("Need to define product ID:: tobrelapp.mystery"));
  // Keeping it pending means that the payment is not lost and can be delivered once the product is
  // known.
  EXPECT_TRUE(store->Pending().contains("tobrelapp.mystery"));
  EXPECT_FALSE(player->IsPackagePurchared("tobrelapp.mystery"));
}

TEST_F(StoreTest, APurchaseIsConfirmedOnlyOnceTheRecordThatHoldsItIsStored) {
  auto refusing = std::make_shared<RefusingStore>();
  world.platform.store = refusing;
  Open();
  Buy("tobrelapp.coin2");
  Sheet()->Confirm();
  Step();
  // The coins are already granted in memory, but the record that holds them is not stored.
  // Completing the purchase now would lose both if the game ended here, so it stays pending
  // through the later saves that also fail.
  EXPECT_EQ(player->Ticket_count(), 1600);
  EXPECT_FALSE(player->IsStored());
  EXPECT_TRUE(store->Pending().contains("tobrelapp.coin2"));
  Pass(6);
  EXPECT_TRUE(store->Pending().contains("tobrelapp.coin2"));

  // Nothing is bought or changed from here on; a repeated save succeeds by itself, and that
  // completes the purchase.
  refusing->refuse = false;
  Pass(6);
  EXPECT_TRUE(player->IsStored());
  EXPECT_TRUE(store->Pending().empty());
}

TEST_F(StoreTest, WhenSavesKeepFailingThePlayerIsToldOnceAndPlayGoesOn) {
  world.platform.store = std::make_shared<RefusingStore>();
  const auto told = [this] { return std::ranges::count(log, "The progress cannot be saved; the player is told."); };
  // A single failed save is not enough to trouble the player, so half a run of frames later there
  // is no message.
  EXPECT_FALSE(player->Save(/*force=*/true));
  Frames(30);
  EXPECT_EQ(told(), 0);
  EXPECT_FALSE(world.FindFirst<MessagePopup>());

  player->AddTicket(5, "test");
  Pass(6);
  ASSERT_EQ(told(), 1);
  MessagePopup* popup = world.FindFirst<MessagePopup>();
  ASSERT_TRUE(popup);
  EXPECT_THAT(popup->Message->Text(), testing::HasSubstr("cannot be saved"));
  popup->OnCloseClicked();
  // Further failures after the message was closed must not bring it back, which is why the count
  // stays at 1 to the end.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(player->Save(/*force=*/true));
  Pass(12);
  EXPECT_EQ(told(), 1);
  EXPECT_EQ(player->Ticket_count(), 5);
}

}  // namespace
