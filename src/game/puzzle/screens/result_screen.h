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

  Ref<Label> LevelPassTxt;
  Ref<Label> FinalRewardTxt;
  Ref<Label> RewardAdsTxt;
  Ref<Label> RewardNormalTxt;
  Ref<Label> RewardBaseTxt;
  Ref<ChestAnimController> chestAnimController;
  Ref<Object> StarAnimTrans;
  Ref<Object> EndAnimTrans;
  Ref<Object> GoupButtonClaim;
  Ref<MultyBarController> multyBarController;
  std::vector<Ref<Object>> ListCoinAnim;

  Ref<Object> CardPackNormalProgression;
  Ref<Object> CardPackSpecialProgression;
  Ref<Object> UIEndGame;
  Ref<Image> SliderNormal;
  Ref<Image> IconPackNormal;
  Ref<Image> SliderSpecial;
  Ref<Image> IconPackSpecial;
  Ref<Label> ReachLevelNormal;
  Ref<Label> ReachCountNormal;
  Ref<Label> ReachLevelSpecial;
  Ref<Label> ReachCountSpecial;
  std::shared_ptr<const RewardIconConfig> rewardIconConfig;

 private:
  // One track of card packs by level: its panel, and the milestone it heads for, if any.
  struct PackProgress {
    Ref<Object> panel;
    Ref<Image> slider;
    Ref<Image> icon;
    Ref<Label> reachLevel;
    Ref<Label> reachCount;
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
  Routine IDelayAdvert();
  Routine ICoinBurst();
  Routine ICoinFlight();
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
  RoutineHandle advertDelay_;
};

using ResultScreenHandler = GUIHandler<ResultScreen>;
