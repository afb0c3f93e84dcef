// Our own advert network, for builds without a vendor's: the game's card stands in for the advert, and the
// notifications come in the order a real network sends them, on later frames. It earns no revenue.
#pragma once

#include <deque>
#include <functional>
#include <set>

#include "engine/ports/ads.h"

namespace platform {

class LocalAdNetwork final : public engine::AdNetwork, private engine::AdCardReport {
 public:
  explicit LocalAdNetwork(bool online) : online(online) {}

  void SetListener(engine::AdListener* listener) override { listener_ = listener; }
  void Initialize(const std::string& sdkKey, const std::string& userId) override;
  void Load(engine::AdFormat format, const std::string& unitId) override;
  bool IsReady(engine::AdFormat format, const std::string& unitId) const override;
  void Show(engine::AdFormat format, const std::string& unitId, const std::string& placement) override;
  void HideBanner(const std::string& unitId) override;
  bool IsTablet() const override { return false; }
  std::string CountryCode() const override { return ""; }
  void SetCardPresenter(engine::AdCardPresenter presenter) override { presenter_ = std::move(presenter); }
  void Poll() override;

  // Nothing loads without a connection.
  bool online;
  // For tests: loads or displays that fail.
  bool failLoads = false;
  bool failDisplays = false;

 private:
  void CardDisplayed(engine::AdFormat format) override;
  void CardRewarded() override;
  void CardClosed(engine::AdFormat format) override;
  void Later(std::function<void(engine::AdListener&)> notification);

  engine::AdListener* listener_ = nullptr;
  engine::AdCardPresenter presenter_;
  std::set<engine::AdFormat> ready_;
  std::set<engine::AdFormat> loading_;
  std::deque<std::function<void(engine::AdListener&)>> pending_;
  bool bannerShown_ = false;
};

}  // namespace platform
