#include "game/rewards/daily/daily_reward_popup.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/look_switcher.h"
#include "engine/ui/scroll_view.h"
#include "framework/audio/audio_controller.h"
#include "framework/screens/gui_manager.h"
#include "game/art/kit/reward_cell.h"
#include "game/config/game_config_manager.h"
#include "game/constants/sound_name.h"
#include "game/player/user_data_service.h"
#include "game/rewards/chest_infor_ui.h"
#include "game/rewards/collect_reward_manager.h"
#include "game/rewards/daily/daily_login_manager.h"
#include "game/rewards/reward_icon_config.h"
#include "game/shop/iap_manager.h"
#include "game/shop/iap_package_config.h"

void DailyRewardItemUIBase::ShowReward() {
  rewardIcon->SetReward(RewardSprite(rewardData.RewardType()),
                        rewardData.RewardValue() > 0 ? fmt::format("x{0}", rewardData.RewardValue()) : "");
  showInforButton->SetActive(IsChest(rewardData.RewardType()));
}

void DailyRewardItemUIBase::OnInforClicked() { ShowChestInforEvent::RaiseEvent(rewardData, GetObject()); }

void DailyRewardItemUIBase::Claim(bool claimable, void (*record)(int order)) {
  // Only a reward that has been reached, and not yet taken, can be had.
  if (!claimable) return;
  record(myOrder);
  CollectRewardManager::Instance()->CollectReward(rewardData.RewardType(), rewardData.RewardValue());
  UserDataService::Instance()->Save(/*force=*/true);
  MessageBus::Annouce(messageUpdate);
  Init(rewardData, myOrder, dayLogin);
}

void DailyRewardItemNormalUI::Init(const Reward& reward, int order, int day) {
  rewardData = reward;
  myOrder = order;
  dayLogin = day;
  ShowReward();
  const ItemState state = State();
  visualState->SetState(int(state));
  claimButton->SetActive(state == ItemState::Claimable);
  rewardIcon->SetState(state == ItemState::Locked      ? ui::RewardTile::State::Locked
                       : state == ItemState::Claimed   ? ui::RewardTile::State::Claimed
                       : state == ItemState::Claimable ? ui::RewardTile::State::Ready
                                                       : ui::RewardTile::State::Plain);
}

DailyRewardItemNormalUI::ItemState DailyRewardItemNormalUI::State() const {
  if (dayLogin < myOrder) return ItemState::Locked;
  return UserDataService::Instance()->IsDailyClaimNormalReward(myOrder) ? ItemState::Claimed : ItemState::Claimable;
}

void DailyRewardItemNormalUI::OnClaimClicked() {
  Claim(State() == ItemState::Claimable, [](int order) { UserDataService::Instance()->DailyClaimNormalReward(order); });
}

void DailyRewardItemVipUI::Init(const Reward& reward, int order, int day) {
  rewardData = reward;
  myOrder = order;
  dayLogin = day;
  ShowReward();
  const ItemState state = State();
  visualState->SetState(int(state));
  claimButton->SetActive(state == ItemState::Claimable);
  rewardIcon->SetState(state == ItemState::Locked || state == ItemState::LockedByVip ? ui::RewardTile::State::Locked
                       : state == ItemState::Claimed                                 ? ui::RewardTile::State::Claimed
                       : state == ItemState::Claimable                               ? ui::RewardTile::State::Ready
                                                                                     : ui::RewardTile::State::Plain);
}

DailyRewardItemVipUI::ItemState DailyRewardItemVipUI::State() const {
  const UserDataService& player = *UserDataService::Instance();
  if (dayLogin < myOrder) return ItemState::Locked;
  if (!player.IsDailyRewardByVip()) return ItemState::LockedByVip;
  return player.IsDailyCalimVipReward(myOrder) ? ItemState::Claimed : ItemState::Claimable;
}

void DailyRewardItemVipUI::OnClaimClicked() {
  Claim(State() == ItemState::Claimable, [](int order) { UserDataService::Instance()->DailyClaimVipReward(order); });
}

void DailyRewardItemUIController::Init(const DailyRewardData& rewardData, int day) {
  order = rewardData.Order();
  dayLogin = day;
  orderTxt->SetText(std::to_string(order));
  normalItem->Init(rewardData.NormalReward(), order, dayLogin);
  vipItem->Init(rewardData.VipReward(), order, dayLogin);
  const ItemState state = dayLogin < order    ? ItemState::Locked
                          : dayLogin == order ? ItemState::Slected
                                              : ItemState::Passed;
  visualState->SetState(int(state));
}

bool DailyRewardPopup::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  AudioController::PlaySFX(SoundName::sound_popup);
  dailyRewardDataConfig = GameConfigManager::Instance()->DailyRewardDataConfig;
  Refresh();
  const bool shown = GUIBase::Show(parameter);
  ScrollToToday();
  return shown;
}

void DailyRewardPopup::OnEnable() {
  MessageBus::Subscribe(MessageBusType::UPDATE_DAILY_REWARD, this, &DailyRewardPopup::OnCloseClicked);
}

void DailyRewardPopup::OnDisable() { MessageBus::Unsubscribe(MessageBusType::UPDATE_DAILY_REWARD, this); }

void DailyRewardPopup::OnCloseClicked() {
  GUIManagerBase::Instance()->HideGUIQueue(GUIName::GUI_DailyRewardPopupHandler);
}

void DailyRewardPopup::Refresh() {
  const UserDataService& player = *UserDataService::Instance();
  // The record may hold a day from a damaged or older save.
  dayLogin = std::clamp(player.TotaldayLogin(), 1, DailyLoginManager::kDaysInCycle);
  for (int i = 0; i < int(itemUIControllers.size()); ++i) {
    itemUIControllers[i]->Init(dailyRewardDataConfig->GetDailyRewardDataByOrder(i + 1), dayLogin);
  }
  BuyVipButton->SetActive(!player.IsDailyRewardByVip());
  std::string price = IAPManager::Instance()->GetProductPrice(kVipDailyRewardPack);
  if (price.empty()) {
    const auto* pack = GameConfigManager::Instance()->IAPPackageConfig->GetPackageIAPByID(kVipDailyRewardPack);
    price = fmt::format("${}", pack ? pack->DefaultPrice() : 0.f);
  }
  VipPrice->SetText(price);
}

void DailyRewardPopup::OnBuyVipClicked() {
  IAPManager::Instance()->BuyProduct(kVipDailyRewardPack, {this, &DailyRewardPopup::OnPurchasedSuccess},
                                     {this, &DailyRewardPopup::OnPurchasedFail});
}

void DailyRewardPopup::OnPurchasedSuccess(const std::string& productId) {
  Log("OnPurchasedSuccess : {}", productId);
  Refresh();
}

void DailyRewardPopup::OnPurchasedFail(const std::string& productId, const std::string& reason) {
  Log("OnPurchasedFail : {}, reason: {}", productId, reason);
}

void DailyRewardPopup::ScrollToToday() {
  const int today = dayLogin - 1;
  if (today < 0 || today >= int(itemUIControllers.size())) return;
  UpdateLayout();
  scrollRect->ScrollTo(itemUIControllers[today]->GetObject());
}
