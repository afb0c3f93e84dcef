/*
 * Hands the screen manager one row for each screen: an id, the function that builds it, and a
 * style whose number ranks it among the others. The builders are passed on and not called here. No
 * two rows share a number, and the rows do not stand in the order of their numbers, so compare the
 * styles, not the positions, before adding or moving a screen.
 */
#include "app/screen_table.h"

#include "game/art/screen_styles.h"
#include "game/cards/card_pack_by_level.h"
#include "game/cards/card_screens.h"
#include "game/cards/card_templates.h"
#include "game/cards/card_views.h"
#include "game/city/church/church_building.h"
#include "game/city/market/lucky_wheel_popup.h"
#include "game/city/school/battle_pass_popup.h"
#include "game/designer/ui_config.h"
#include "game/flow/screens/flow_templates.h"
#include "game/flow/screens/loading_game_screen.h"
#include "game/flow/screens/main_screen.h"
#include "game/flow/screens/message_popup.h"
#include "game/flow/screens/overlays.h"
#include "game/flow/screens/settings_popup.h"
#include "game/offers/first_time_offer.h"
#include "game/offers/lucky_cat_popups.h"
#include "game/offers/merchant_cat_offer.h"
#include "game/offers/muscle_cat_offer.h"
#include "game/puzzle/boosters/guide_line_jet_pack_booster.h"
#include "game/puzzle/boosters/unlock_booster_popup.h"
#include "game/puzzle/screens/screen_templates.h"
#include "game/puzzle/tutorial/tutorial_screens.h"
#include "game/rewards/daily/daily_reward_popup.h"
#include "game/rewards/item_collect_ui_anim.h"
#include "game/rewards/open_chest_screen.h"
#include "game/rewards/reward_templates.h"
#include "game/shop/shop_screen.h"
#include "game/trail/reward_trail_popup.h"

namespace {

// Each chest starts on a fresh screen, with no rows of the last one.
GFramework::GUI::GUISettings OpenChestStyle() {
  // Works on a copy of the ordinary fading style, so the change below touches no other screen.
  GFramework::GUI::GUISettings settings = ui::FadeStyle(600);
  // A chest screen does not outlive its hiding, so nothing that the next chest needs may be kept
  // in it.
  settings.hideAction = GFramework::GUI::GUIHideAction::Destroy;
  return settings;
}

}  // namespace

