// Our own advert network, for builds without a vendor's: the game's card stands in for the advert, and the
// notifications come in the order a real network sends them, on later frames. It earns no revenue.
#pragma once

#include <bitset>
#include <optional>

#include "engine/ports/ads.h"
#include "platform/local_services/pending_notifications.h"

namespace platform {

class LocalAdNetwork final : public engine::AdNetwork, private engine::AdCardReport {
 public:
  explicit LocalAdNetwork(bool online) : online(online) {}

  void SetListener(engine::AdListener* listener) override { listener_ = listener; }
  void Initialize(const std::string& sdkKey, const std::string& userId) override;
  void CreateBanner(const std::string&, const engine::BannerLayout& layout) override { banner = layout; }
  void Load(engine::AdFormat format, const std::string& unitId) override;
  bool IsReady(engine::AdFormat format, const std::string& unitId) const override;
  void Show(engine::AdFormat format, const std::string& unitId, const std::string& placement) override;
  void HideBanner(const std::string& unitId) override;
  bool IsTablet() const override { return tablet; }
  std::string CountryCode() const override { return ""; }
  void SetCardPresenter(engine::AdCardPresenter presenter) override { presenter_ = std::move(presenter); }
  void Poll() override;

  // Nothing loads without a connection.
  bool online;
  bool tablet = false;
  // The banner as it was made; a banner that was never made does not load.
  std::optional<engine::BannerLayout> banner;
  // For tests: loads or displays that fail.
  bool failLoads = false;
  bool failDisplays = false;

 private:
  void CardDisplayed(engine::AdFormat format) override;
  void CardRewarded() override;
  void CardClosed(engine::AdFormat format) override;
  void Later(PendingNotifications<engine::AdListener>::Notification notification) {
    notifications_.Add(std::move(notification));
  }

  // Formats in some state. Neither this nor the notifications take new memory as a load fails and is asked for again,
  // once a second while offline.
  struct Formats {
    bool contains(engine::AdFormat format) const { return bits.test(std::size_t(format)); }
    // False when it was in already.
    bool insert(engine::AdFormat format);
    void erase(engine::AdFormat format) { bits.reset(std::size_t(format)); }
    std::bitset<3> bits;
  };
  engine::AdListener* listener_ = nullptr;
  engine::AdCardPresenter presenter_;
  Formats ready_;
  Formats loading_;
  PendingNotifications<engine::AdListener> notifications_;
  bool bannerShown_ = false;
};

}  // namespace platform
