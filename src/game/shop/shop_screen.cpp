/*
 * Fills the shop's entries from the pack configuration, passes their buy clicks to IAPManager, and
 * hides what is no longer for sale. Show prepares the entries first, then the sections, which read
 * the entries' active flags, and scrolls last. While the screen lives, UPDATE_SHOP and
 * UPDATE_NOADS make entries and sections test their visibility again. The purchase callbacks
 * change nothing on the screen.
 */
#include "game/shop/shop_screen.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/audio/audio_controller.h"
#include "framework/events/message_bus.h"
#include "game/config/game_config_manager.h"
#include "game/constants/sound_name.h"
#include "game/player/user_data_service.h"
#include "game/shop/iap_manager.h"

using namespace engine;

namespace {

// The pack configuration must be loaded before an entry or button asks for its pack. An unknown
// name gives an empty result, and GetPackageDataByName logs it.
std::optional<IAP_Package_Data_SO> FindPack(IAP_Package_Name name) {
  const auto* pack = GameConfigManager::Instance()->IAPPackageConfig->GetPackageDataByName(name);
  if (!pack) return std::nullopt;
  return *pack;
}

}  // namespace

std::string PackPriceText(const IAP_Package_Data_SO& pack) {
  std::string price = IAPManager::Instance()->GetProductPrice(pack.PackageID());
  if (!price.empty()) return price;
  // Reached while the store has no text for the pack: a default price of 4.99 reads "$4.99".
  // Entries ask again at each Show, so the store's own text replaces it once there is one.
  return fmt::format("${}", pack.DefaultPrice());
}

// A hidden entry still hears of later purchases, so it stays on the bus for as long as it lives.
void IAP_Item::Awake() {
  MessageBus::Subscribe(MessageBusType::UPDATE_SHOP, this, &IAP_Item::RefreshVisibility);
  MessageBus::Subscribe(MessageBusType::UPDATE_NOADS, this, &IAP_Item::RefreshVisibility);
}

void IAP_Item::OnDestroy() {
  MessageBus::Unsubscribe(MessageBusType::UPDATE_SHOP, {this, &IAP_Item::RefreshVisibility});
  MessageBus::Unsubscribe(MessageBusType::UPDATE_NOADS, {this, &IAP_Item::RefreshVisibility});
}

// GetPackageData has to run first, because the steps after it read PackData. Subclasses change
// single steps and keep this order.
void IAP_Item::InitPackage() {
  GetPackageData();
  GetPackIconSprite();
  GetPackPrice();
  GetPackValue();
  RefreshVisibility();
}

void IAP_Item::GetPackageData() { PackData = FindPack(PackageName); }

void IAP_Item::GetPackPrice() {
  // Without a pack or a label the old text stays as it was.
  if (!PackData || !PackagePrice) return;
  PackagePrice->SetText(PackPriceText(*PackData));
}

void IAP_Item::OnBuyClicked() {
  if (!PackData) return;
  // The grant comes before the success callback, so OnPurchasedSuccess has nothing to hand out;
  // adding contents there would give them twice.
  IAPManager::Instance()->BuyProduct(PackData->PackageID(), {this, &IAP_Item::OnPurchasedSuccess},
                                     {this, &IAP_Item::OnPurchasedFail});
}

void IAP_Item::OnPurchasedSuccess(const std::string& productId) { Log("OnPurchasedSuccess : {}", productId); }

void IAP_Item::OnPurchasedFail(const std::string& productId, const std::string& reason) {
  Log("OnPurchasedFail : {}, reason: {}", productId, reason);
}

void IAP_Item::RefreshVisibility() { SetActive(IsForSale()); }

void IAP_Item_Coin::GetPackValue() {
  if (PackData && PackageVaulue) {
    PackageVaulue->SetText(fmt::format("{}\n<color=#83311C>Coins</color>", PackData->CoinValue()));
  }
}

void IAP_Item_Coin::GetPackIconSprite() {
  // A pack without an icon name keeps the sprite that the layout gave the image.
  if (PackData && PackageIcon && !PackData->PackageIcon().empty()) PackageIcon->SetSprite(PackData->PackageIcon());
}

void IAP_Item_Pack::GetPackValue() {
  if (!PackData) return;
  const auto show = [](const Ref<Label>& label, int value) {
    if (label) label->SetText(fmt::format("x{}", value));
  };
  show(CoinValue, PackData->CoinValue());
  show(SortValue, PackData->SortValue());
  show(ShuffleValue, PackData->ShuffleValue());
  show(JetpackValue, PackData->JetPackValue());
}

