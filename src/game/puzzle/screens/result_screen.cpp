/*
 * Runs the win from the chest's entry to the next game. Show resets what the last showing left and
 * starts the chest, whose callbacks lead on: once it has come in, the bar sweeps and the claim
 * buttons appear; once it has opened, the coins burst, fly and are paid. A claim settles
 * finalReward before the chest opens, and the journal keeps that amount until PayReward turns it
 * into coins. The flags set along the way let the opening, the flight and the move onward each
 * happen once a show.
 */
#include "game/puzzle/screens/result_screen.h"

#include "engine/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio/audio_controller.h"
#include "game/analytics/fire_event_manager.h"
#include "game/cards/card_pack_by_level.h"
#include "game/config/game_config_manager.h"
#include "game/config/game_play_config.h"
#include "game/constants/constants.h"
#include "game/constants/sound_name.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/hud/chest_anim_controller.h"
#include "game/puzzle/hud/multy_bar_controller.h"
#include "game/puzzle/level/level_manager.h"
#include "game/puzzle/screens/rewarded_advert.h"
#include "game/rewards/grant_journal.h"
#include "game/rewards/reward_icon_config.h"

using namespace engine;

namespace {

// Without a running level there is nothing to count, and the player is paid this.
constexpr int kRewardWithoutLevel = 200;
// During this second a plain claim can still call the advert off through advertDelay_.
constexpr float kAdvertDelay = 1;
constexpr float kBurstScale = 1.6f;
constexpr float kBurstJumpPower = 4;
constexpr float kBurstSeconds = 0.25f;
// Counted from the last coin's start, so it has to outlast kBurstSeconds: 1 against 0.25 leaves
// that coin at rest before the flight moves it.
constexpr float kPauseAfterBurst = 1;
constexpr float kFlightSeconds = 0.5f;
constexpr float kPauseAfterFlight = 1;
constexpr float kProgressSeconds = 0.25f;

}  // namespace

// ShowPackProgress uses this without a check, so it has to be set before the first Show.
void ResultScreen::Awake() { rewardIconConfig = GameConfigManager::Instance()->RewardIconConfig; }

void ResultScreen::Start() { isBackToHome = GameConfigManager::Instance()->GamePlayConfig->BackToHomeWhenEndGame; }

bool ResultScreen::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  claimStarted_ = false;
  // Zero means no entry yet. With the old id kept, this show's coins would overwrite an entry that
  // an earlier show left unpaid.
  journalEntry_ = 0;
  flightStarted_ = false;
  movedOn_ = false;
  arrivals_ = 0;
  AudioController::PlaySFX(SoundName::sound_Win);
  // Hidden until OnChestApear, so no claim can be tapped while the chest is still coming in.
  GoupButtonClaim->SetActive(false);
  LevelPassTxt->SetText(fmt::format("Pass Level {}", data.LevelPassed));

  const LevelManager* level = LevelManager::Instance();
  baseReward = level ? level->CointCount() : kRewardWithoutLevel;
  ADsReward = baseReward;
  finalReward = baseReward;
  RewardNormalTxt->SetText(fmt::format("+{}", baseReward));
  RewardBaseTxt->SetText(fmt::format("You earned <color=#FBDE02>{}</color>", baseReward));
  RewardAdsTxt->SetText(fmt::format("+{}", ADsReward));
  for (const Ref<Object>& coin : ListCoinAnim) coin->SetActive(false);

  multyBarController->ResetAllSlot();
  // An advert claim hides the bar, so a new show has to bring it back.
  multyBarController->ShowBar();
  // The callbacks go in before the animation starts, as OnChestApear is what brings up the claim
  // buttons.
  chestAnimController->Init({this, &ResultScreen::OnChestApear}, {this, &ResultScreen::OnChestOpen});
  chestAnimController->PlayChestApear();
  ShowCardPackProgress();
  return GUIBase::Show(parameter);
}

void ResultScreen::OnChestApear() {
  multyBarController->StartBar();
  GoupButtonClaim->SetActive(true);
}

void ResultScreen::Update() {
  multyBarController->UpdateBar();
  // Follows the slot under the arrow: 40 coins on a slot of 3 read +120. With no slot selected the
  // factor is 1, and the offer equals the plain reward.
  ADsReward = baseReward * SelectedMultiplier();
  RewardAdsTxt->SetText(fmt::format("+{}", ADsReward));
}

int ResultScreen::SelectedMultiplier() const {
  const MultybarSlot* slot = multyBarController->SelectedSlot();
  return slot ? slot->Multyble : 1;
}

