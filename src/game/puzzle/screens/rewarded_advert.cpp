/*
 * Asks for a rewarded advert and passes its outcome on to the caller, after telling the player of
 * a failure.
 */
#include "game/puzzle/screens/rewarded_advert.h"

#include "framework/screens/gui_manager.h"
#include "framework/services/ads_manager.h"
#include "game/flow/screens/message_popup.h"

using namespace engine;

void WatchRewardedAdvert(const std::string& placement, Action<bool> done) {
  AdsManager* ads = AdsManager::Instance();
  // Owned by the adverts, which outlive every screen; `done` itself dies with its screen.
  ads->ShowRewardVideoAds({ads,
                           [done = std::move(done)](bool success, const std::string&) {
                             if (!success) ShowNoAdsWarning();
                             // The caller hears of a failure too, but only after the warning has
                             // been asked for, so it need not show its own.
                             done(success);
                           }},
                          placement);
}

void ShowNoAdsWarning() {
  GUIManagerBase::Instance()->ShowGUI(
      GUIName::GUI_MessagePopupHandler,
      MessagePopup::Data{.TitleId = "WARNING !", .MessageId = "There is no ads available now !"});
}
