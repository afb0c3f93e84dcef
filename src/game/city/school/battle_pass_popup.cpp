/*
 * Drives the battle pass popup: a progress head, the button that buys the VIP pass, and a
 * scrolling row for each order with a normal and a VIP reward. Show reads the numbers through the
 * callbacks in Data, fills the head and then initialises the rows. Each reward cell works out its
 * state from the saved player data and the current order, both when drawn and when tapped. A claim
 * or a purchase therefore takes effect by changing that data and drawing again.
 */
#include "game/city/school/battle_pass_popup.h"

#include "framework/audio/audio_controller.h"
#include "framework/screens/gui_manager.h"
#include "game/analytics/fire_event_manager.h"
#include "game/art/kit.h"
#include "game/city/school/battle_pass_config.h"
#include "game/config/game_config_manager.h"
#include "game/constants/sound_name.h"
#include "game/player/user_data_service.h"
#include "game/rewards/reward_templates.h"
#include "game/rewards/reward_track_template.h"
#include "game/shop/iap_manager.h"
#include "game/shop/iap_package_config.h"

using namespace engine;

namespace {

// What a price button reads: the store's text, or the pack's own price.
std::string PriceText(const std::string& productId) {
  std::string price = IAPManager::Instance()->GetProductPrice(productId);
  if (!price.empty()) return price;
  // Reached when the store has no price text; a product without a pack shows a price of zero.
  const auto* pack = GameConfigManager::Instance()->IAPPackageConfig->GetPackageIAPByID(productId);
  return fmt::format("${}", pack ? pack->DefaultPrice() : 0.f);
}

}  // namespace

void BattlePassItemUIBase::Claim(bool claimable, bool vip) {
  if (!claimable) return;
  // The claim is recorded before the reward is granted, so a second tap finds the state Claimed
  // and stops at the check above. The analytics event is left to the callback handed to Grant.
  UserDataService& player = *UserDataService::Instance();
  if (vip) {
    player.ClaimBattlePassVipReward(myOrder);
  } else {
    player.ClaimBattlePassNormalReward(myOrder);
  }
  Grant([this, vip] {
    if (vip) {
      FireEventManager::ClaimBattlePassVip(myOrder);
    } else {
      FireEventManager::ClaimBattlePassNormal(myOrder);
    }
  });
}

void BattlePassItemNormalUI::Init(const Reward& reward, int order, int current) {
  // Keep has to come first, because State reads the order numbers it stores.
  Keep(reward, order, current);
  const ItemState state = State();
  // Inprocess sets none of the three flags. The enum's number is passed on as well, so reordering
  // ItemState changes what Show receives.
  Show(int(state), state == ItemState::Claimable, state == ItemState::Locked, state == ItemState::Claimed);
}

BattlePassItemNormalUI::ItemState BattlePassItemNormalUI::State() const {
  const UserDataService& player = *UserDataService::Instance();
  // With current order 5, order 6 is Locked whatever the record says, and order 5 stays Inprocess
  // until it is complete.
  if (myOrder > currentOrder) return ItemState::Locked;
  if (player.IsBattlePassNormalRewardClaimed(myOrder)) return ItemState::Claimed;
  // An order before the current one is always complete, unless the record comes from an older table.
  return player.IsBattlePassCompleteOrder(myOrder) ? ItemState::Claimable : ItemState::Inprocess;
}

// The state is worked out again at the tap, so a cell drawn earlier cannot claim on an outdated
// look.
void BattlePassItemNormalUI::OnClaimClicked() { Claim(State() == ItemState::Claimable, /*vip=*/false); }

void BattlePassItemVipUI::Init(const Reward& reward, int order, int current) {
  Keep(reward, order, current);
  const ItemState state = State();
  // Both kinds of lock set the same flag; only the state number tells them apart.
  Show(int(state), state == ItemState::Claimable, state == ItemState::Locked || state == ItemState::LockedByVip,
       state == ItemState::Claimed);
}