void ResultScreen::OnClaimClicked() {
  if (claimStarted_) return;
  // The plain claim wins over a doubling asked for just before: its advert is no longer wanted.
  advertDelay_.Stop();
  multyBarController->StopBar();
  // Set afresh, because a multiplied claim whose advert failed or was called off has left its
  // larger amount here.
  finalReward = baseReward;
  OpenChest();
}

// The claim is not taken yet: claimStarted_ stays false until the advert succeeds, so after a
// failed one the player can still claim either way.
void ResultScreen::OnClaimX2Clicked() {
  // A second tap while the advert is on its way would ask for a second one.
  if (claimStarted_ || advertDelay_.IsRunning()) return;
  multyBarController->StopBar();
  if (MultybarSlot* slot = multyBarController->SelectedSlot()) slot->PlayAnimSelected();
  // The amount Update last put on the label, fixed now so that the payout matches what the player
  // saw at the tap.
  finalReward = ADsReward;
  AudioController::PlaySFX(SoundName::SlotMachine_SlotSelected);
  // Whatever the advert does, the level's own coins are the player's: the journal holds them meanwhile.
  KeepInJournal(baseReward);
  advertDelay_ = StartRoutine(IDelayAdvert());
}

Routine ResultScreen::IDelayAdvert() {
  co_await Seconds(kAdvertDelay);
  WatchRewardedAdvert(AdsPlacement::x2RewardEndGame, {this, &ResultScreen::OnAdvertResult});
}

void ResultScreen::OnAdvertResult(bool success) {
  // A plain claim taken while the advert ran has paid already.
  if (!success || claimStarted_) return;
  // finalReward still holds the amount from the tap; OpenChest changes the journal entry from the
  // base coins to it.
  OpenChest();
  multyBarController->HideBar();
  FireEventManager::DoubleRewardEndGame(data.LevelPassed, SelectedMultiplier());
}

void ResultScreen::OpenChest() {
  // From here on both claim handlers and a late advert result turn back on this flag.
  claimStarted_ = true;
  // The coins are the player's from here; the flight pays them in, and until it does the journal holds them.
  KeepInJournal(finalReward);
  GoupButtonClaim->SetActive(false);
  FinalRewardTxt->SetText(fmt::format("+{}", finalReward));
  chestAnimController->PlayChestOpen();
}

void ResultScreen::OnChestOpen() {
  AudioController::PlaySFX(SoundName::sound_open_piggy);
  AudioController::HeavyHaptic();
  StartRoutine(ICoinBurst());
}

Routine ResultScreen::ICoinBurst() {
  const Vec3 from = StarAnimTrans->Position();
  Random& random = Random::Looks();
  for (const Ref<Object>& coin : ListCoinAnim) {
    coin->SetPosition(from);
    coin->SetLocalScale(kBurstScale);
    coin->SetActive(true);
    const Vec3 landing = from + Vec3(random.Range(-3.f, 3.1f), random.Range(-1.5f, 1.f), 0);
    Tween(*coin).Jump(landing, kBurstJumpPower, 1, kBurstSeconds).Ease(Ease::Linear);
    // One coin a frame, so ten coins leave over ten frames rather than in a single lump.
    co_await EndOfFrame();
  }
  co_await Seconds(kPauseAfterBurst);
  ClaimReward();
}

void ResultScreen::ClaimReward() {
  // The exchange tests and sets the flag in one step, so a second call starts no second flight.
  // claimStarted_ is set below as well, for a call that did not come through OpenChest.
  if (std::exchange(flightStarted_, true)) return;
  claimStarted_ = true;
  StartRoutine(ICoinFlight());
}

Routine ResultScreen::ICoinFlight() {
  const int coins = int(ListCoinAnim.size());
  // Paid at the middle arrival, so the purse counts up while coins are still landing.
  const int payAt = std::max(1, coins / 2);
  for (const Ref<Object>& coin : ListCoinAnim) {
    // Back to normal size from the 1.6 of the burst.
    Tween(*coin).Scale(1, kFlightSeconds);
    Tween(*coin).Move(EndAnimTrans->Position(), kFlightSeconds).Ease(Ease::InBack).OnComplete([this, coin, payAt] {
      MessageBus::Annouce(newUpdateCoinMess);
      coin->SetActive(false);
      // Equal, not at least: with ten coins payAt is 5, and the fifth arrival pays while the sixth
      // to tenth do not. With one coin payAt is 1.
      if (++arrivals_ != payAt) return;
      PayReward();
      AudioController::PlaySFX(SoundName::coin_collect);
    });
    co_await EndOfFrame();
  }
  // Without coins no arrival would trigger the payment, so an empty list pays here, and the wait
  // below ends at once.
  if (coins == 0) PayReward();
  co_await Until([this, coins] { return arrivals_ >= coins; });
  co_await Seconds(kPauseAfterFlight);
  OnNextClicked();
}