// clang-format off
void AddScreens(GUIManagerBase& gui) {
  // The one row with the cover style. Its 850 ranks above the shop and the popups up to 800, but
  // below the transition at 860.
  gui.AddScreen(GUIName::GUI_LoadingGame_ScreenHandler, BuildLoadingGameScreen, ui::CoverStyle(850));

  // The lowest number in the table, so every other screen ranks above the main one.
  gui.AddScreen(GUIName::GUI_Main_ScreenHandler, BuildMainScreen, ui::FadeStyle(10));

  gui.AddScreen(GUIName::GUI_Transition_ScreenHandler, BuildTransitionScreen, ui::FadeStyle(860));

  gui.AddScreen(GUIName::GUI_Settings_PopupHandler, BuildSettingsPopup, ui::FadeStyle(300));

  gui.AddScreen(GUIName::GUI_UIConfigHandler, BuildUIConfig, ui::FadeStyle(750));

  // Above the transition's 860, with only the message popup higher.
  gui.AddScreen(GUIName::GUI_LoadingAds_ScreenHandler, BuildLoadingAdsScreen, ui::FadeStyle(880));

  // The screens at the end of a level climb in tens: result 200, out of space 210, revive 220,
  // lose 230, and the pack by level, further down, 240.
  gui.AddScreen(GUIName::GUI_ResultScreenHandler, BuildResultScreen, ui::FadeStyle(200));

  gui.AddScreen(GUIName::GUI_OutOfSpaceScreenHandler, BuildOutOfSpaceScreen, ui::FadeStyle(210));

  gui.AddScreen(GUIName::GUI_ReviveScreenHandler, BuildReviveScreen, ui::FadeStyle(220));

  gui.AddScreen(GUIName::GUI_LoseScreenHandler, BuildLoseScreen, ui::FadeStyle(230));

  // Just above the main screen's 10 and below the car tutorial's 25, so both stay under the
  // popups.
  gui.AddScreen(GUIName::GUI_GuideLineJetPackBoosterHandler, BuildGuideLineJetPackBooster, ui::FadeStyle(20));

  gui.AddScreen(GUIName::GUI_OfferBoosterHandler, BuildOfferBooster, ui::FadeStyle(120));

  // At 800 it ranks above the collecting animation at 700, yet below the loading screens from 850
  // up.
  gui.AddScreen(GUIName::GUI_BannerAdsBackGroundHandler, BuildBannerAdsBackGround, ui::OverlayStyle(800));

  gui.AddScreen(GUIName::GUI_TutorialClickCarHandler, BuildTutorialClickCar, ui::OverlayStyle(25));

  gui.AddScreen(GUIName::GUI_ShopScreenHandler, BuildShopScreen, ui::FadeStyle(500));

  // The highest number, so a message ranks above even the loading screens and the transition.
  gui.AddScreen(GUIName::GUI_MessagePopupHandler, BuildMessagePopup, ui::FadeStyle(900));

  // Part of a group from 110 to 144: hard level 110, booster offer 120, more slots 125, this one
  // 130, and the three tutorials 140, 142 and 144.
  gui.AddScreen(GUIName::GUI_UnlockBoosterPopupHandler, BuildUnlockBoosterPopup, ui::FadeStyle(130));

  gui.AddScreen(GUIName::GUI_HardLevelScreenHandler, BuildHardLevelScreen, ui::FadeStyle(110));

  gui.AddScreen(GUIName::GUI_RewardTrailEventPopupHandler, BuildRewardTrailEventPopup, ui::FadeStyle(450));

  gui.AddScreen(GUIName::GUI_OfferMoreSlot_PopupHandler, BuildOfferMoreSlot_Popup, ui::FadeStyle(125));

  // Ten above the trail popup at 450, which it must outrank to be seen over it.
  gui.AddScreen(GUIName::GUI_TutorialEventRewardTrailHandler, BuildTutorialEventRewardTrail, ui::FadeStyle(460));

  // The cat offers climb in fives from 160, and the lucky cat's reward ends them at 175, above its
  // offer.
  gui.AddScreen(GUIName::GUI_LuckyCatOffer_PopupHandler, BuildLuckyCatOffer_Popup, ui::FadeStyle(160));

  gui.AddScreen(GUIName::GUI_MerchantCatOffer_PopupHandler, BuildMerchantCatOffer_Popup, ui::FadeStyle(165));

  gui.AddScreen(GUIName::GUI_MuscleCatOffer_PopupHandler, BuildMuscleCatOffer_Popup, ui::FadeStyle(170));

  gui.AddScreen(GUIName::GUI_LuckyCatRewardPopupHandler, BuildLuckyCatRewardPopup, ui::FadeStyle(175));

  gui.AddScreen(GUIName::GUI_TutorialConveyorHandler, BuildTutorialConveyor, ui::FadeStyle(140));

  gui.AddScreen(GUIName::GUI_TutorialGarageHandler, BuildTutorialGarage, ui::FadeStyle(142));

  gui.AddScreen(GUIName::GUI_TutorialMysteryCarHandler, BuildTutorialMysteryCar, ui::FadeStyle(144));

  gui.AddScreen(GUIName::GUI_FirstTimeOfferPopupHandler, BuildFirstTimeOfferPopup, ui::FadeStyle(440));

  // The card screens rise from here: gallery 400, concept 410, detail 420, collection reward 430.
  gui.AddScreen(GUIName::GUI_CardConceptGalleryScreenHandler, BuildCardConceptGalleryScreen, ui::FadeStyle(400));

  gui.AddScreen(GUIName::GUI_CardConceptScreenHandler, BuildCardConceptScreen, ui::FadeStyle(410));

  // Above the unpack screen at 620, which is itself above the chest at 600, so each can appear
  // over the one before.
  gui.AddScreen(GUIName::GUI_TutorialDuplicateCard_PopupHandler, BuildTutorialDuplicateCard_Popup, ui::FadeStyle(630));

  gui.AddScreen(GUIName::GUI_RewardCardCollection_PopupHandler, BuildRewardCardCollection_Popup, ui::FadeStyle(430));

  gui.AddScreen(GUIName::GUI_CardDetailScreenHandler, BuildCardDetailScreen, ui::FadeStyle(420));

  gui.AddScreen(GUIName::GUI_CardCollectionUnpackScreenHandler, BuildCardCollectionUnpackScreen, ui::FadeStyle(620));

  // Ranks above the shop at 500 and the chest and card screens of the 600s.
  gui.AddScreen(GUIName::GUI_ItemUICollectingAnimPopupHandler, BuildItemUICollectingAnimPopup, ui::OverlayStyle(700));

  // Battle pass 380, wheel 385, church 390 and daily reward 395 all stay below the card gallery at
  // 400.
  gui.AddScreen(GUIName::GUI_BattlePassPopupHandler, BuildBattlePassPopup, ui::FadeStyle(380));

  gui.AddScreen(GUIName::GUI_LuckyWheelPopupHandler, BuildLuckyWheelPopup, ui::FadeStyle(385));

  gui.AddScreen(GUIName::GUI_OpenChestScreenHandler, BuildOpenChestScreen, OpenChestStyle());

  gui.AddScreen(GUIName::GUI_OpenPackEndGameByLevelHandler, BuildOpenPackEndGameByLevel, ui::FadeStyle(240));

  gui.AddScreen(GUIName::GUI_ChurchRewardPopupHandler, BuildChurchRewardPopup, ui::FadeStyle(390));

  gui.AddScreen(GUIName::GUI_DailyRewardPopupHandler, BuildDailyRewardPopup, ui::FadeStyle(395));

}
// clang-format on