BattlePassItemVipUI::ItemState BattlePassItemVipUI::State() const {
  const UserDataService& player = *UserDataService::Instance();
  // Without the pass, at current order 5, order 5 gives LockedByVip and order 6 gives Locked. With
  // the pass, order 6 is still Locked, and order 5 goes on to the checks below.
  if (!player.IsBattlePassVipBought() || myOrder > currentOrder) {
    return myOrder <= currentOrder ? ItemState::LockedByVip : ItemState::Locked;
  }
  if (player.IsBattlePassVipRewardClaimed(myOrder)) return ItemState::Claimed;
  return player.IsBattlePassCompleteOrder(myOrder) ? ItemState::Claimable : ItemState::Inprocess;
}

void BattlePassItemVipUI::OnClaimClicked() { Claim(State() == ItemState::Claimable, /*vip=*/true); }

void BattlePassItemUIController::Init(const BattlePassRewardData& rewardData, int current, int) {
  order = rewardData.Order();
  currentItemOrder = current;
  // The rewards are copied, so Refresh can run again later without the config row.
  normalReward = rewardData.NormalReward();
  vipReward = rewardData.VipReward();
  orderTxt->SetText(std::to_string(order));
  Refresh();
}

void BattlePassItemUIController::Refresh() {
  normalItem->Init(normalReward, order, currentItemOrder);
  vipItem->Init(vipReward, order, currentItemOrder);
  // At current order 5, row 4 is Passed, row 5 is Slected and row 6 is Locked.
  const ItemState state = currentItemOrder < order    ? ItemState::Locked
                          : currentItemOrder == order ? ItemState::Slected
                                                      : ItemState::Passed;
  visualState->SetState(int(state));
}

bool BattlePassPopup::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  AudioController::PlaySFX(SoundName::sound_popup);
  CheckBattlePassVip();
  // At least 1, because UpdateSlider divides by it.
  targetFragment = data.GetTargetFragment ? std::max(1, data.GetTargetFragment()) : 1;
  currentOrder = data.GetCurrentOrder ? data.GetCurrentOrder() : 1;
  maxOrder = data.GetMaxContentOrder ? data.GetMaxContentOrder() : int(battlePassItemUIControllers.size());
  isComplete = UserDataService::Instance()->IsBattlePassCompleteOrder(currentOrder);
  // A completed order shows a full bar, such as 40/40, whatever the fragment callback would
  // return.
  currentFragment = isComplete ? targetFragment : (data.GetCurrentFragment ? data.GetCurrentFragment() : 0);
  UpdateSlider();
  ShowOrdersCompleted(data.GetOrdersCompletedByVisit ? data.GetOrdersCompletedByVisit() : std::vector<int>{});
  // Refresh reads the table, so it has to be fetched before that call.
  if (!battlePassConfig) battlePassConfig = GameConfigManager::Instance()->BattlePassConfig;
  Refresh();
  const bool shown = GUIBase::Show(parameter);
  // Left until the rows are filled and GUIBase::Show has run, since the scroll works on laid-out
  // rows.
  ScrollToTargetGroup();
  return shown;
}

void BattlePassPopup::HideGUIQueue() { GUIManagerBase::Instance()->HideGUIQueue(GUIName::GUI_BattlePassPopupHandler); }

void BattlePassPopup::UpdateSlider() {
  ProgressSlider->SetMaxValue(1);
  ProgressSlider->SetValue(float(currentFragment) / float(targetFragment));
  ProgressTxt->SetText(fmt::format("{0}/{1}", currentFragment, targetFragment));
  ProgressTargetTxt->SetText(fmt::format("{0}", currentOrder));
}

void BattlePassPopup::ShowOrdersCompleted(const std::vector<int>& orders) {
  // The label is hidden when the last visit completed nothing, which also keeps front and back
  // below off an empty list.
  CompletedTxt->GetObject().SetActive(!orders.empty());
  if (orders.empty()) return;
  CompletedTxt->SetText(orders.size() == 1 ? fmt::format("Your last win completed Lv {} of the pass!", orders.front())
                                           : fmt::format("Your last win completed Lv {} to {} of the pass!",
                                                         orders.front(), orders.back()));
}

void BattlePassPopup::Refresh() {
  for (int i = 0; i < int(battlePassItemUIControllers.size()); ++i) {
    // Row i shows order i + 1. The table should reach as far as the rows do, because an order
    // beyond it is given the last row's data.
    battlePassItemUIControllers[i]->Init(battlePassConfig->GetBattlePassRewardByOrder(i + 1), currentOrder,
                                         currentFragment);
  }
}

