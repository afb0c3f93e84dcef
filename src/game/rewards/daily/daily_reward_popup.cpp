/*
 * Draws the login calendar from the player's record and lets its rewards be taken. Show fetches
 * the reward sheet and calls Refresh, which hands every row its reward data and the day; the row
 * passes them to its normal and its VIP cell, and each cell works out its own state from the day
 * and the record. A tap goes through Claim, which records the day before granting the reward.
 */
#include "game/rewards/daily/daily_reward_popup.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/look_switcher.h"
#include "engine/ui/scroll_view.h"
#include "framework/audio/audio_controller.h"
#include "framework/screens/gui_manager.h"
#include "game/config/game_config_manager.h"
#include "game/constants/sound_name.h"
#include "game/player/user_data_service.h"
#include "game/rewards/daily/daily_login_manager.h"
#include "game/shop/iap_manager.h"
#include "game/shop/iap_package_config.h"

using namespace engine;

// Takes a plain function pointer, so the lambdas handed in cannot capture anything and get the
// order as their argument. The record is told first, then the reward is granted.
void DailyRewardItemUIBase::Claim(bool claimable, void (*record)(int order)) {
  if (!claimable) return;
  record(myOrder);
  Grant();
}

void DailyRewardItemNormalUI::Init(const Reward& reward, int order, int day) {
  Keep(reward, order, day);
  const ItemState state = State();
  Show(int(state), state == ItemState::Claimable, state == ItemState::Locked, state == ItemState::Claimed);
}

// Days below the current one stay open: on day 3, orders 1 to 3 are Claimable until the record has
// them as claimed, and 4 to 7 are Locked. Inprocess is not answered here.
DailyRewardItemNormalUI::ItemState DailyRewardItemNormalUI::State() const {
  if (currentOrder < myOrder) return ItemState::Locked;
  return UserDataService::Instance()->IsDailyClaimNormalReward(myOrder) ? ItemState::Claimed : ItemState::Claimable;
}

void DailyRewardItemNormalUI::OnClaimClicked() {
  // The state is worked out afresh at the tap, so a second tap on a cell that still looks
  // claimable is judged by the record.
  Claim(State() == ItemState::Claimable, [](int order) { UserDataService::Instance()->DailyClaimNormalReward(order); });
}

void DailyRewardItemVipUI::Init(const Reward& reward, int order, int day) {
  Keep(reward, order, day);
  const ItemState state = State();
  // Both kinds of lock raise the same flag; only the state number tells them apart.
  Show(int(state), state == ItemState::Claimable, state == ItemState::Locked || state == ItemState::LockedByVip,
       state == ItemState::Claimed);
}

// The order of the tests matters: a day not yet reached is Locked even for a VIP owner, and only a
// reached day asks for the pack. Buying it on day 3 therefore opens orders 1 to 3 at once.
DailyRewardItemVipUI::ItemState DailyRewardItemVipUI::State() const {
  const UserDataService& player = *UserDataService::Instance();
  if (currentOrder < myOrder) return ItemState::Locked;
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
  // Depends on the day alone, not on what was claimed: on day 3, rows 1 and 2 are Passed, row 3 is
  // Slected and the rest are Locked.
  const ItemState state = dayLogin < order    ? ItemState::Locked
                          : dayLogin == order ? ItemState::Slected
                                              : ItemState::Passed;
  visualState->SetState(int(state));
}

bool DailyRewardPopup::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  AudioController::PlaySFX(SoundName::sound_popup);
  dailyRewardDataConfig = GameConfigManager::Instance()->DailyRewardDataConfig;
  // Needs the sheet fetched just above, and sets the dayLogin that ScrollToToday reads below.
  Refresh();
  const bool shown = GUIBase::Show(parameter);
  ScrollToToday();
  return shown;
}

void DailyRewardPopup::OnEnable() {
  MessageBus::Subscribe(MessageBusType::UPDATE_DAILY_REWARD, this, &DailyRewardPopup::OnCloseClicked);
}

void DailyRewardPopup::OnDisable() {
  MessageBus::Unsubscribe(MessageBusType::UPDATE_DAILY_REWARD, {this, &DailyRewardPopup::OnCloseClicked});
}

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
  // Without a price from the store, the button shows the pack's default price in dollars, or $0 if
  // the pack is not configured.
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
  // Reads the record again, so the VIP cells and the buy button change only if the record already
  // holds the purchase.
  Refresh();
}

void DailyRewardPopup::OnPurchasedFail(const std::string& productId, const std::string& reason) {
  Log("OnPurchasedFail : {}, reason: {}", productId, reason);
}

void DailyRewardPopup::ScrollToToday() {
  const int today = dayLogin - 1;
  // Day 1 is row 0. The popup may have been given fewer rows than the day needs, and then it does
  // not scroll.
  if (today < 0 || today >= int(itemUIControllers.size())) return;
  UpdateLayout();
  scrollRect->ScrollTo(itemUIControllers[today]->GetObject());
}
