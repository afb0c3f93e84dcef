/*
 * Fills a building's single target with the fragments of a visit, saves the result, then animates
 * it. ShowTarget loads the record through the subclass's CheckData and draws the bar; CheckReward
 * updates the field and the record together; the transfer then moves the bar and opens the popup.
 * NextTargetProgress empties a full target and moves the record on.
 */
#include "game/city/target_building.h"

#include "game/city/city_building_manager.h"
#include "game/player/user_data_service.h"

using namespace engine;

namespace {

constexpr float kStartDelayPerBuilding = 0.25f;

}  // namespace

void TargetBuilding::ShowTarget() {
  canShowContent = true;
  CheckData();
  UpdateUI();
  BeforeCollecting();
}

void TargetBuilding::CheckUpdateContentFragment() {
  ShowTarget();
  // The exchange marks the content as updated even when isConstructUpdated ends the call here.
  if (std::exchange(isContentUpdated, true) || isConstructUpdated) return;
  if (!CityBuildingManager::Instance()->IsNewUpdate() || IsMaxProcess()) return;
  frangmentColleted = CollectFragment(buildingConfig->contentType);
  if (frangmentColleted == 0) return;
  canShowContent = false;
  CheckReward();
  SetupForAnim();
  StartRoutine(IStartTransfer());
}

void TargetBuilding::UpdateUI() {
  buildingUIBase->SetUpProgressSlider(maxContentFragment, currentFragment);
  buildingUIBase->UpdateProgressIcon(buildingConfig->progressIcon);
}

void TargetBuilding::UpdateSlider(Callback done) { buildingUIBase->UpdateSlider(currentFragment, std::move(done)); }

// With 15 of 20 fragments and 8 collected, diff is 5: currentFragment is clamped to 20 and the
// record gains 5. Both must be worked out from the old currentFragment, so diff is taken first.
void TargetBuilding::CheckReward() {
  const int diff = maxContentFragment - currentFragment;
  LogFill(diff, currentFragment, frangmentColleted);
  currentFragment = std::clamp(currentFragment + frangmentColleted, 0, maxContentFragment);
  LogFinal(currentFragment);
  Content()->contentFragment += std::min(diff, frangmentColleted);
  UserDataService::Instance()->Save(/*force=*/true);
  RaiseBuildingRewardEvent(IsMaxProcess());
}

Routine TargetBuilding::IStartTransfer() {
  // Staggers the buildings: a buildingInitOrder of 2 waits 0.5 seconds.
  co_await Seconds(float(buildingInitOrder) * kStartDelayPerBuilding);
  // The bar catches up once the last cat is on its way, and then the popup may open.
  StartTransfer({this,
                 [this] {
                   UpdateSlider({this, [this] { ShowContent(false); }});
                 }},
                /*vanish=*/false,
                /*whenAllStarted=*/true);
}

void TargetBuilding::NextTargetProgress() {
  if (!IsMaxProcess()) return;
  currentFragment = 0;
  UpdateSlider(nullptr);
  // The record can go one past the last order, but no further.
  if (MaxOrder() >= currentOrder) Content()->contentOrder = currentOrder + 1;
  Content()->contentFragment = 0;
  UserDataService::Instance()->SetDirty();
  ShowTarget();
  // Keeps the next CheckUpdateContentFragment from collecting into the new target.
  isContentUpdated = true;
}

void TargetBuilding::OpenContent() {
  buildingUIBase->UpdateNotification();
  StartRoutine(IShowContent());
}
