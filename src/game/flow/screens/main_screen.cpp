#include "game/flow/screens/main_screen.h"

#include "engine/ui/label.h"
#include "framework/audio/audio_controller.h"
#include "framework/screens/gui_manager.h"
#include "framework/services/ads_manager.h"
#include "game/cards/card_pack_by_level.h"
#include "game/city/city_events.h"
#include "game/config/game_config_manager.h"
#include "game/config/level_config.h"
#include "game/constants/sound_name.h"
#include "game/flow/game_service.h"
#include "game/offers/first_time_offer.h"
#include "game/player/user_data_service.h"
#include "game/rewards/daily/daily_login_manager.h"
#include "game/rewards/grant_journal.h"
#include "game/shop/shop_screen.h"
#include "game/trail/reward_trail_event_ui.h"

using namespace engine;

namespace {

constexpr float kDailyRewardDelay = 0.5f;

}  // namespace

void Main_Screen::OnEnable() { CityCarCompleteMoveCallBack::AddListener(this, &Main_Screen::CityCarCallBack); }

void Main_Screen::OnDisable() {
  canShowDailyReward = false;
  CityCarCompleteMoveCallBack::RemoveListener({this, &Main_Screen::CityCarCallBack});
  StopAllRoutines();
}

bool Main_Screen::Show(const GUIParameter& parameter) {
  AudioController::Instance()->PlayBgMusic();
  const UserDataService& player = *UserDataService::Instance();
  const LevelDatasConfig& level =
      GameConfigManager::Instance()->LevelConfig->GetDataConfigByLevel(player.CurrentLevel());
  const bool isHard = level.GetSubLevel(player.CurrentSubLevel()).IsHard;
  LeveHard->SetActive(isHard);
  LeveNormal->SetActive(!isHard);
  Level->SetText(fmt::format("LEVEL {}", player.CurrentFakeLevel()));
  GameService::Instance()->ShowBannerAds();
  AdsManager::Instance()->SetStartCount(false);
  HideDailyTutorial();
  // Fragments that wait to be shown stay; the rest is drawn as the record stands.
  if (rewardTrailEventUI) rewardTrailEventUI->Init();
  CheckShowDailyReward();
  OfferIAPManager::Instance()->CheckShowFirstTimeOffer_Daily();
  const bool shown = GUIBase::Show(parameter);
  // What was won and not paid in, by the last run or by a screen that closed first, flies in now.
  CardPackByLevelManager::Instance()->ReleaseUnshownPacks();
  GrantJournal::Instance()->PayLeftovers();
  return shown;
}

void Main_Screen::OnPlayClicked() {
  AudioController::PlaySFX(SoundName::Play);
  GameService::Instance()->PlayGame(/*isReplay=*/false);
}

void Main_Screen::OnSettingsClicked() { GameService::Instance()->ShowSettings(); }

void Main_Screen::OnShopClicked() { ShowShop(ShopItemGroup::Pack); }

// The shop, open at no-ads: the player sees the price before anything is bought.
void Main_Screen::OnNoAdsClicked() { ShowShop(ShopItemGroup::NoAds); }

void Main_Screen::ShowShop(ShopItemGroup group) {
  GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_ShopScreenHandler, ShopScreen::Data{.GroupNeedShow = group});
}

void Main_Screen::OnCardGalleryClicked() {
  GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_CardConceptGalleryScreenHandler);
}

void Main_Screen::CheckShowDailyReward() {
  constexpr int kLastLevelWithoutDailyPopup = 3;
  if (UserDataService::Instance()->CurrentFakeLevel() <= kLastLevelWithoutDailyPopup) return;
  DailyLoginManager& daily = *DailyLoginManager::Instance();
  if (!daily.IsHaveReward()) return;
  StartRoutine(IDelayshowDailyReward());
}

Routine Main_Screen::IDelayshowDailyReward() {
  while (canShowDailyReward) co_await Seconds(0);
  co_await Seconds(kDailyRewardDelay);
  // Meanwhile the calendar may have been opened by its button, or the day's rewards found already taken (a day
  // counted again for a record whose date was lost): it opens by itself only to give something.
  DailyLoginManager& daily = *DailyLoginManager::Instance();
  if (!daily.IsHaveReward()) co_return;
  if (!DailyLoginManager::HasRewardToClaim()) {
    daily.ResetCurrentDayStatus();
    co_return;
  }
  ShowDailyReward();
}

void Main_Screen::ShowDailyReward() {
  // Not over the way into a level, where the calendar would only flash before the level closes it. The day's popup
  // counts as shown only once it is queued, so that a visit home left at once keeps it for the next.
  if (GUIManagerBase::Instance()->IsOpen(GUIName::GUI_Transition_ScreenHandler)) return;
  DailyLoginManager::Instance()->ResetCurrentDayStatus();
  HideDailyTutorial();
  GUIManagerBase::Instance()->ShowGUIQueue(GUIName::GUI_DailyRewardPopupHandler);
}

void Main_Screen::ShowDailyTutorial() {
  HideDailyTutorial();
  DailyTutorial->SetActive(true);
  dailyTutorialButton = buildDailyButton(*DailyTutorialHandParent);
  dailyTutorialButton->SetPosition(Dailybutton->Position());
  DailyTutorialHand->SetPosition(Dailybutton->Position());
  Dailybutton->SetActive(false);
}

void Main_Screen::HideDailyTutorial() {
  DailyTutorial->SetActive(false);
  Dailybutton->SetActive(true);
  if (dailyTutorialButton) dailyTutorialButton->Destroy();
}
