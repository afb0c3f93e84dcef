/*
 * Connects the game to the store: it registers the packs, starts purchases, grants what was bought
 * and confirms it. A purchase runs from BuyProduct through the store to ProcessPurchase, which
 * calls Grant and then queues the product in AwaitStore. The store is told to finish a purchase
 * only once the player's record is stored, so an interrupted run leads to another delivery and not
 * to a loss. Since the store can thus deliver twice, the ids of granted transactions are saved and
 * checked before granting.
 */
#include "game/shop/iap_manager.h"

#include "engine/ports/platform.h"
#include "framework/events/message_bus.h"
#include "framework/services/ads_manager.h"
#include "framework/storage/record_json.h"
#include "game/analytics/fire_event_manager.h"
#include "game/config/game_config_manager.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "game/services/purchase_sheet.h"
#include "game/shop/iap_package_config.h"

using namespace engine;

// What is stored under GRANTED_PURCHASES_PREF.
struct GrantedPurchases : GFramework::Utils::StorageDataBase<GrantedPurchases> {
  std::vector<std::string> TransactionIds;
  SAVED_FIELDS(TransactionIds)
};

// Explicit instantiation: the members of the storage base are generated here for this record, once
// its type is complete.
template struct GFramework::Utils::StorageDataBase<GrantedPurchases>;

namespace {

// Null on a device without a store, so callers check it before use.
engine::Store* TheStore() { return Ports().purchases.get(); }

bool IsOneOf(const std::string& id, std::initializer_list<const char*> ids) {
  for (const char* candidate : ids) {
    if (id == candidate) return true;
  }
  return false;
}

// Packs that give coins or boosters and have no other effect. The match is by exact id, so a new
// pack of this kind has to be listed here, or Grant adds none of its contents.
bool IsContentsOnly(const std::string& id) {
  return IsOneOf(id, {"tobrelapp.coin1", "tobrelapp.coin2", "tobrelapp.coin3", "tobrelapp.coin4", "tobrelapp.coin5",
                      "tobrelapp.coin6", "tobrelapp.musclecatoffer1", "tobrelapp.musclecatoffer2",
                      "tobrelapp.musclecatoffer3", "tobrelapp.musclecatoffer4", "tobrelapp.musclecatoffer5",
                      "tobrelapp.musclecatoffer6", "tobrelapp.merchantcatoffer1", "tobrelapp.merchantcatoffer2"});
}

// What the store's sheet calls a pack: what the player buys, as the shop or the popup that sells it names it.
std::string PackTitle(const IAP_Package_Data_SO& pack) {
  using enum IAP_Package_Name;
  // Coin packs are named by their amount, so 500 coins give "500 Coins". Packs without a case fall
  // through to the booster checks below.
  switch (pack.PackageName()) {
    case Coin_1:
    case Coin_2:
    case Coin_3:
    case Coin_4:
    case Coin_5:
    case Coin_6:
      return fmt::format("{} Coins", pack.CoinValue());
    case No_Ads:
      return "No Ads";
    case Starter_Pack:
      return "Starter Pack";
    case VIP_Pack:
      return "VIP Pack";
    case Merchant_Cat_Offer_1:
    case Merchant_Cat_Offer_2:
      return "Merchant Cat Offer";
    case FirstTimeOffer:
      return "Special Offer";
    case BattlePassVip:
      return "VIP Battle Pass";
    case DailyrewardVip:
      return "VIP Daily Login";
    default:
      break;
  }
  // The muscle cat sells one kind of booster.
  if (pack.JetPackValue() > 0) return fmt::format("{} Jetpacks", pack.JetPackValue());
  if (pack.SortValue() > 0) return fmt::format("{} Sorts", pack.SortValue());
  if (pack.ShuffleValue() > 0) return fmt::format("{} Shuffles", pack.ShuffleValue());
  // Reached only by a pack that has no case above and none of the three boosters.
  return "Muscle Cat Offer";
}

}  // namespace

void IAPManager::Init(Action<bool> onInitResult) {
  onInitializeResult = std::move(onInitResult);
  std::vector<engine::ProductDefinition> products;
  // Prices are written with two decimals, so 4.9 becomes "4.90".
  for (const auto& pack : GameConfigManager::Instance()->IAPPackageConfig->GetListIAP_Datas())
    products.push_back({.id = pack.PackageID(),
                        .type = pack.PackageType(),
                        .localPrice = fmt::format("{:.2f}", pack.DefaultPrice()),
                        .title = PackTitle(pack)});
  // Says only that Init has run. Purchases wait for isReady, which is set when the store reports
  // success.
  isInited = true;
  // Purchases granted before the record was stored are confirmed from here, as soon as it is.
  UserDataService::Instance()->OnStored.Add(this, &IAPManager::ConfirmStoredPurchases);
  if (engine::Store* store = TheStore()) {
    // The listener and the sheet are set before Initialize, so that an answer given during that
    // call already reaches this object.
    store->SetListener(this);
    store->SetSheetPresenter(&Purchase::Present);
    store->Initialize(std::move(products));
  } else {
    // A missing store takes the same path as a failing one, so the caller of Init still gets its
    // answer.
    OnInitializeFailed("no store on this device");
  }
}

