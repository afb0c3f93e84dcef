// Registers the shop's packs with the platform store, starts purchases, answers prices, and grants a pack's
// contents when the store reports it bought: coins, boosters, no adverts or a VIP pass.
#pragma once

#include <string>
#include <vector>

#include "engine/ports/store.h"
#include "framework/singleton.h"

struct IAP_Package_Data_SO;

class IAPManager : public SingletonMono<IAPManager>, private engine::StoreListener {
 public:
  void Init(Action<bool> onInitResult);
  // Every purchase of the game. The contents are granted before `onProcessCompleted` runs.
  void BuyProduct(const std::string& productId, Action<std::string> onProcessCompleted,
                  Action<std::string, std::string> onProcessFailed);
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
  void ProcessPurchase(const std::string& productId) override;
  void OnPurchaseFailed(const std::string& productId, engine::PurchaseFailureReason reason) override;
  void ConfirmStoredPurchases();

  Action<bool> onInitializeResult;
  Action<std::string> onProcessPurchaseResult;
  Action<std::string, std::string> onPurchaseFailedResult;
  bool isInited = false;
  bool isReady = false;
  bool isBuyingProduct = false;
  // Granted, and waiting for the record to be stored before the store hears that they are delivered.
  std::vector<std::string> awaitingStore;
};
