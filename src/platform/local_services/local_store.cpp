#include "platform/local_services/local_store.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

using engine::PurchaseFailureReason;
using engine::StoreListener;

LocalStore::LocalStore(const std::filesystem::path& dataDir) {
  if (!dataDir.empty()) file_ = dataDir / "purchases.json";
  Load();
}

void LocalStore::Load() {
  if (file_.empty()) return;
  std::ifstream in(file_);
  if (!in) return;
  try {
    const auto json = nlohmann::json::parse(in);
    for (const auto& id : json.value("owned", nlohmann::json::array())) owned_.insert(id.get<std::string>());
    for (const auto& id : json.value("pending", nlohmann::json::array())) pending_.insert(id.get<std::string>());
  } catch (const std::exception&) {
    // A damaged file is set aside rather than lost; the store starts empty.
    std::error_code ignored;
    std::filesystem::rename(file_, file_.string() + ".damaged", ignored);
  }
}

void LocalStore::Save() const {
  if (file_.empty()) return;
  const nlohmann::json json{{"owned", owned_}, {"pending", pending_}};
  const auto temporary = file_.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << json.dump(1);
    if (!out.flush()) return;
  }
  std::error_code ignored;
  std::filesystem::rename(temporary, file_, ignored);
}

void LocalStore::Initialize(std::vector<engine::ProductDefinition> products) {
  for (auto& product : products) {
    metadata_[product.id] = {.localizedPriceString = "$" + product.localPrice,
                             .localizedPrice = product.localPrice,
                             .isoCurrencyCode = "USD",
                             .localizedTitle = product.title};
    products_[product.id] = std::move(product);
  }
  ready_ = true;
  Later([](StoreListener& listener) { listener.OnInitialized(); });
  for (const std::string& id : pending_) Later([id](StoreListener& listener) { listener.ProcessPurchase(id); });
}

void LocalStore::InitiatePurchase(const std::string& productId) {
  const auto product = products_.find(productId);
  auto fail = [this, productId](PurchaseFailureReason reason) {
    Later([productId, reason](StoreListener& listener) { listener.OnPurchaseFailed(productId, reason); });
  };
  if (!ready_ || !presenter_) return fail(PurchaseFailureReason::PurchasingUnavailable);
  if (product == products_.end()) return fail(PurchaseFailureReason::ProductUnavailable);
  if (!asking_.empty() || pending_.contains(productId)) return fail(PurchaseFailureReason::ExistingPurchasePending);
  if (product->second.type != engine::ProductType::Consumable && owned_.contains(productId))
    return fail(PurchaseFailureReason::DuplicateTransaction);
  asking_ = productId;
  presenter_(productId, metadata_.at(productId), *this);
}

void LocalStore::SheetAnswered(const std::string& productId, bool confirmed) {
  if (productId != asking_) return;
  asking_.clear();
  if (!confirmed) {
    Later([productId](StoreListener& listener) {
      listener.OnPurchaseFailed(productId, PurchaseFailureReason::UserCancelled);
    });
    return;
  }
  pending_.insert(productId);
  if (products_.at(productId).type != engine::ProductType::Consumable) owned_.insert(productId);
  Save();
  Later([productId](StoreListener& listener) { listener.ProcessPurchase(productId); });
}

void LocalStore::ConfirmPendingPurchase(const std::string& productId) {
  if (pending_.erase(productId)) Save();
}

const engine::ProductMetadata* LocalStore::Metadata(const std::string& productId) const {
  if (!ready_) return nullptr;
  const auto found = metadata_.find(productId);
  return found == metadata_.end() ? nullptr : &found->second;
}

void LocalStore::Poll() { notifications_.Deliver(listener_); }

}  // namespace platform
