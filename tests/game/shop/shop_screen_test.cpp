/*
 * Opens the shop screen in a small world and checks what its entries and sections show before and
 * after a purchase. Without a store the entries fall back on prices of their own; with one, a
 * purchase goes through the sheet and IAPManager, and the screen hides what can't be bought again.
 * A test finds an entry by its package name, presses its buy button and then looks at the entry,
 * its section and the player's record.
 */
#include "game/shop/shop_screen.h"

#include <gmock/gmock.h>

#include "app/screen_table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/events/message_bus.h"
#include "game/config/game_config_manager.h"
#include "game/player/user_data_service.h"
#include "game/services/purchase_sheet.h"
#include "game/shop/iap_manager.h"
#include "platform/local_services/local_store.h"
#include "support/world_test.h"

using namespace engine;

namespace {

class ShopScreenTest : public WorldTest {
 protected:
  // No store is connected here, so a test that buys must call OpenStore first.
  ShopScreenTest() {
    world.Create("Config").Add<GameConfigManager>();
    AddScreens(world.Create("GUI").Add<GUIManagerBase>());
    player = UserDataService::Instance();
    MessageBus::Instance()->Initialize();
  }
  void OpenStore() {
    store = std::make_shared<platform::LocalStore>(data.Path());
    world.platform.purchases = store;
    IAPManager::Instance()->Init({&world, [](bool) {}});
    Step();
  }
  void Step(int frames = 3) {
    for (int i = 0; i < frames; ++i) {
      if (store) store->Poll();
      Frames(1);
    }
  }
  ShopScreen& Open(ShopItemGroup group = ShopItemGroup::Pack) {
    GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_ShopScreenHandler, ShopScreen::Data{.GroupNeedShow = group});
    // The long step lets the screen finish opening and scrolling before its positions are read.
    Step(40);
    return *world.FindFirst<ShopScreen>();
  }
  template <class Item>
  Item& Entry(ShopScreen& shop, IAP_Package_Name name) {
    for (const auto& item : shop.ListIAP_Item) {
      // The cast is made on a reference, so an entry of another kind throws instead of giving a
      // null. Together with the throw below, a test gets either the right entry or an exception.
      if (item && item->IAPPackageName() == name) return dynamic_cast<Item&>(*item);
    }
    throw std::logic_error("no entry");
  }
  void Buy(IAP_Item& item) {
    item.OnBuyClicked();
    Step();
    // The sheet has to be up by now, which needs a connected store; the frames after it carry the
    // grant and the update of the screen.
    world.FindFirst<Purchase>()->Confirm();
    Step(10);
  }
  // Reads the object's own flag, so entries and sections are judged separately.
  static bool Shown(const Component& c) { return c.GetObject().ActiveSelf(); }

  std::shared_ptr<platform::LocalStore> store;
  UserDataService* player = nullptr;
};

// Every price here comes from the entry or its configuration, as no store has been asked.
TEST_F(ShopScreenTest, WithoutAStoreEveryEntryShowsItsOwnPriceAndContents) {
  ShopScreen& shop = Open();
  auto& starter = Entry<IAP_Item_Pack>(shop, IAP_Package_Name::Starter_Pack);
  EXPECT_EQ(starter.PackagePrice->Text(), "$1.99");
  EXPECT_EQ(starter.CoinValue->Text(), "x1000");
  EXPECT_EQ(starter.JetpackValue->Text(), "x1");
  auto& coins = Entry<IAP_Item_Coin>(shop, IAP_Package_Name::Coin_6);
  EXPECT_EQ(coins.PackagePrice->Text(), "$49.99");
  EXPECT_EQ(coins.PackageVaulue->Text(), "35000\n<color=#83311C>Coins</color>");
}