void IAPManager::OnDestroy() {
  // The store holds a plain pointer to this object, so it is cleared here. When the world is
  // already gone, the store is not touched.
  if (World::Exists()) {
    if (engine::Store* store = TheStore()) store->SetListener(nullptr);
  }
}

void IAPManager::OnInitialized() {
  Log("[IAP] OnInitialized");
  isReady = true;
  onInitializeResult(true);
}

void IAPManager::OnInitializeFailed(const std::string& error) {
  Log("[IAP] OnInitializeFailed {}", error);
  onInitializeResult(false);
}

void IAPManager::BuyProduct(const std::string& productId, Action<std::string> onProcessCompleted,
                            Action<std::string, std::string> onProcessFailed) {
  Log("[IAP] BuyProduct:: {}", productId);
  // The handlers are kept before the readiness check, because a refusal is answered through the
  // one just stored, and before BuyProduct returns.
  onProcessPurchaseResult = std::move(onProcessCompleted);
  onPurchaseFailedResult = std::move(onProcessFailed);
  engine::Store* store = TheStore();
  if (!isReady || !store) {
    onPurchaseFailedResult(productId, "Init failed !");
    return;
  }
  // Marks a purchase the player has started, as opposed to one that the store delivers by itself.
  // Set before the call, as the store may answer within it.
  isBuyingProduct = true;
  store->InitiatePurchase(productId);
}

std::string IAPManager::GetProductPrice(const std::string& productId) const {
  const engine::ProductMetadata* metadata = GetProductMetadata(productId);
  return metadata ? metadata->localizedPriceString : "";
}

const engine::ProductMetadata* IAPManager::GetProductMetadata(const std::string& productId) const {
  engine::Store* store = TheStore();
  // Null before the store is ready and for an empty id; GetProductPrice turns that into an empty
  // string.
  if (!isReady || !store || productId.empty()) return nullptr;
  return store->Metadata(productId);
}

void IAPManager::ProcessPurchase(const std::string& productId, const std::string& transactionId) {
  // A transaction granted earlier is delivered again when its confirmation never reached the
  // store. It is queued for confirmation without adding the contents a second time. An empty id
  // cannot be recognised and goes on to Grant.
  if (!transactionId.empty() && std::ranges::count(GrantedTransactions(), transactionId) > 0) {
    Log("[IAP] ProcessPurchase:: Granted before: {} {}", productId, transactionId);
    AwaitStore(productId);
    return;
  }
  if (!Grant(productId, transactionId)) {
    // Left pending, so that a later configuration that knows the pack can still grant it.
    const auto failed = std::exchange(onPurchaseFailedResult, {});
    // The state is cleared before the handler runs, so a handler that starts another purchase
    // keeps its new callbacks and flag.
    onProcessPurchaseResult = {};
    isBuyingProduct = false;
    failed(productId, "ProductUnavailable");
    return;
  }
  // Reported only for a purchase started in this session, so a redelivery at start is not counted
  // as a new sale. It must come before the flag is cleared below.
  if (isBuyingProduct) FireEventManager::BuyPack(productId, GetProductMetadata(productId));
  std::exchange(onProcessPurchaseResult, {})(productId);
  onPurchaseFailedResult = {};
  isBuyingProduct = false;
  Log("[IAP] ProcessPurchase:: Complete: {}", productId);
  AwaitStore(productId);
}

void IAPManager::AwaitStore(const std::string& productId) {
  // Until the record that holds the contents is stored, the store keeps the purchase and delivers it again at the
  // next start.
  awaitingStore.push_back(productId);
  // Grant has already asked for a save, so the record may have been stored before this product was
  // queued. Without this check the product would wait for the next save.
  if (UserDataService::Instance()->IsStored()) ConfirmStoredPurchases();
}

std::vector<std::string>& IAPManager::GrantedTransactions() {
  // Loaded on first use and then kept; with nothing saved the list starts empty. The reference
  // lets RememberGranted append to the kept list itself, so later checks see the new id without
  // another load.
  if (!grantedTransactions) {
    grantedTransactions =
        GrantedPurchases::LoadData(GRANTED_PURCHASES_PREF).value_or(GrantedPurchases{}).TransactionIds;
  }
  return *grantedTransactions;
}

