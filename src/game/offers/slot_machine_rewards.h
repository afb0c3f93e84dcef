// What the lucky cat's slot machine can pay, and the symbols its reels must show for each reward. The reward is drawn
// first; the reels are then made to stop on its symbols.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/random.h"
#include "framework/utils/enum_names.h"
#include "game/shop/iap_package_config.h"

namespace GFramework {
class ConfigReader;
}

inline constexpr std::size_t kSlotMachineReels = 3;

NAMED_ENUM(CatSlotMachineSlotType, Coin = 1, CatInCar, Sort, Shuffle, Jetpack, ExtraSlot)
NAMED_ENUM(CatSlotMachineRewardRarity, Common = 1, Rare = 20, Legendary = 30)
NAMED_ENUM(CatSlotMachineRewardVariant, Bingo, Random, Normal)

// One reel symbol.
struct CatSlotMAchineRewardPieceSO {
  void Read(const GFramework::ConfigReader& in);

  CatSlotMachineSlotType pieceType{};
  std::string icon;
};

class CatSlotMachineRewardSO {
 public:
  virtual ~CatSlotMachineRewardSO() = default;
  virtual void Read(const GFramework::ConfigReader& in);

  virtual void GenerateLisPieceNeed() = 0;
  const std::vector<CatSlotMAchineRewardPieceSO>& TryGetRewardPieces() {
    GenerateLisPieceNeed();
    return _listPieceNeeded;
  }

  std::string name;
  double weight = 0;
  float rate = 0;
  int maxPiece = 3;
  int rewardValue = 0;
  bool isCanDouble = true;
  CatSlotMachineSlotType rewardType{};
  CatSlotMachineRewardRarity rewardRarity = CatSlotMachineRewardRarity::Common;
  CatSlotMAchineRewardPieceSO pair;
  std::vector<CatSlotMAchineRewardPieceSO> _listPieceNeeded;

 protected:
  std::vector<CatSlotMAchineRewardPieceSO> listPieceNeedConfig;
  std::vector<CatSlotMAchineRewardPieceSO> poolPieceForRandom;
};

// The same symbols every time: three of a kind.
class CatSlotMachineRewardSO_Bingo : public CatSlotMachineRewardSO {
 public:
  void GenerateLisPieceNeed() override { _listPieceNeeded = listPieceNeedConfig; }
};

// `maxPiece` different symbols of the pool.
class CatSlotMachineRewardSO_Random : public CatSlotMachineRewardSO {
 public:
  void GenerateLisPieceNeed() override;
};

// The fixed symbols and one more of the pool, which never repeats the first fixed one.
class CarSlotMachineRewardSO_Normal : public CatSlotMachineRewardSO {
 public:
  void Read(const GFramework::ConfigReader& in) override;
  void GenerateLisPieceNeed() override;
};

class CatSlotMachine_RewardRangeConfig {
 public:
  void Read(const GFramework::ConfigReader& in);

  void CalculateWeights(bool withExtraSlot = true);
  // Without the extra slot when none could open.
  std::shared_ptr<CatSlotMachineRewardSO> GetRandomReward(bool withExtraSlot = true);
  std::shared_ptr<CatSlotMachineRewardSO> GetRewardByRarity(CatSlotMachineRewardRarity rarity) const;
  std::shared_ptr<CatSlotMachineRewardSO> GetRewardByTypeAndRarity(CatSlotMachineRewardRarity rarity,
                                                                   CatSlotMachineSlotType type) const;

  std::vector<std::shared_ptr<CatSlotMachineRewardSO>> listReward;
  double TotalPercent = 0;
  engine::Random rand{0};
};

// A store pack for a range of rewards, kept for the store-paid machine.
struct CatSlotMachine_RewardRange {
  bool IsRewardInRange(int reward, const IAP_Package_Data_SO*& package) const {
    package = iAP_Package_Data_SO;
    return Min <= reward && reward <= Max;
  }

  int Min = 0;
  int Max = 0;
  const IAP_Package_Data_SO* iAP_Package_Data_SO = nullptr;
};

// The machine's reward table, read afresh for each machine: each draws with its own generator.
CatSlotMachine_RewardRangeConfig LoadSlotMachineRewards();
