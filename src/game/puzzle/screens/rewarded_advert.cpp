#include "game/puzzle/screens/rewarded_advert.h"

#include "framework/screens/gui_manager.h"
#include "game/flow/screens/message_popup.h"

void WatchRewardedAdvert(const std::string& placement, Action<bool> done) {
  const auto answer = [done = std::move(done)](bool success) {
    if (!success) ShowNoAdsWarning();
    done(success);
  };
  // PENDING(AdsManager): AdsManager::Instance()->ShowRewardVideoAds([answer](bool success, std::string) {
  // answer(success); }, placement);
  (void)placement;
  answer(true);
}

void ShowNoAdsWarning() {
  GUIManagerBase::Instance()->ShowGUI(
      GUIName::GUI_MessagePopupHandler,
      MessagePopup::Data{.TitleId = "WARNING !", .MessageId = "There is no ads available now !"});
}
