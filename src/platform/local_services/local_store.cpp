/*
 * Purchases move through a small state machine whose lasting part is kept in a JSON file. Load
 * fills the owned and pending sets at construction, Initialize queues the pending purchases for
 * delivery, and InitiatePurchase opens the sheet, whose answer comes back to SheetAnswered. A
 * confirmed purchase is saved before the listener hears of it and stays pending until
 * ConfirmPendingPurchase. Outcomes wait in the queue for Poll, which also repeats a save that
 * failed after a confirmation.
 */
#include "platform/local_services/local_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

namespace platform {

using engine::PurchaseFailureReason;
using engine::StoreListener;

LocalStore::LocalStore(const std::filesystem::path& dataDir) {
  if (!dataDir.empty()) file_ = dataDir / "purchases.json";
  Load();
}

namespace {

// Gathers the ids of the file's "owned" and "pending" lists and the "transactions" of the pending ones as far as the
// file reads: a cut or damaged file still gives every id written before the damage, and an item that is no text is
// passed over.
class IdGatherer final : public nlohmann::json_sax<nlohmann::json> {
 public:
  IdGatherer(std::set<std::string>& owned, std::set<std::string>& pending,
             std::map<std::string, std::string>& transactions)
      : owned_(owned), pending_(pending), transactions_(transactions) {}

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool string(string_t& text) override {
    // Depth 2 is directly inside a list of the root object. In {"owned": ["a", ["b"]]} the text
    // "a" is at depth 2 and is kept, while "b" is at depth 3 and is passed over.
    if (list_ && depth_ == 2) list_->insert(text);
    if (inTransactions_ && depth_ == 2) transactions_[entry_] = text;
    return true;
  }
  bool start_object(std::size_t) override {
    if (depth_ == 1) inTransactions_ = key_ == "transactions";
    return Enter();
  }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override {
    // The key read last at depth 1 decides which set the array fills; an array under another key
    // fills none.
    if (depth_ == 1) list_ = key_ == "owned" ? &owned_ : key_ == "pending" ? &pending_ : nullptr;
    return Enter();
  }
  bool end_array() override { return Leave(); }
  bool key(string_t& name) override {
    if (depth_ == 1) key_ = name;
    if (depth_ == 2) entry_ = name;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    // The result is false, which ends the parse; the ids gathered so far are already in the
    // caller's sets.
    return !(damaged = true);
  }

  bool damaged = false;

 private:
  bool Enter() {
    ++depth_;
    return true;
  }
  bool Leave() {
    // Leaving something nested inside a list returns to depth 2 and keeps the list going; reaching
    // depth 1 ends it.
    if (--depth_ <= 1) {
      list_ = nullptr;
      inTransactions_ = false;
    }
    return true;
  }

  std::set<std::string>& owned_;
  std::set<std::string>& pending_;
  std::map<std::string, std::string>& transactions_;
  std::set<std::string>* list_ = nullptr;
  bool inTransactions_ = false;
  std::string key_;
  std::string entry_;
  int depth_ = 0;
};

bool IsWellFormed(const std::string& text) {
  // Asked first because parse throws on text that is not JSON, an empty file included.
  if (!nlohmann::json::accept(text)) return false;
  const auto json = nlohmann::json::parse(text);
  if (!json.is_object()) return false;
  for (const char* list : {"owned", "pending"}) {
    const auto ids = json.find(list);
    if (ids == json.end()) continue;
    if (!ids->is_array()) return false;
    for (const auto& id : *ids) {
      // Stricter than the gatherer: {"owned": [1, "a"]} still yields "a" there, but fails here, so
      // Load sets the file aside. A list that is absent altogether is no damage.
      if (!id.is_string()) return false;
    }
  }
  const auto transactions = json.find("transactions");
  if (transactions == json.end()) return true;
  if (!transactions->is_object()) return false;
  return std::ranges::all_of(*transactions, [](const auto& id) { return id.is_string(); });
}

// Unique across runs and installs, as a platform store's ids are: a clock that goes back, or a file that is lost,
// must not hand out an id again.
std::string NewTransactionId() {
  std::random_device device;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // The clock alone could repeat, so two random draws follow it, each padded to eight hex digits.
  return fmt::format("local-{:x}-{:08x}{:08x}", std::chrono::duration_cast<std::chrono::microseconds>(now).count(),
                     device(), device());
}

}  // namespace

void LocalStore::Load() {
  if (file_.empty()) return;
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::set<std::string> pending;
  std::map<std::string, std::string> transactions;
  IdGatherer gatherer(owned_, pending, transactions);
  nlohmann::json::sax_parse(text, &gatherer, nlohmann::json::input_format_t::json, /*strict=*/true);
  // A purchase that an older file left without a transaction id is given one, and written down before it is
  // delivered, so that each later start delivers it under the same id.
  bool given = false;
  // The pending list decides what is delivered. With pending ["a"] and transactions {"b": "t"},
  // "a" gets a new id and "b" is dropped.
  for (const std::string& productId : pending) {
    const auto transaction = transactions.find(productId);
    const bool known = transaction != transactions.end();
    pending_[productId] = known ? transaction->second : NewTransactionId();
    given |= !known;
  }
  if (IsWellFormed(text)) {
    if (given) Save();
    return;
  }

  // What was read is written anew; the damaged file is set aside under a name that no later damage takes.
  std::error_code error;
  std::filesystem::path aside;
  // If .damaged-1 exists, the loop goes on to .damaged-2. An error while looking counts as not
  // existing, so the loop ends.
  for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number)
    aside = file_.string() + ".damaged-" + std::to_string(number);
  // Moved before Save, whose own rename would otherwise replace the damaged file.
  std::filesystem::rename(file_, aside, error);
  Save();
}

