// Time-limited packs: each gets its expiry when it is first offered, kept under its own key so that it outlives the
// run.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports/clock.h"
#include "framework/singleton.h"
#include "game/shop/iap_package_config.h"

namespace GFramework {
class ConfigReader;
}

struct IAP_Expire_Data_SO {
  void Read(const GFramework::ConfigReader& in);

  const IAP_Package_Name& PackageData() const { return packageData; }
  double TotalDurationInSecond() const { return totalDurationInSecond; }

  IAP_Package_Name packageData{};
  // The pack's store id, found by its name.
  std::string packageID;
  float DurationInDay = 0;
  float DurationInHour = 0;
  float DurationInMinute = 0;
  double totalDurationInSecond = 0;
};

struct IAP_Expire_Config {
  void Read(const GFramework::ConfigReader& in);

  bool Contain(const std::string& productId) const;
  // 0 for a pack that has no entry: it expires at once.
  double GetPackDuration(const std::string& productId) const;

  std::vector<IAP_Expire_Data_SO> listIAPExprite;
};

class IAPExpireManager : public SingletonMono<IAPExpireManager> {
 public:
  static constexpr const char* IAPExpirePrefix = "IAP_Expire_{0}";

  void Awake() override;

  void SetPackExpire(const std::string& productId);
  engine::DateTime GetTimePackExpire(const std::string& productId);
  std::chrono::seconds GetTimeLeftPack(const std::string& productId);
  // Its expiry was started and has not passed.
  bool IsPackActived(const std::string& productId);
  static std::string GetPackId(const std::string& productId);

  std::shared_ptr<const IAP_Expire_Config> iAP_Expire_Config;

 private:
  std::map<std::string, engine::DateTime> iapExpireList;
};
