/*
 * Maps each purchase failure reason to a string literal, which callers must not free.
 */
#include "engine/ports/store.h"

namespace engine {

const char* ReasonName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
      return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
      return "DuplicateTransaction";
    // Without a default label, compilers that check enum switches can report a reason added
    // without a name. Values outside the enum also end up as "Unknown".
    case PurchaseFailureReason::Unknown:
      break;
  }
  return "Unknown";
}

}  // namespace engine
