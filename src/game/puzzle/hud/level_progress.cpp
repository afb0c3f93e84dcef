/*
 * Two observers of the level's count of cats left, registered with the level manager in Start.
 * Each takes the first count it hears as the total and measures later counts against it. One turns
 * the share into a slider value and a label, the other sends an analytics event once and switches
 * itself off.
 */
#include "game/puzzle/hud/level_progress.h"

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/analytics/fire_event_manager.h"
#include "game/puzzle/level/level_manager.h"

// Whole division rounds down: with 40 cats, 33 gone gives 82 and 34 gone gives 85.
int PercentGone(int total, int left) { return total > 0 ? (total - left) * 100 / total : 0; }

void ChestProgressUI::Start() {
  if (LevelManager* level = LevelManager::Instance()) level->AddLinePassengerChangeObserver(this);
}

void ChestProgressUI::OnDestroy() {
  if (LevelManager* level = LevelManager::Instance()) level->RemoveLinePassengerChangeObserver(this);
}

void ChestProgressUI::OnPassengerLineChange(int catsLeft) {
  // The first report must come while the line is full, since it becomes the total.
  if (!isInited) {
    isInited = true;
    max = float(catsLeft);
    if (ChestSlider) {
      ChestSlider->SetRange(0, 1);
      ChestSlider->SetValue(0);
    }
    if (Percent) Percent->SetText("0%");
  }
  current = float(catsLeft);
  // A level without cats has nothing to fill.
  const float gone = max > 0 ? (max - current) / max : 0;
  if (ChestSlider) ChestSlider->SetValue(gone);
  if (Percent) Percent->SetText(fmt::format("{}%", int(gone * 100)));
}

void FireEventLevelPass85Percent::Start() {
  if (LevelManager* level = LevelManager::Instance()) level->AddLinePassengerChangeObserver(this);
}

void FireEventLevelPass85Percent::OnDisable() {
  if (LevelManager* level = LevelManager::Instance()) level->RemoveLinePassengerChangeObserver(this);
}

void FireEventLevelPass85Percent::OnPassengerLineChange(int catsLeft) {
  if (!isInited) {
    isInited = true;
    max = catsLeft;
  }
  current = catsLeft;
  if (isFireEvent || max <= 0 || PercentGone(max, current) < kMark) return;
  isFireEvent = true;
  FireEventManager::LevelPass85Percent();
  SetActive(false);
}
