// The platform's store of in-app purchases. Its answers come on later frames, from Poll.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/callback.h"

namespace engine {

enum class ProductType { Consumable, NonConsumable, Subscription };

// Why a purchase failed, by the store's names.
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};
const char* ReasonName(PurchaseFailureReason reason);

struct ProductMetadata {
  std::string localizedPriceString;
  // A decimal number in text, "1.99": prices are decimal, never binary fractions.
  std::string localizedPrice;
  std::string isoCurrencyCode;
  std::string localizedTitle;
};

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  // What a store without a catalogue of its own asks, in dollars: "0.99".
  std::string localPrice;
  std::string title;
};

// How a store that draws no screens of its own asks the player: the game opens its sheet and reports the answer.
class PurchaseSheetReport {
 public:
  virtual ~PurchaseSheetReport() = default;
  virtual void SheetAnswered(const std::string& productId, bool confirmed) = 0;
};
using PurchaseSheetPresenter =
    std::function<void(const std::string& productId, const ProductMetadata& product, PurchaseSheetReport& report)>;

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(const std::string& error) = 0;
  // Also for a purchase that an earlier run left uncompleted. The listener answers with ConfirmPendingPurchase.
  // `transactionId` is the store's own id of this purchase: the same at every delivery of it, and never another's,
  // so that a purchase delivered again can be told from a new one of the same product.
  virtual void ProcessPurchase(const std::string& productId, const std::string& transactionId) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

class Store {
 public:
  virtual ~Store() = default;

  // Null detaches the listener; a listener detaches itself before it goes.
  virtual void SetListener(StoreListener* listener) = 0;
  // Answered once, with OnInitialized or OnInitializeFailed.
  virtual void Initialize(std::vector<ProductDefinition> products) = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
  // Null until the store is ready, or for an unknown id.
  virtual const ProductMetadata* Metadata(const std::string& productId) const = 0;
  // Stores that have screens of their own ignore it.
  virtual void SetSheetPresenter(PurchaseSheetPresenter presenter) = 0;
  virtual void Poll() = 0;
};

}  // namespace engine
