/*
 * Loads the store packs from configuration, checks them as they are read, and finds a pack by its
 * name or its store id. Both lookups return a pointer into ListIAP_Datas, so it must not be kept
 * across a reload or a change of the list.
 */
#include "game/shop/iap_package_config.h"

#include "framework/prelude.h"
#include "framework/storage/config_reader.h"

using namespace engine;

void IAP_Package_Data_SO::Read(const GFramework::ConfigReader& in) {
  READ_FIELDS(in, packageName, packageID, defaultPrice);
  READ_OPTIONAL(in, packageType, packageIcon, isNoAds, coinValue, sortValue, shuffleValue, jetPackValue);
  in.Check(!packageID.empty(), "{} has no store id", EnumName(packageName));
  in.Check(defaultPrice > 0, "{} must cost something", EnumName(packageName));
}

void IAP_Package_Config::Read(const GFramework::ConfigReader& in) {
  READ_FIELDS(in, ListIAP_Datas);
  for (std::size_t i = 0; i < ListIAP_Datas.size(); ++i) {
    // Each pack is held against the earlier ones only, so a pair is tested once: with three packs,
    // 1-0, 2-0 and 2-1. Names are not compared; of two packs with one name, GetPackageDataByName
    // gives the first.
    for (std::size_t j = 0; j < i; ++j) {
      in.Check(ListIAP_Datas[i].packageID != ListIAP_Datas[j].packageID, "{} is listed twice",
               ListIAP_Datas[i].packageID);
    }
  }
}

const IAP_Package_Data_SO* IAP_Package_Config::GetPackageDataByName(IAP_Package_Name name) const {
  for (const auto& pack : ListIAP_Datas) {
    if (pack.packageName == name) return &pack;
  }
  Log("---> Can not find this package: {}", EnumName(name));
  return nullptr;
}

const IAP_Package_Data_SO* IAP_Package_Config::GetPackageIAPByID(const std::string& productId) const {
  for (const auto& pack : ListIAP_Datas) {
    if (pack.packageID == productId) return &pack;
  }
  return nullptr;
}
