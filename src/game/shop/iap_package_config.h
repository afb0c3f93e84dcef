// Every store pack of the game: its store id, its default price and what it holds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ports/store.h"
#include "framework/utils/enum_names.h"

namespace GFramework {
class ConfigReader;
}

// Numbering runs on from each given value: No_Ads is 7, VIP_Pack 9, then a jump to 23, which makes
// FirstTimeOffer 31 and DailyrewardVip 33. A name put in the middle would renumber those after it.
NAMED_ENUM(IAP_Package_Name, Coin_1 = 1, Coin_2, Coin_3, Coin_4, Coin_5, Coin_6, No_Ads, Starter_Pack, VIP_Pack,
           Merchant_Cat_Offer_1 = 23, Merchant_Cat_Offer_2, Muscle_Cat_Offer_1, Muscle_Cat_Offer_2, Muscle_Cat_Offer_3,
           Muscle_Cat_Offer_4, Muscle_Cat_Offer_5, Muscle_Cat_Offer_6, FirstTimeOffer, BattlePassVip, DailyrewardVip)

NAMED_ENUM(PackageProductType, Consumable, NonConsumable, Subscription)

struct IAP_Package_Data_SO {
  void Read(const GFramework::ConfigReader& in);

  IAP_Package_Name PackageName() const { return packageName; }
  // The cast goes by number, not by name, so PackageProductType must keep the order of
  // engine::ProductType: NonConsumable is 1 here and becomes whatever the engine numbers 1.
  engine::ProductType PackageType() const { return engine::ProductType(int(packageType)); }
  const std::string& PackageID() const { return packageID; }
  float DefaultPrice() const { return defaultPrice; }
  const std::string& PackageIcon() const { return packageIcon; }
  bool IsNoAds() const { return isNoAds; }
  int CoinValue() const { return coinValue; }
  int SortValue() const { return sortValue; }
  int ShuffleValue() const { return shuffleValue; }
  int JetPackValue() const { return jetPackValue; }

  // Starts at 0, which is none of the listed names, since they begin at 1.
  IAP_Package_Name packageName{};
  PackageProductType packageType{};
  std::string packageID;
  // The starting 0 does not pass the check in Read, which wants a price above zero.
  float defaultPrice = 0;
  std::string packageIcon;
  bool isNoAds = false;
  int coinValue = 0;
  int sortValue = 0;
  int shuffleValue = 0;
  int jetPackValue = 0;
};

struct IAP_Package_Config {
  void Read(const GFramework::ConfigReader& in);

  const std::vector<IAP_Package_Data_SO>& GetListIAP_Datas() const { return ListIAP_Datas; }
  // Logs and gives nothing for a name that no pack has.
  const IAP_Package_Data_SO* GetPackageDataByName(IAP_Package_Name name) const;
  // Null for an unknown id, without the log line that the lookup by name writes.
  const IAP_Package_Data_SO* GetPackageIAPByID(const std::string& productId) const;

  std::vector<IAP_Package_Data_SO> ListIAP_Datas;
};