// Each section opens with its first entry wholly in the window, under its own ribbon.
TEST_F(ShopScreenTest, TheChosenSectionOpensWithItsFirstEntryWhollyInView) {
  const auto onScreen = [](const Object& object) {
    const Rect local = RectTransform::Of(const_cast<Object&>(object)).LocalRect();
    const Vec2 a = ScreenPointOf(object, Vec3(local.min, 0));
    const Vec2 b = ScreenPointOf(object, Vec3(local.max, 0));
    // The two corners may swap places on the way to the screen, so the smaller and larger values
    // are sorted out again for each axis.
    return Rect{glm::min(a, b), glm::max(a, b)};
  };
  for (ShopItemGroup group : {ShopItemGroup::Pack, ShopItemGroup::Coin, ShopItemGroup::NoAds}) {
    ShopScreen& shop = Open(group);
    // Searches the sections by their group field, so their order in the list does not matter.
    const auto section = std::ranges::find(shop.listGroupItem, group, &GroupItemLoacation::ShopItemGroup);
    const Rect entry = onScreen(*section->GetFirstItemTran());
    const Rect window = onScreen(shop.scrollRect->GetObject());
    EXPECT_GE(entry.min.y, window.min.y) << EnumName(group);
    EXPECT_LE(entry.max.y, window.max.y) << EnumName(group);
    // The ribbon above the entry, 83 pixels tall on this screen, shows too.
    EXPECT_GT(entry.min.y - window.min.y, 80) << EnumName(group);
    // The screen is closed, and given time to finish, so that the next group is chosen by a fresh
    // opening and not by the scroll position left behind.
    GUIManagerBase::Instance()->HideGUI(GUIName::GUI_ShopScreenHandler);
    Step(40);
  }
}

TEST_F(ShopScreenTest, BoughtBundlesHideTheirEntriesAndThenTheirSection) {
  OpenStore();
  ShopScreen& shop = Open();
  auto& starter = Entry<IAP_Item_Pack>(shop, IAP_Package_Name::Starter_Pack);
  auto& vip = Entry<IAP_Item_Pack>(shop, IAP_Package_Name::VIP_Pack);
  Buy(starter);
  EXPECT_FALSE(Shown(starter));
  EXPECT_TRUE(Shown(vip));
  // One of the two bundles can still be bought, so their section has to stay until the second is
  // gone.
  EXPECT_TRUE(Shown(*shop.listGroupPack.front()));
  Buy(vip);
  EXPECT_FALSE(Shown(vip));
  EXPECT_FALSE(Shown(*shop.listGroupPack.front()));
  // The starter pack brings 1000 coins and the VIP pack the other 5000.
  EXPECT_EQ(player->Ticket_count(), 6000);
}

TEST_F(ShopScreenTest, APackBoughtInAnEarlierRunIsHiddenWhenTheShopOpens) {
  // The purchase is written straight into the player's record before the screen exists, so the
  // entry has to be hidden on opening and not by a purchase event. The shop opens at the coins,
  // which shows that entries outside the chosen section are updated too.
  player->AddPackagePurchared("tobrelapp.starterpack");
  ShopScreen& shop = Open(ShopItemGroup::Coin);
  EXPECT_FALSE(Shown(Entry<IAP_Item_Pack>(shop, IAP_Package_Name::Starter_Pack)));
  EXPECT_TRUE(Shown(Entry<IAP_Item_Pack>(shop, IAP_Package_Name::VIP_Pack)));
}

TEST_F(ShopScreenTest, BuyingNoAdsHidesItsEntryAndItsSection) {
  OpenStore();
  ShopScreen& shop = Open(ShopItemGroup::NoAds);
  auto& noAds = Entry<IAP_Item_NoAds>(shop, IAP_Package_Name::No_Ads);
  Buy(noAds);
  EXPECT_TRUE(player->IsDisableAds());
  EXPECT_FALSE(Shown(noAds));
  // The section without adverts is the last in the same list whose first is the bundles' section,
  // and with its entry gone it is hidden as well.
  EXPECT_FALSE(Shown(*shop.listGroupPack.back()));
}

}  // namespace