bool LocalStore::Save() const {
  // Reports success without a folder, so that purchases still work in memory for the run.
  if (file_.empty()) return true;
  std::vector<std::string> pending;
  for (const auto& [productId, transactionId] : pending_) pending.push_back(productId);
  const nlohmann::json json{{"owned", owned_}, {"pending", pending}, {"transactions", pending_}};
  // The new text goes to a second file that then takes the place of the first, so a write that
  // fails halfway leaves the old purchases as they were.
  const auto temporary = file_.string() + ".tmp";
  std::ofstream out(temporary, std::ios::trunc);
  out << json.dump(1);
  // Closed before the check, because buffered text may fail to reach the disk only at this point.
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
    // The metadata is copied out first, since the product itself is moved away below.
    metadata_[product.id] = {.localizedPriceString = "$" + product.localPrice,
                             .localizedPrice = product.localPrice,
                             .isoCurrencyCode = "USD",
                             .localizedTitle = product.title};
    products_[product.id] = std::move(product);
  }
  ready_ = true;
  // Queued ahead of the pending purchases, so the listener hears that the store is ready before it
  // is asked to process one.
  Later([](StoreListener& listener) { listener.OnInitialized(); });
  for (const auto& [productId, transactionId] : pending_) {
    Later([productId, transactionId](StoreListener& listener) { listener.ProcessPurchase(productId, transactionId); });
  }
}

void LocalStore::InitiatePurchase(const std::string& productId) {
  const auto product = products_.find(productId);
  auto fail = [this, productId](PurchaseFailureReason reason) {
    Later([productId, reason](StoreListener& listener) { listener.OnPurchaseFailed(productId, reason); });
  };
  if (!ready_ || !presenter_) return fail(PurchaseFailureReason::PurchasingUnavailable);
  if (product == products_.end()) return fail(PurchaseFailureReason::ProductUnavailable);
  // One sheet is open at a time, and a product still waiting for its confirmation cannot be bought
  // again, even a consumable one.
  if (!asking_.empty() || pending_.contains(productId)) return fail(PurchaseFailureReason::ExistingPurchasePending);
  if (product->second.type != engine::ProductType::Consumable && owned_.contains(productId))
    return fail(PurchaseFailureReason::DuplicateTransaction);
  // Set before the sheet is shown, because the presenter may answer from inside the call.
  // SheetAnswered would ignore that answer if the name were not here yet, and later purchases
  // would find a sheet still open.
  asking_ = productId;
  presenter_(productId, metadata_.at(productId), *this);
}

void LocalStore::SheetAnswered(const std::string& productId, bool confirmed) {
  // An answer for a product that was not asked about is ignored, and so is a second answer to the
  // same sheet, since the first one clears the name.
  if (productId != asking_) return;
  asking_.clear();
  if (!confirmed) {
    Later([productId](StoreListener& listener) {
      listener.OnPurchaseFailed(productId, PurchaseFailureReason::UserCancelled);
    });
    return;
  }
  const bool owns = products_.at(productId).type != engine::ProductType::Consumable;
  // Remembered so that undoing a failed save takes out only what this purchase added.
  const bool ownedBefore = owned_.contains(productId);
  const std::string transactionId = NewTransactionId();
  pending_[productId] = transactionId;
  if (owns) owned_.insert(productId);
  // Saved before the delivery is queued: if the run ends in between, the next start finds the
  // purchase in the file and delivers it under the same id.
  if (!Save()) {
    // A purchase that cannot be written down would be lost to the next start: it is not taken.
    pending_.erase(productId);
    if (!ownedBefore) owned_.erase(productId);
    Later([productId](StoreListener& listener) {
      listener.OnPurchaseFailed(productId, PurchaseFailureReason::PurchasingUnavailable);
    });
    return;
  }
  Later([productId, transactionId](StoreListener& listener) { listener.ProcessPurchase(productId, transactionId); });
}

void LocalStore::ConfirmPendingPurchase(const std::string& productId) {
  // Nothing is written when the product was not pending. After a failed save the file still lists
  // the purchase, so a restart before a later save succeeds would deliver it again.
  if (pending_.erase(productId)) unsaved_ = !Save();
}

const engine::ProductMetadata* LocalStore::Metadata(const std::string& productId) const {
  if (!ready_) return nullptr;
  const auto found = metadata_.find(productId);
  return found == metadata_.end() ? nullptr : &found->second;
}

void LocalStore::Poll() {
  // Save writes the state as it is now, so one success covers several confirmations that failed
  // before it.
  if (unsaved_) unsaved_ = !Save();
  notifications_.Deliver(listener_);
}

}  // namespace platform
