#include "game/puzzle/screens/lose_screen.h"

#include "engine/ui/label.h"
#include "game/analytics/fire_event_manager.h"
#include "game/constants/constants.h"
#include "game/flow/game_service.h"
#include "game/puzzle/level/game_play_manager.h"
#include "game/puzzle/screens/rewarded_advert.h"

bool LoseScreen::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  chosen_ = false;
  LevelLose->SetText(fmt::format("Level {} failed !", data.LevelLose));
  RetryByAdsTrans->SetActive(data.ReasonLose == ReasonLose::OutOfSpace);
  return GUIBase::Show(parameter);
}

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
  if (chosen_) return;
  WatchRewardedAdvert(AdsPlacement::Retry, {this, [this](bool success) {
                                              if (!success || !Choose()) return;
                                              FireEventManager::UseSpaceReplay();
                                              GameService::Instance()->UpdateBonusSlot(1);
                                              GameService::Instance()->PlayGame(/*isReplay=*/true);
                                              Hide();
                                            }});
}
