/*
 * Connects the market building to the lucky wheel popup and to its notification icon. The building
 * hands the popup callbacks instead of numbers, so the popup can read fresh counts after a spin.
 * The icon works from the saved building data and checks it again on each UPDATE_LUCKY_WHEEL
 * message.
 */
#include "game/city/market/market_building.h"

#include "game/city/market/lucky_wheel_popup.h"
#include "game/config/game_config_manager.h"
#include "game/player/user_data_service.h"

using namespace engine;

std::any MarketBuilding::GetContentDataShow() {
  // The getters test this reference and fall back to 1, 1 and 0 once the building is gone.
  const Ref<MarketBuilding> self(*this);
  return LuckyWheelPopup::Data{
      .CurrentOrder = [self] { return self ? self->GetCurrentOrder() : 1; },
      .OnSpinCallBack = {this, [this] { NextTargetProgress(); }},
      .GetMaxFragment = [self] { return self ? self->GetMaxFragment() : 1; },
      .GetCurrentFragment = [self] { return self ? self->GetCurrentFragment() : 0; },
  };
}

void MarketBuilding::CheckData() {
  // MaxOrder reads this pointer without a check, so CheckData has to run first.
  if (!luckyWheelTargetConfig) luckyWheelTargetConfig = GameConfigManager::Instance()->LuckyWheelTargetConfig;
  currentFragment = Content()->contentFragment;
  currentOrder = Content()->contentOrder;
  // Needs currentOrder from the line above.
  maxContentFragment = luckyWheelTargetConfig->GetLuckyWheelTarget(currentOrder).MaxFragment;
}

// Until the wheel has been spun once, it opens by itself.
void MarketBuilding::BeforeCollecting() {
  // Forced, because the fragments may still be short of the target.
  if (!UserDataService::Instance()->IsLuckySpinShowed()) ShowContent(/*force=*/true);
}

void MarketBuilding::ShowContent(bool force) {
  if (force || IsMaxProcess()) OpenContent();
}

void BuildingMarketNotification::Start() {
  MessageBus::Subscribe(MessageBusType::UPDATE_LUCKY_WHEEL, this, &BuildingMarketNotification::CheckNotification);
  // Sets the icon at once, without waiting for a message.
  CheckNotification();
}

void BuildingMarketNotification::OnDisable() {
  MessageBus::Unsubscribe(MessageBusType::UPDATE_LUCKY_WHEEL, {this, &BuildingMarketNotification::CheckNotification});
}

void BuildingMarketNotification::CheckNotification() {
  const BuildDingData* buildingData = UserDataService::Instance()->GetBuildingDataByName("Market");
  if (!buildingData) return TurnOffIcon();
  const auto& targets = *GameConfigManager::Instance()->LuckyWheelTargetConfig;
  // With a target of 20, 19 fragments leave the icon off and 20 turn it on.
  const bool full = buildingData->contentData.contentFragment >=
                    targets.GetLuckyWheelTarget(buildingData->contentData.contentOrder).MaxFragment;
  if (full) {
    TurnOnIcon();
  } else {
    TurnOffIcon();
  }
}
