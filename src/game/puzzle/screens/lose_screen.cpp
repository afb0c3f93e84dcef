/*
 * Fills the popup from the level's counts and lets one choice through per show. Show clears
 * chosen_, and a handler has to win Choose before it starts anything and hides the screen.
 */
#include "game/puzzle/screens/lose_screen.h"

#include "engine/ui/label.h"
#include "game/analytics/fire_event_manager.h"
#include "game/constants/constants.h"
#include "game/flow/game_service.h"
#include "game/puzzle/level/game_play_manager.h"
#include "game/puzzle/level/level_manager.h"
#include "game/puzzle/lines/passenger_manager.h"
#include "game/puzzle/screens/rewarded_advert.h"

namespace {

// Said to a player who saw at least this share of the cats off.
constexpr float kCloseShare = 0.8f;

std::string HintOf(const LevelManager* level) {
  // Without a level both counts are 0, which leads to the neutral hint below.
  const int total = level ? level->passengerManager->InitialPassengers() : 0;
  const int left = level ? level->passengerManager->GetTotalPassenger() : 0;
  if (total <= 0) return "Give it another go.";
  const std::string cats = fmt::format("{} {}", left, left == 1 ? "cat" : "cats");
  // With 40 cats at the start, 7 left counts as close and 9 does not.
  if (left <= total * (1 - kCloseShare)) return fmt::format("So close! Only {} to go.", cats);
  if (left == total) return "The pickup slots filled up before a cat could board. Try another car first!";
  return fmt::format("{} still waiting. Give it another go!", cats);
}

}  // namespace

bool LoseScreen::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  chosen_ = false;
  LevelLose->SetText(fmt::format("Level {} failed !", data.LevelLose));
  Hint->SetText(HintOf(LevelManager::Instance()));
  RetryByAdsTrans->SetActive(data.ReasonLose == ReasonLose::OutOfSpace);
  return GUIBase::Show(parameter);
}

// The exchange returns the old value while setting the flag, so the first call gives true and
// later ones false until the next Show.
bool LoseScreen::Choose() { return !std::exchange(chosen_, true); }

void LoseScreen::OnCloseClicked() {
  if (!Choose()) return;
  if (GamePlayManager* run = GamePlayManager::Instance()) {
    run->BackToHome();
  } else {
    GameService::Instance()->ShowHome();
  }
  Hide();
}

void LoseScreen::OnTryAgainClicked() {
  if (!Choose()) return;
  GameService::Instance()->PlayGame(/*isReplay=*/true);
  Hide();
}

void LoseScreen::OnTryAgainByAdsClicked() {
  // Only looks at the flag. Claiming it here would leave the player without a way out if the
  // advert failed; the callback claims it after a success, and loses if another button was taken
  // meanwhile.
  if (chosen_) return;
  WatchRewardedAdvert(AdsPlacement::Retry, {this, [this](bool success) {
                                              if (!success || !Choose()) return;
                                              FireEventManager::UseSpaceReplay();
                                              // Granted before PlayGame, so that the slot is in
                                              // place when the replay starts.
                                              GameService::Instance()->UpdateBonusSlot(1);
                                              GameService::Instance()->PlayGame(/*isReplay=*/true);
                                              Hide();
                                            }});
}
