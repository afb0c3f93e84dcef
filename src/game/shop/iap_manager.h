// Registers the shop's packs with the platform store, starts purchases, answers prices, and grants a pack's
// contents when the store reports it bought: coins, boosters, no adverts or a VIP pass.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ports/store.h"
#include "framework/singleton.h"

struct IAP_Package_Data_SO;

class IAPManager : public SingletonMono<IAPManager>, private engine::StoreListener {
 public:
  // The store delivers a purchase again until it hears that it is delivered; a run that ends between the grant's save
  // and that word would grant it twice. The transaction ids of what was granted are kept under a key of their own, so
  // that the player record keeps its fields, and a purchase whose id is among them is confirmed without a grant.
  static constexpr const char* GRANTED_PURCHASES_PREF = "GRANTED_PURCHASES";
  // The store delivers again only what it still holds pending, the latest purchases: older ids are let go.
  static constexpr std::size_t kGrantedKept = 20;

  void Init(engine::Action<bool> onInitResult);
  // Every purchase of the game. The contents are granted before `onProcessCompleted` runs.
  void BuyProduct(const std::string& productId, engine::Action<std::string> onProcessCompleted,
                  engine::Action<std::string, std::string> onProcessFailed);
  // The store's price text; "" while the store is not ready or does not know the id.
  std::string GetProductPrice(const std::string& productId) const;
  const engine::ProductMetadata* GetProductMetadata(const std::string& productId) const;
  bool IsBuyingProduct() const { return isBuyingProduct; }
  bool IsInited() const { return isInited; }

  // Grants a pack. False for an id that the configuration lacks: nothing is recorded.
  bool ProductPurcharsed(const std::string& productId);
  static void CheckAddContent(const IAP_Package_Data_SO& pack);

  void OnDestroy() override;

 private:
  void OnInitialized() override;
  void OnInitializeFailed(const std::string& error) override;
  void ProcessPurchase(const std::string& productId, const std::string& transactionId) override;
  void OnPurchaseFailed(const std::string& productId, engine::PurchaseFailureReason reason) override;
  // The grant of ProductPurcharsed, which keeps the purchase's transaction id, when there is one, in its save.
  bool Grant(const std::string& productId, const std::string& transactionId);
  // Confirmed to the store once the record is stored.
  void AwaitStore(const std::string& productId);
  void ConfirmStoredPurchases();
  std::vector<std::string>& GrantedTransactions();
  // Written beside the record, to be stored by the grant's own save.
  void RememberGranted(const std::string& transactionId);

  engine::Action<bool> onInitializeResult;
  engine::Action<std::string> onProcessPurchaseResult;
  engine::Action<std::string, std::string> onPurchaseFailedResult;
  bool isInited = false;
  bool isReady = false;
  bool isBuyingProduct = false;
  // Granted, and waiting for the record to be stored before the store hears that they are delivered.
  std::vector<std::string> awaitingStore;
  // The store's ids of the latest purchases granted, oldest first, as stored under GRANTED_PURCHASES_PREF.
  std::optional<std::vector<std::string>> grantedTransactions;
};
