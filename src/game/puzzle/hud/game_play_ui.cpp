/*
 * Runs the overlay of a level: InitGamePlayUI writes the level's number, slides the panels in, and
 * queues the hard-level banner and the tutorial that the level calls for. ShowUI and HideUI share
 * the isShowed flag, and booster events from the level manager drive them while the component is
 * enabled. The badge is a component of its own, which the overlay only tells which look to play.
 */
#include "game/puzzle/hud/game_play_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "framework/events/message_bus.h"
#include "framework/screens/gui_manager.h"
#include "game/config/game_config_manager.h"
#include "game/config/game_play_config.h"
#include "game/flow/game_service.h"
#include "game/offers/first_time_offer.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/level/level_manager.h"
#include "game/puzzle/lines/line_passenger_ui.h"
#include "game/puzzle/screens/hard_level_screen.h"

using namespace engine;

void GamePlayLevelUI::PlayAnim(bool isHard) {
  const ClipPtr& clip = isHard ? hardLevelAnim : normalLevelAnim;
  // The clip's name selects the animator state, so each clip must also have been added to the
  // animator as a state.
  if (!animator || !clip) return;
  animator->Rebind();
  animator->Play(clip->name);
}

void GamePlay_UI::OnEnable() {
  if (LevelManager* level = LevelManager::Instance()) level->OnBoosterPlayEvent.Add(this, &GamePlay_UI::OnBoosterPlay);
}

void GamePlay_UI::OnDisable() {
  if (LevelManager* level = LevelManager::Instance()) level->OnBoosterPlayEvent.Remove(this);
}

void GamePlay_UI::InitGamePlayUI() {
  Log("--> Init ui game play");
  const UserDataService& player = *UserDataService::Instance();
  if (NormalLevelTxt) NormalLevelTxt->SetText(fmt::format("Level {}", player.CurrentFakeLevel()));
  ShowUI();

  // The badge starts with the normal look even on a hard level; the banner's CompleteAction below
  // turns it to the hard one.
  PlayAnimLevel(/*isHard=*/false);
  GUIManagerBase& gui = *GUIManagerBase::Instance();
  const LevelManager* level = LevelManager::Instance();
  if (level && level->CurrentSublevelData().IsHard) {
    gui.ShowGUIQueue(GUIName::GUI_HardLevelScreenHandler,
                     HardLevelScreen::Data{.CompleteAction = {this, [this] { PlayAnimLevel(/*isHard=*/true); }}});
  }

  // Looked up by the same number that the label shows; null means that this level has no tutorial
  // to queue.
  if (const TutorialMechanicData* tutorial =
          GameConfigManager::Instance()->GamePlayConfig->GetTutorialMechanicData(player.CurrentFakeLevel())) {
    switch (tutorial->Mechanic) {
      case TutorialMechanic::Garage:
        gui.ShowGUIQueue(GUIName::GUI_TutorialGarageHandler);
        break;
      case TutorialMechanic::Conveyor:
        gui.ShowGUIQueue(GUIName::GUI_TutorialConveyorHandler);
        break;
      case TutorialMechanic::MysteryCar:
        gui.ShowGUIQueue(GUIName::GUI_TutorialMysteryCarHandler);
        break;
    }
  }
  OfferIAPManager::Instance()->CheckShowFirstTimeOffer_OneTime();
  MessageBus::Annouce(MessageBusType::UPDATE_BOOSTER);
}

void GamePlay_UI::Refresh() {
  if (NormalLevelTxt) NormalLevelTxt->SetText(fmt::format("Level {}", UserDataService::Instance()->CurrentFakeLevel()));
}

void GamePlay_UI::ShowUI() {
  // Repeated calls return here, so panels already in place don't slide in a second time.
  if (isShowed) return;
  isShowed = true;
  for (const Ref<UIAnimControl>& panel : listUIAnimControls) {
    if (panel) panel->Show();
  }
}

void GamePlay_UI::HideUI() {
  if (!isShowed) return;
  isShowed = false;
  for (const Ref<UIAnimControl>& panel : listUIAnimControls) {
    if (panel) panel->Hide();
  }
}

void GamePlay_UI::PlayAnimLevel(bool isHard) {
  if (gamePlayLevelUI) gamePlayLevelUI->PlayAnim(isHard);
}

Object* GamePlay_UI::GetHardLevelIconTrans() const {
  return gamePlayLevelUI ? gamePlayLevelUI->GetHardLevelIconTrans() : nullptr;
}

void GamePlay_UI::OnSettingsClick() { GameService::Instance()->ShowSettings(); }

// Success hides the panels; a later call with false brings them back, unless the level has reached
// EndGame by then.
void GamePlay_UI::OnBoosterPlay(bool success, [[maybe_unused]] ItemID booster) {
  if (success) {
    HideUI();
    return;
  }
  // A booster cancelled by the win leaves the HUD hidden through the end of the level.
  const LevelManager* level = LevelManager::Instance();
  if (level && level->State() == LevelState::EndGame) return;
  ShowUI();
}
