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

namespace {

// Gathers the ids of the file's "owned" and "pending" lists as far as the file reads: a cut or damaged file still
// gives every id written before the damage, and an item that is no text is passed over.
class IdGatherer final : public nlohmann::json_sax<nlohmann::json> {
 public:
  IdGatherer(std::set<std::string>& owned, std::set<std::string>& pending) : owned_(owned), pending_(pending) {}

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool string(string_t& text) override {
    if (list_ && depth_ == 2) list_->insert(text);
    return true;
  }
  bool start_object(std::size_t) override { return Enter(); }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override {
    if (depth_ == 1) list_ = key_ == "owned" ? &owned_ : key_ == "pending" ? &pending_ : nullptr;
    return Enter();
  }
  bool end_array() override { return Leave(); }
  bool key(string_t& name) override {
    if (depth_ == 1) key_ = name;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return !(damaged = true);
  }

  bool damaged = false;

 private:
  bool Enter() {
    ++depth_;
    return true;
  }
  bool Leave() {
    if (--depth_ <= 1) list_ = nullptr;
    return true;
  }

  std::set<std::string>& owned_;
  std::set<std::string>& pending_;
  std::set<std::string>* list_ = nullptr;
  std::string key_;
  int depth_ = 0;
};

bool IsWellFormed(const std::string& text) {
  if (!nlohmann::json::accept(text)) return false;
  const auto json = nlohmann::json::parse(text);
  if (!json.is_object()) return false;
  for (const char* list : {"owned", "pending"}) {
    const auto ids = json.find(list);
    if (ids == json.end()) continue;
    if (!ids->is_array()) return false;
    for (const auto& id : *ids) {
      if (!id.is_string()) return false;
    }
  }
  return true;
}

}  // namespace

void LocalStore::Load() {
  if (file_.empty()) return;
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  IdGatherer gatherer(owned_, pending_);
  nlohmann::json::sax_parse(text, &gatherer, nlohmann::json::input_format_t::json, /*strict=*/true);
  if (IsWellFormed(text)) return;

  // What was read is written anew; the damaged file is set aside under a name that no later damage takes.
  std::error_code error;
  std::filesystem::path aside;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number)
    aside = file_.string() + ".damaged-" + std::to_string(number);
  std::filesystem::rename(file_, aside, error);
  Save();
}

bool LocalStore::Save() const {
  if (file_.empty()) return true;
  const nlohmann::json json{{"owned", owned_}, {"pending", pending_}};
  const auto temporary = file_.string() + ".tmp";
  std::ofstream out(temporary, std::ios::trunc);
  out << json.dump(1);
  out.close();
  std::error_code error;
  if (out.fail()) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  std::filesystem::rename(temporary, file_, error);
  return !error;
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
  const bool owns = products_.at(productId).type != engine::ProductType::Consumable;
  const bool ownedBefore = owned_.contains(productId);
  pending_.insert(productId);
  if (owns) owned_.insert(productId);
  if (!Save()) {
    // A purchase that cannot be written down would be lost to the next start: it is not taken.
    pending_.erase(productId);
    if (!ownedBefore) owned_.erase(productId);
    Later([productId](StoreListener& listener) {
      listener.OnPurchaseFailed(productId, PurchaseFailureReason::PurchasingUnavailable);
    });
    return;
  }
  Later([productId](StoreListener& listener) { listener.ProcessPurchase(productId); });
}

void LocalStore::ConfirmPendingPurchase(const std::string& productId) {
  if (pending_.erase(productId)) unsaved_ = !Save();
}

const engine::ProductMetadata* LocalStore::Metadata(const std::string& productId) const {
  if (!ready_) return nullptr;
  const auto found = metadata_.find(productId);
  return found == metadata_.end() ? nullptr : &found->second;
}

void LocalStore::Poll() {
  if (unsaved_) unsaved_ = !Save();
  notifications_.Deliver(listener_);
}

}  // namespace platform
