// The trail on the home screen: the event's icon, the bar toward the step, the time left, and the claim that moves new
// fragments into the bar step by step, turns each finished step into a token and pays the tokens on a tap.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "framework/prelude.h"
#include "game/constants/enums.h"
#include "game/constants/reward.h"
#include "game/trail/reward_trail_event_manager.h"

namespace engine {
class Image;
class Label;
class ParticleEffect;
class Slider;
}  // namespace engine
class RewardAlignment;
class RewardItemAnimUIController;
struct RewardTrailEventBase;
struct RewardTrailUnlockInOrder;

// One reward waiting to be paid.
class RewardItemAnimUI : public engine::Component {
 public:
  void Update() override;

  // Flies to the target; on arrival it joins `existing`, or stays and follows the target.
  void DoFly(engine::Object& target, engine::Ref<RewardItemAnimUI> existing);
  void Fly(engine::Vec3 target, float scale, float duration, engine::Callback done);
  void DoClaimed(engine::Object& playButton, engine::Object& coinBar);
  void SetRewardCount(int count);
  void PlayTrailEffect(bool play);
  // Gives what it holds at once, without its flight.
  void PayNow();
  bool IsPaid() const { return paid; }
  // Claimed tokens are on their way to the bar and pay on arrival.
  bool IsClaimed() const { return claimed; }

  engine::Ref<engine::Image> RewardIcon;
  engine::Ref<engine::Label> RewarCountTxt;
  engine::Ref<engine::ParticleEffect> TrailEffect;
  RewardType rewardType = RewardType::Coin;
  int rewarCount = 0;
  // The entries of the journal of grants not yet paid that this token pays.
  std::vector<int> journalEntries;
  engine::Ref<RewardItemAnimUIController> controller;

 private:
  engine::Routine CoinBurst(engine::Ref<engine::Object> coinBar);
  void Pop();

  engine::Ref<engine::Object> targetTrans;
  bool startFollow = false;
  bool paid = false;
  bool claimed = false;
  float speed = 10;
  float targetScale = 1.2f;
};

class RewardItemAnimUIController : public engine::Component {
 public:
  void AddRewardAnim(RewardType type, const std::string& sprite, int count, int journalEntry = 0);
  void DoClaimAllReward();
  void ResetAll();
  engine::Object& SpawnCoinUI();
  // Some token is not paid yet, claimed or not.
  bool HasWaitingReward() const;
  // Some token waits for the player to claim it.
  bool HasUnclaimedReward() const;
  // Pays every token at once.
  void PayAll();

  std::function<RewardItemAnimUI&(engine::Object& parent)> tokenTemplate;
  engine::Ref<engine::Object> RewardIconTrans;
  engine::Ref<engine::Object> ButtonPlayTrans;
  engine::Ref<engine::Object> CoinBarTrans;
  engine::Ref<RewardAlignment> rewardAlignmentl;
  std::vector<engine::Ref<RewardItemAnimUI>> listItemUI;
  std::vector<engine::Ref<engine::Object>> listCointUI;
};

class RewardTrailEventUI : public engine::Component {
 public:
  static constexpr float sliderAnimDuration = 0.45f;

  void Start() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;

  void Init();
  void UpdateTime(std::chrono::seconds remaining);
  void OnEventClicked();
  void OnClaimFragmentClicked();
  void OnClaimRewardClicked();
  void CheckNewEvent();
  void ResetAll();
  void OutOfContent(bool outOfContent);
  void StopTimer() { Tween().KillAll(); }
  void PlayFragmentParticle();

  static const std::string& EventCountDown() { return eventCountDown; }

  engine::Ref<engine::Image> EventIcon;
  engine::Ref<engine::Image> RewardIcon;
  engine::Ref<engine::Image> FrangmentIcon;
  engine::Ref<engine::Slider> RewardProgress;
  engine::Ref<engine::Object> ClaimFragmentButton;
  engine::Ref<engine::Object> ClaimRewardButton;
  engine::Ref<engine::Label> ProgressTXT;
  engine::Ref<engine::Label> FragmentCountTXT;
  engine::Ref<engine::Label> EndEventTimerTxt;
  engine::Ref<engine::Object> TapToClaimTrans;
  engine::Ref<engine::Object> BG_ClaimFragment;
  engine::Ref<engine::Object> WaitNextConTentTrans;
  engine::Ref<engine::Object> Bar;
  engine::Ref<engine::ParticleEffect> FragmentParticle;
  engine::Ref<RewardItemAnimUIController> rewardItemAnimUIController;

 private:
  void ShowClaim();
  // The claim is decided at the tap: the steps it completes move the record on and their rewards go into the journal
  // of grants not yet paid, in one save. The animation then plays what was decided.
  void DecideClaim();
  void PayWaitingRewards();
  void ProgressStep(engine::Callback next);
  void NextStep();
  void EndClaim();
  bool IsMultiReward();
  void ShowProgress(int current, int require);

  const RewardTrailEventBase* currentEventData = nullptr;
  const RewardTrailUnlockInOrder* currentRewardData = nullptr;
  bool isMultiReward = false;
  bool isEnough = false;
  bool isPlayingAnim = false;
  int totalFragmentClaim = 0;
  int currentFragment = 0;
  int fragmentRequire = 1;
  int currentProcess = 0;
  int numberRewardPassed = 0;
  float fragmentBeforeAdd = 0;
  // What the tap decided, and how many of its filled steps the bar has shown.
  TrailClaim claim;
  std::size_t shownSteps = 0;
  engine::Vec3 badgeHome{0};

  static std::string eventCountDown;
};

// The white art of an event's kind, tinted in its colour.
engine::Color EventTint(ItemColor color);

// The widget in the box that the home screen keeps for it; its claim covers the screen's layer, and the rewards won
// wait for their claim in the place kept for them. Boosters fly to the play button and coins to the purse.
void BuildRewardTrailEventUI(engine::Object& box, engine::Object& screenLayer, engine::Object& waitingPlace,
                             engine::Object& playButton, engine::Object& coinBar);