// An entry whose pack was not found counts as for sale and stays visible, though OnBuyClicked then
// returns at once.
bool IAP_Item_Pack::IsForSale() const {
  return !PackData || !UserDataService::Instance()->IsPackagePurchared(PackData->PackageID());
}

void IAP_Item_NoAds::InitPackage() { IAP_Item::InitPackage(); }

// Goes by the player's adverts flag and not by this pack's id, so the entry hides whichever way
// adverts were turned off.
bool IAP_Item_NoAds::IsForSale() const { return !UserDataService::Instance()->IsDisableAds(); }

void ShopGroupPack::Awake() {
  MessageBus::Subscribe(MessageBusType::UPDATE_SHOP, this, &ShopGroupPack::Refresh);
  MessageBus::Subscribe(MessageBusType::UPDATE_NOADS, this, &ShopGroupPack::Refresh);
}

void ShopGroupPack::OnDestroy() {
  MessageBus::Unsubscribe(MessageBusType::UPDATE_SHOP, {this, &ShopGroupPack::Refresh});
  MessageBus::Unsubscribe(MessageBusType::UPDATE_NOADS, {this, &ShopGroupPack::Refresh});
}

void ShopGroupPack::Refresh() {
  // Entries are tested by their own flag: a hidden section hides them all from the hierarchy.
  const bool any = std::any_of(Groups.begin(), Groups.end(),
                               [](const Ref<IAP_Item>& item) { return item && item->GetObject().ActiveSelf(); });
  // A section with no entries, or with null ones only, hides too, as any_of then gives false.
  SetActive(any);
}

bool ShopScreen::Show(const GUIParameter& parameter) {
  if (parameter.has_value()) {
    // The pointer form of any_cast gives null for another type instead of throwing, and data is
    // then cleared. Without a parameter data is left alone: after a Show that asked for Coin, a
    // plain Show scrolls to Coin again.
    const Data* given = std::any_cast<Data>(&parameter);
    data = given ? std::optional<Data>(*given) : std::nullopt;
  }
  AudioController::PlaySFX(SoundName::sound_popup);
  for (const auto& item : ListIAP_Item) {
    if (item) item->InitPackage();
  }
  // Must follow the loop above: Refresh reads the active flags that InitPackage has just set, and
  // would otherwise judge a section by old ones.
  for (const auto& group : listGroupPack) {
    if (group) group->Refresh();
  }
  const bool shown = GUIBase::Show(parameter);
  ScrollToGroup(data ? data->GroupNeedShow : ShopItemGroup::Pack);
  return shown;
}

void ShopScreen::ScrollToGroup(ShopItemGroup group) {
  const auto found = std::find_if(listGroupItem.begin(), listGroupItem.end(),
                                  [group](const GroupItemLoacation& g) { return g.ShopItemGroup() == group; });
  // A group that was never registered gives null here and ends in the log line below, with the
  // scroll position unchanged.
  Object* first = found == listGroupItem.end() ? nullptr : found->GetFirstItemTran();
  if (!first || !scrollRect) {
    Log("---> can not find group : {}", EnumName(group));
    return;
  }
  Log("----> shop show group: {}", EnumName(group));
  // Entries and sections may just have been shown or hidden, so the layout is brought up to date
  // before a position in it is used.
  UpdateLayout();
  // Leaves 180 + 20 = 200 above the first entry, so the section's ribbon is in view with 20 to
  // spare.
  scrollRect->ScrollToStart(*first, kSectionHead + 20);
}

void ButtonNoAds::Awake() {
  // A pack that was set beforehand is kept; otherwise it is looked up once, here, and not again on
  // later enabling.
  if (!noAdsDataSO) noAdsDataSO = FindPack(IAP_Package_Name::No_Ads);
  MessageBus::Subscribe(MessageBusType::UPDATE_NOADS, this, &ButtonNoAds::Refresh);
}

// Adverts may already be off when the button appears, with no message to come, so the flag is read
// here as well.
void ButtonNoAds::OnEnable() { Refresh(); }

void ButtonNoAds::OnDestroy() { MessageBus::Unsubscribe(MessageBusType::UPDATE_NOADS, {this, &ButtonNoAds::Refresh}); }

void ButtonNoAds::Refresh() { SetActive(!UserDataService::Instance()->IsDisableAds()); }

void ButtonNoAds::OnBuyClicked() {
  if (!noAdsDataSO) return;
  // Both callbacks are empty on purpose of the flow: the button's visibility hangs on UPDATE_NOADS
  // and OnEnable, not on the purchase's answer.
  IAPManager::Instance()->BuyProduct(noAdsDataSO->PackageID(), {this, [](const std::string&) {}},
                                     {this, [](const std::string&, const std::string&) {}});
}