void IAPManager::RememberGranted(const std::string& transactionId) {
  if (transactionId.empty()) return;
  std::vector<std::string>& granted = GrantedTransactions();
  granted.push_back(transactionId);
  // Drops the oldest ids from the front, so the list stays at kGrantedKept entries. With one entry
  // too many, just the first is erased.
  if (granted.size() > kGrantedKept) granted.erase(granted.begin(), granted.end() - kGrantedKept);
  GrantedPurchases stored;
  stored.TransactionIds = granted;
  PlayerPrefsHelper::SetString(GRANTED_PURCHASES_PREF, stored.ToJSonString());
}

void IAPManager::ConfirmStoredPurchases() {
  engine::Store* store = TheStore();
  // The queue is emptied before the loop, so a confirmation that leads back here finds nothing to
  // confirm twice, and the loop runs over a list that cannot change.
  for (const std::string& productId : std::exchange(awaitingStore, {})) {
    if (store) store->ConfirmPendingPurchase(productId);
  }
}

void IAPManager::OnPurchaseFailed(const std::string& productId, engine::PurchaseFailureReason reason) {
  // The store refuses the purchase as a duplicate, so the contents are granted and the buyer is
  // told of success. If the configuration does not know the product, the failure handler is called
  // instead. For other reasons the second test is not evaluated and nothing is granted.
  if (reason == engine::PurchaseFailureReason::DuplicateTransaction && ProductPurcharsed(productId)) {
    std::exchange(onProcessPurchaseResult, {})(productId);
  } else {
    std::exchange(onPurchaseFailedResult, {})(productId, engine::ReasonName(reason));
  }
  isBuyingProduct = false;
  Log("[IAP] OnPurchaseFailed - Product: '{}', PurchaseFailureReason: {}", productId, engine::ReasonName(reason));
}

// No transaction belongs to this grant, and RememberGranted ignores the empty id.
bool IAPManager::ProductPurcharsed(const std::string& productId) { return Grant(productId, ""); }

// Gives the contents of a pack and saves the player. It returns false only when the configuration
// has no such pack, before anything has changed. It does not look for earlier grants;
// ProcessPurchase does that for transactions with an id.
bool IAPManager::Grant(const std::string& productId, const std::string& transactionId) {
  const IAP_Package_Data_SO* pack = GameConfigManager::Instance()->IAPPackageConfig->GetPackageIAPByID(productId);
  if (!pack) {
    Log("Need to define product ID:: {}", productId);
    return false;
  }
  UserDataService& player = *UserDataService::Instance();
  player.AddPackagePurchared(productId);
  // Both products remove adverts for good, and any coins or boosters in the pack are added as
  // well. The running game is told only if it exists, since a purchase can also arrive outside a
  // level.
  if (IsOneOf(productId, {"tobrelapp.noads", "tobrelapp.firsttimeoffer"})) {
    CheckAddContent(*pack);
    player.SetIsDisableAds(true);
    AdsManager::Instance()->HideBannerAds();
    FireEventManager::RemoveAdsDX();
    if (GameService::IsInstanceValid()) GameService::Instance()->RecheckNoads();
    MessageBus::Annouce(MessageBusType::UPDATE_NOADS);
  } else if (IsOneOf(productId, {"tobrelapp.starterpack", "tobrelapp.vippack"})) {
    CheckAddContent(*pack);
    MessageBus::Annouce(MessageBusType::UPDATE_BOOSTER);
    MessageBus::Annouce(MessageBusType::UPDATE_SHOP);
  } else if (productId == "tobrelapp.vipbattlepass") {
    // The two VIP passes only unlock their track: coin or booster values in their configuration
    // rows would not be paid.
    player.BuyVipBattlePass();
  } else if (productId == "tobrelapp.vipdailyreward") {
    player.ByVipDailyReard();
  } else if (IsContentsOnly(productId)) {
    CheckAddContent(*pack);
  } else {
    Log("---> not find package id:{}", productId);
  }
  // Only now, so that no other write can store the id without the contents.
  RememberGranted(transactionId);
  player.Save(/*force=*/true);
  return true;
}

void IAPManager::CheckAddContent(const IAP_Package_Data_SO& pack) {
  UserDataService& player = *UserDataService::Instance();
  // The pack's coins are paid in as tickets, marked with "IAP" as their source.
  player.AddTicket(pack.CoinValue(), "IAP");
  player.AddBooster(ItemID::SORT, pack.SortValue());
  player.AddBooster(ItemID::SHUFFLE, pack.ShuffleValue());
  player.AddBooster(ItemID::JETPACK, pack.JetPackValue());
}
