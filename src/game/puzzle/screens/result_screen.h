// The win: a chest comes in, a bar sweeps over multipliers, and the level's coins, plain or multiplied for an advert,
// burst out of the opened chest and fly to the purse before the game moves on.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/events/message_bus.h"
#include "framework/screens/gui_handler.h"
#include "game/constants/reward.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class ChestAnimController;
struct RewardIconConfig;
class MultyBarController;

class ResultScreen : public GUIBase {
 public:
  struct Data {
    bool IsWin = true;
    // The displayed number of the level just played.
    int LevelPassed = 0;
    int Reward = 0;
  };

  void Awake() override;
  void Start() override;
  bool Show(const GUIParameter& parameter) override;
  void Hide() override { GUIBase::Hide(); }
  void Update() override;

  void OnClaimClicked();
  void OnClaimX2Clicked();
  void ClaimReward();
  void OnNextClicked();

  engine::Ref<engine::Label> LevelPassTxt;
  engine::Ref<engine::Label> FinalRewardTxt;
  engine::Ref<engine::Label> RewardAdsTxt;
  engine::Ref<engine::Label> RewardNormalTxt;
  engine::Ref<engine::Label> RewardBaseTxt;
  engine::Ref<ChestAnimController> chestAnimController;
  engine::Ref<engine::Object> StarAnimTrans;
  engine::Ref<engine::Object> EndAnimTrans;
  engine::Ref<engine::Object> GoupButtonClaim;
  engine::Ref<MultyBarController> multyBarController;
  std::vector<engine::Ref<engine::Object>> ListCoinAnim;

  engine::Ref<engine::Object> CardPackNormalProgression;
  engine::Ref<engine::Object> CardPackSpecialProgression;
  engine::Ref<engine::Object> UIEndGame;
  engine::Ref<engine::Image> SliderNormal;
  engine::Ref<engine::Image> IconPackNormal;
  engine::Ref<engine::Image> SliderSpecial;
  engine::Ref<engine::Image> IconPackSpecial;
  engine::Ref<engine::Label> ReachLevelNormal;
  engine::Ref<engine::Label> ReachCountNormal;
  engine::Ref<engine::Label> ReachLevelSpecial;
  engine::Ref<engine::Label> ReachCountSpecial;
  std::shared_ptr<const RewardIconConfig> rewardIconConfig;

 private:
  // One track of card packs by level: its panel, and the milestone it heads for, if any.
  struct PackProgress {
    engine::Ref<engine::Object> panel;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> reachLevel;
    engine::Ref<engine::Label> reachCount;
  };

  void OnChestApear();
  void OnChestOpen();
  void OpenChest();
  void OnAdvertResult(bool success);
  // Of the slot under the arrow.
  int SelectedMultiplier() const;
  // The next level of a track that grants a pack, and the pack.
  struct PackMilestone {
    int Level = 0;
    RewardType Pack = RewardType::Card_Tier_1;
  };
  void ShowCardPackProgress();
  // A track without a milestone ahead hides its panel.
  void ShowPackProgress(const PackProgress& track, std::optional<PackMilestone> milestone);
  engine::Routine IDelayAdvert();
  engine::Routine ICoinBurst();
  engine::Routine ICoinFlight();
  // Writes the coins claimed into the journal entry of this result, and stores it.
  void KeepInJournal(int coins);
  void PayReward();

  int baseReward = 0;
  int ADsReward = 0;
  int finalReward = 0;
  bool isBackToHome = false;
  Message newUpdateCoinMess{MessageBusType::PLAY_EFFECT_TICKET};
  Data data;

  // The claim taken for this show; once the chest opens, the coins are paid and the game moves on exactly once.
  bool claimStarted_ = false;
  bool flightStarted_ = false;
  bool movedOn_ = false;
  int arrivals_ = 0;
  // The claimed coins in the journal of grants not yet paid, until the flight pays them.
  int journalEntry_ = 0;
  engine::RoutineHandle advertDelay_;
};

using ResultScreenHandler = GUIHandler<ResultScreen>;
