// A store for builds without a platform store: the game's sheet asks the player, nothing is charged, and the file
// purchases.json in the data folder keeps what is owned and what was bought but not yet delivered, each of the latter
// with its transaction id, so that an interrupted purchase is delivered again, as itself, at the next start. A damaged
// file gives what can be read of it and is set aside as purchases.json.damaged-N; a purchase that cannot be written
// down is refused.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "engine/ports/store.h"
#include "platform/local_services/pending_notifications.h"

namespace platform {

class LocalStore final : public engine::Store, private engine::PurchaseSheetReport {
 public:
  // Without a folder nothing outlasts the run.
  explicit LocalStore(const std::filesystem::path& dataDir);

  void SetListener(engine::StoreListener* listener) override { listener_ = listener; }
  void Initialize(std::vector<engine::ProductDefinition> products) override;
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const std::string& productId) override;
  const engine::ProductMetadata* Metadata(const std::string& productId) const override;
  void SetSheetPresenter(engine::PurchaseSheetPresenter presenter) override { presenter_ = std::move(presenter); }
  void Poll() override;

  // Product id to transaction id.
  const std::map<std::string, std::string>& Pending() const { return pending_; }

 private:
  void SheetAnswered(const std::string& productId, bool confirmed) override;
  void Later(PendingNotifications<engine::StoreListener>::Notification notification) {
    notifications_.Add(std::move(notification));
  }
  void Load();
  // False when the file could not be written.
  bool Save() const;

  std::filesystem::path file_;
  engine::StoreListener* listener_ = nullptr;
  engine::PurchaseSheetPresenter presenter_;
  std::map<std::string, engine::ProductDefinition> products_;
  std::map<std::string, engine::ProductMetadata> metadata_;
  std::set<std::string> owned_;
  // At most one purchase of a product waits at a time.
  std::map<std::string, std::string> pending_;
  std::string asking_;
  bool ready_ = false;
  // A confirmation that the file does not hold yet; every poll tries again.
  bool unsaved_ = false;
  PendingNotifications<engine::StoreListener> notifications_;
};

}  // namespace platform