// A show has at most one entry: the first call adds it, later ones change its amount. A tripled
// claim on 40 coins writes 40 at the tap and then sets the same entry to 120, so the two never add
// up to 160. Zero coins need no entry.
void ResultScreen::KeepInJournal(int coins) {
  if (coins <= 0) return;
  GrantJournal& journal = *GrantJournal::Instance();
  if (journalEntry_) {
    journal.SetAmount(journalEntry_, coins);
  } else {
    journalEntry_ = journal.Add(RewardType::Coin, coins);
  }
  // Stored at once, since the game may be closed during the advert or the flight that follows.
  UserDataService::Instance()->Save(/*force=*/true);
}

void ResultScreen::PayReward() {
  // Entry out, coins in, and only then the save, so that it does not store the coins as both paid
  // and still owed. The exchange also clears the id, which means nothing after the removal.
  GrantJournal::Instance()->Remove(std::exchange(journalEntry_, 0));
  UserDataService::Instance()->AddTicket(finalReward, "endGame");
  UserDataService::Instance()->Save(/*force=*/true);
}

void ResultScreen::OnNextClicked() {
  // Both the end of the flight and a direct call lead here; the first moves the game on, and a
  // later one does nothing.
  if (std::exchange(movedOn_, true)) return;
  if (isBackToHome) {
    GameService::Instance()->ShowHome();
  } else {
    GameService::Instance()->PlayGame(/*isReplay=*/false);
  }
}

void ResultScreen::ShowCardPackProgress() {
  CardPackByLevelManager::Instance()->UpdateData();
  const GameConfigManager& config = *GameConfigManager::Instance();
  // This is the level up next, one past the level last passed.
  const int next = UserDataService::Instance()->CurrentFakeLevel();
  std::optional<PackMilestone> normal;
  std::optional<PackMilestone> special;
  if (const auto row = config.CardNormalPackByLevelConfigs->GetCardNormalByLevel(next)) {
    normal = PackMilestone{row->Level, row->CardNormalPack};
  }
  if (const auto row = config.CardSpecialPackByLevelConfigs->GetCardSpecialByLevel(next)) {
    special = PackMilestone{row->Level, row->CardSpecialPack};
  }
  // Both packs of one level are one goal, shown once.
  const bool sameGoal = normal && special && normal->Level == special->Level;
  // With a shared goal the normal track gets nullopt, which hides its panel, and the special one
  // stands for both.
  ShowPackProgress({CardPackNormalProgression, SliderNormal, IconPackNormal, ReachLevelNormal, ReachCountNormal},
                   sameGoal ? std::nullopt : normal);
  ShowPackProgress({CardPackSpecialProgression, SliderSpecial, IconPackSpecial, ReachLevelSpecial, ReachCountSpecial},
                   special);
  // Has to follow ShowPackProgress, which writes its own text to the same label.
  if (sameGoal) ReachLevelSpecial->SetText(fmt::format("Reach Level {}: 2 packs", special->Level));
  // The nearer goal reads first.
  const bool specialFirst = special && (!normal || special->Level < normal->Level);
  (specialFirst ? CardPackSpecialProgression : CardPackNormalProgression)->SetSiblingIndex(0);
  // Shown only when neither track has a milestone ahead.
  UIEndGame->SetActive(!normal && !special);
}

void ResultScreen::ShowPackProgress(const PackProgress& track, std::optional<PackMilestone> milestone) {
  track.panel->SetActive(milestone.has_value());
  if (!milestone) return;
  const int shown = UserDataService::Instance()->CurrentFakeLevel();
  const int passed = shown - 1;
  const int goal = milestone->Level;
  track.reachLevel->SetText(fmt::format("Reach Level {}", goal));
  // Starts one level behind, and the end of the tween brings it up to date: with level 8 up next
  // and a goal of 10 it reads 6/10, the bar fills to 0.7, and it ends on 7/10.
  track.reachCount->SetText(fmt::format("{}/{}", shown - 2, goal));
  if (const RewardIconDefine* icon = rewardIconConfig->GetIconDefine(milestone->Pack)) {
    track.icon->SetSprite(icon->IconSprite);
  }
  // The track is a temporary of the caller and is gone before the tween ends, so the callbacks
  // hold the Image itself and a copy of the label's Ref, not the track.
  Image& fill = *track.slider;
  Tween(fill)
      .Value([&fill] { return fill.FillAmount(); }, float(passed) / float(goal), kProgressSeconds,
             [&fill](float amount) { fill.SetFillAmount(amount); })
      .Ease(Ease::Linear)
      .OnComplete([label = track.reachCount, passed, goal] { label->SetText(fmt::format("{}/{}", passed, goal)); });
}