void BattlePassPopup::CheckBattlePassVip() {
  const bool bought = UserDataService::Instance()->IsBattlePassVipBought();
  BuyBattlePassVipButton->SetActive(!bought);
  // The price is looked up only while the button is on show.
  if (!bought) BattlePassVipPrice->SetText(PriceText(kVipBattlePassPack));
}

void BattlePassPopup::ScrollToTargetGroup() {
  if (battlePassItemUIControllers.empty()) return;
  const int last = int(battlePassItemUIControllers.size()) - 1;
  // Orders count from 1 and rows from 0: order 7 of 30 scrolls to index 6, order 30 to the last
  // row, and an order below 1 to the first. The std::min keeps the index valid when maxOrder
  // exceeds the number of rows.
  const int target = currentOrder >= maxOrder ? last : currentOrder < 1 ? 0 : std::min(currentOrder - 1, last);
  // Brings the row positions up to date before ScrollTo uses them.
  UpdateLayout();
  scrollRect->ScrollTo(battlePassItemUIControllers[target]->GetObject());
}

void BattlePassPopup::OnBuyBattlePassVipClicked() {
  IAPManager::Instance()->BuyProduct(kVipBattlePassPack, {this, &BattlePassPopup::OnPurchasedSuccess},
                                     {this, &BattlePassPopup::OnPurchasedFail});
}

void BattlePassPopup::OnPurchasedSuccess(const std::string& productId) {
  Log("OnPurchasedSuccess : {}", productId);
  // Reads the bought flag again, so the button goes away only if the purchase has been recorded by
  // now.
  CheckBattlePassVip();
  MessageBus::Annouce(Message(MessageBusType::UPDATE_BATLLE_PASS));
  // Draws the rows with the new flag: VIP cells of completed, unclaimed orders change from
  // LockedByVip to Claimable.
  Refresh();
}

void BattlePassPopup::OnPurchasedFail(const std::string& productId, const std::string& reason) {
  // Nothing was changed when the purchase began, so there is nothing to undo here.
  Log("OnPurchasedFail : {}, reason: {}", productId, reason);
}

void BuildBattlePassPopup(BattlePassPopup& screen) {
  const ui::Popup popup(
      screen, {.title = "Battle Pass", .ribbon = theme::Purple, .size = {1040, 1380}, .cat = true, .tall = true});
  popup.CloseButton(ON_CLICK(screen, HideGUIQueue));

  const ui::Node head = ui::Box(popup, 860, 110).At(anchor::kTop, 0, -190);
  const ui::Node medal = ui::Image(head, "kit/medallion", 130, 130).At(anchor::kLeft, 70, 0);
  screen.ProgressTargetTxt = ui::Text(medal, "", 56).Size(90, 70);
  const ui::Node bar = ui::ProgressBar(head, theme::Green, 640, 70).At(60, 0);
  screen.ProgressSlider = bar;
  screen.ProgressTxt = bar;
  screen.CompletedTxt = ui::CreamText(popup, "", 34).Size(860, 44).At(anchor::kTop, 0, -278);
  const ui::Node buy =
      ui::TrackHeads(ui::Box(popup, 860, 124).At(anchor::kTop, 0, -366), ON_CLICK(screen, OnBuyBattlePassVipClicked));
  // One node supplies both the button that is hidden after purchase and the label for its price.
  screen.BuyBattlePassVipButton = buy;
  screen.BattlePassVipPrice = buy;

  // 900 x 856 on a screen of the usual height, and taller on a tall one.
  const ui::Node window = ui::Layer(popup, {70, 438, 70, 76});
  const ui::Node list = ui::ScrollList(window, 14, 10);
  // Looked up under the window, so the scroll list has to be built before this line.
  screen.scrollRect = window.GetObject().GetInChildren<ScrollView>();
  for (int order = 1; order <= 30; ++order) {
    // The order of pushing fixes the index that Refresh and ScrollToTargetGroup use: order 1 sits
    // at 0 and order 30 at 29.
    screen.battlePassItemUIControllers.push_back(
        ui::TrackRow<BattlePassItemUIController, BattlePassItemNormalUI, BattlePassItemVipUI>(list, "Lv"));
  }

  // Built on a layer of the screen itself, outside the scrolling window.
  BuildChestTooltip(ui::Layer(screen));
}
