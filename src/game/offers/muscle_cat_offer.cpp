/*
 * Reads the muscle cat's gifts from the config and runs the offer that hands one out: free,
 * doubled by an advert, or beside a pack for sale. The popup makes one content per showing and
 * calls its Init, which takes the counts from muscleCatOfferContentSO. A claim adds the boosters,
 * forces a save, tells the level, and ends in OnCloseClicked, whose event hides the popup. The
 * closed flag, common to all kinds of content, keeps this to one claim per showing.
 */
#include "game/offers/muscle_cat_offer.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/events/message_bus.h"
#include "framework/storage/config_reader.h"
#include "game/analytics/fire_event_manager.h"
#include "game/config/game_config_manager.h"
#include "game/constants/constants.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/hud/gameplay_announcement.h"
#include "game/puzzle/hud/reward_anims.h"
#include "game/puzzle/screens/rewarded_advert.h"
#include "game/shop/iap_manager.h"
#include "game/shop/shop_screen.h"

using namespace engine;

void MuscleCatDefaultReward::Read(const GFramework::ConfigReader& in) {
  READ_FIELDS(in, defaultRewardValue, defaultRewardType);
  // The pack is first read as text just to learn whether the row names one, and then as the enum
  // for the lookup. The shop's packs must be loaded before this config, since they are searched
  // here.
  std::string pack;
  READ_OPTIONAL(in, sprite, pack);
  if (pack.empty()) return;
  const auto* found =
      GameConfigManager::Instance()->IAPPackageConfig->GetPackageDataByName(in["pack"].As<IAP_Package_Name>());
  in.Check(found != nullptr, "{} is not a pack of the shop", pack);
  iAP_Package_Data_SO = *found;
}

void MuscleCatOfferContentSO::Read(const GFramework::ConfigReader& in) {
  READ_FIELDS(in, listDefaultReward);
  READ_OPTIONAL(in, isSpecial);
}

// The first row for the booster wins, and null means there is none. The pointer leads into this
// object's own list, so it must not outlive the object.
const MuscleCatDefaultReward* MuscleCatOfferContentSO::GetMuscleCatDefaultReward(ItemID booster) const {
  for (const MuscleCatDefaultReward& row : listDefaultReward) {
    if (row.defaultRewardType == booster) return &row;
  }
  return nullptr;
}

void MuscleCatOfferConfig::Read(const GFramework::ConfigReader& in) {
  for (const GFramework::ConfigReader& item : in["listContent"].Items()) {
    listContent.push_back(std::make_shared<const MuscleCatOfferContentSO>(item.As<MuscleCatOfferContentSO>()));
  }
}

void MuscleCatOfferContent::ClaimAnim(ItemID booster, int total) { claimBoosterAnimEvent.RaiseEvent(booster, total); }

void MuscleCatOfferContent::OnCloseClicked() {
  // Both a claim and the close button end here; the first sets the flag, and later ones do
  // nothing.
  if (std::exchange(closed, true)) return;
  muscleCatOfferClose.RaiseEvent();
  GetObject().Destroy();
}

void MuscleCatOfferContentFree::Init() {
  // Data not marked special is logged and still used; a booster without a row then counts as 0 and
  // reads "x0".
  if (!muscleCatOfferContentSO->IsSpecial()) Log("---> not special data, recheck");
  const auto count = [this](ItemID booster) {
    const MuscleCatDefaultReward* row = muscleCatOfferContentSO->GetMuscleCatDefaultReward(booster);
    return row ? row->DefaultRewardValue() : 0;
  };
  countSort = count(ItemID::SORT);
  countShuffle = count(ItemID::SHUFFLE);
  countJetpack = count(ItemID::JETPACK);
  if (BoosterSortCountTxt) BoosterSortCountTxt->SetText(fmt::format("x{}", countSort));
  if (BoosterShuffleTxt) BoosterShuffleTxt->SetText(fmt::format("x{}", countShuffle));
  if (BoosterJetpackTxt) BoosterJetpackTxt->SetText(fmt::format("x{}", countJetpack));
}

// The announcement is a format pattern that receives the count. Its line on screen is optional:
// with no GameplayAnnouncement present, the boosters are still added and saved.
void MuscleCatOfferContentFree::Claim(ItemID booster, int count, std::string_view announcement) {
  if (closed) return;
  UserDataService::Instance()->AddBooster(booster, count);
  // Stored at once, though the level holds back its periodic saves.
  UserDataService::Instance()->Save(/*force=*/true);
  MessageBus::Annouce(MessageBusType::UPDATE_BOOSTER);
  if (GameplayAnnouncement* line = GameplayAnnouncement::Instance())
    line->Annouce(fmt::format(fmt::runtime(announcement), count));
  OnCloseClicked();
}

void MuscleCatOfferContentAds::Init() {
  rewardMultiple = 1;
  const MuscleCatDefaultReward* row = muscleCatOfferContentSO->GetMuscleCatDefaultReward(itemID);
  if (!row) return Log("---> no default reward for {}", EnumName(itemID));
  if (boosterIcon && !row->Sprite().empty()) boosterIcon->SetSprite(row->Sprite());
  boosterCount = row->DefaultRewardValue();
  if (boosterCountTxt) boosterCountTxt->SetText(fmt::format("x{}", boosterCount));
}

void MuscleCatOfferContentAds::OnClaimFreeClicked() {
  if (closed) return;
  ClaimReward();
  OnCloseClicked();
}

void MuscleCatOfferContentAds::OnClaimX2ByAdsClicked() {
  if (closed) return;
  WatchRewardedAdvert(AdsPlacement::x2MuscleCatOffer, {this, [this](bool success) {
                                                         // Checks closed again because the offer may have
                                                         // been closed while the advert ran. A failed advert
                                                         // changes nothing and leaves the free claim open.
                                                         if (!success || closed) return;
                                                         FireEventManager::MuscleCatDoubleReward();
                                                         // Must be set before the claim, which multiplies by
                                                         // it: a gift of 3 becomes 3 * 2 = 6. Init puts it
                                                         // back to 1.
                                                         rewardMultiple = 2;
                                                         ClaimReward();
                                                         OnCloseClicked();
                                                       }});
}

// Doesn't look at closed itself, so callers check it first and close straight after. The event at
// the end carries the total for display; the boosters have been added and saved by then.
void MuscleCatOfferContentAds::ClaimReward() {
  const int total = boosterCount * rewardMultiple;
  UserDataService::Instance()->AddBooster(itemID, total);
  UserDataService::Instance()->Save(/*force=*/true);
  ClaimAnim(itemID, total);
}

void MuscleCatOfferContentIAP::Init() {
  const MuscleCatDefaultReward* row = muscleCatOfferContentSO->GetMuscleCatDefaultReward(itemID);
  if (!row) return Log("---> no default reward for {}", EnumName(itemID));
  rewardData = *row;
  if (boosterIcon && !row->Sprite().empty()) boosterIcon->SetSprite(row->Sprite());
  claimFreeValue = row->DefaultRewardValue();
  const auto& pack = row->IAP_Package_Data_SO();
  // Takes from the pack the count of this content's booster, and 0 if the row has no pack. Any
  // booster other than JETPACK and SORT gets the shuffle count, so a further kind would need its
  // own case.
  claimIAPValue = !pack                       ? 0
                  : itemID == ItemID::JETPACK ? pack->JetPackValue()
                  : itemID == ItemID::SORT    ? pack->SortValue()
                                              : pack->ShuffleValue();
  // The main label shows what the purchase brings; the free amount, from the row itself, has its
  // own label.
  if (boosterCountTxt) boosterCountTxt->SetText(fmt::format("x{}", claimIAPValue));
  if (claimFreeTxt) claimFreeTxt->SetText(fmt::format("Free x{}", claimFreeValue));
  if (boosterPriceTxt && pack) boosterPriceTxt->SetText(PackPriceText(*pack));
}

void MuscleCatOfferContentIAP::OnClaimFreeClicked() {
  if (closed) return;
  ClaimReward(claimFreeValue);
  OnCloseClicked();
}

void MuscleCatOfferContentIAP::OnBuyIAPClicked() {
  // With no row or no pack there is nothing to buy and the tap is ignored, while the free claim
  // still works.
  if (closed || !rewardData || !rewardData->IAP_Package_Data_SO()) return;
  IAPManager::Instance()->BuyProduct(rewardData->IAP_Package_Data_SO()->PackageID(),
                                     {this, &MuscleCatOfferContentIAP::OnPurchasedSuccess},
                                     {this, &MuscleCatOfferContentIAP::OnPurchasedFail});
}

void MuscleCatOfferContentIAP::ClaimReward(int total) {
  UserDataService::Instance()->AddBooster(itemID, total);
  UserDataService::Instance()->Save(/*force=*/true);
  ClaimAnim(itemID, total);
}

void MuscleCatOfferContentIAP::OnPurchasedSuccess(const std::string& productId) {
  Log("OnPurchasedSuccess : {}", productId);
  // The boosters came with the pack itself; this only shows them arriving.
  ClaimAnim(itemID, claimIAPValue);
  OnCloseClicked();
}

// The offer stays open after a failed purchase, so the player can try again or take the free gift.
void MuscleCatOfferContentIAP::OnPurchasedFail(const std::string& productId, const std::string& reason) {
  Log("OnPurchasedFail : {}, reason: {}", productId, reason);
}

void MuscleCatOffer_Popup::OnEnable() { muscleCatOfferClose.AddListener(this, &MuscleCatOffer_Popup::CloseOffer); }

void MuscleCatOffer_Popup::OnDisable() {
  muscleCatOfferClose.RemoveListener({this, &MuscleCatOffer_Popup::CloseOffer});
}

bool MuscleCatOffer_Popup::Show(const GUIParameter& parameter) {
  data = {};
  TakeData(parameter, data);
  if (content) content->GetObject().DestroyImmediate();
  UserDataService& player = *UserDataService::Instance();
  int index = 0;
  // The very first showing uses the first content in the list, and later ones pick at random.
  // Whatever stands first in listContent is therefore how a player meets the cat.
  if (!player.IsMuscleCatShowed()) {
    player.SetIsMuscleCatShowed(true);
  } else {
    index = Random::Game().Range(0, int(listContent.size()));
  }
  // With an empty list no content is made, and OnCloseClicked then hides the popup directly.
  if (index < int(listContent.size())) {
    Object& made = World::Current().Instantiate("MuscleCatContent", listContent[index], InitRoot.Get());
    content = made.GetInChildren<MuscleCatOfferContent>();
    if (content) content->Init();
  }
  FireEventManager::MeetMuscleCat();
  return GUIBase::Show(parameter);
}

void MuscleCatOffer_Popup::OnCloseClicked() {
  if (content) {
    content->OnCloseClicked();
  } else {
    Hide();
  }
}

void MuscleCatOffer_Popup::Hide() {
  // Emptied before the call, so the callback runs once even if Hide is called again, and before
  // the popup itself is hidden.
  const Callback close = std::exchange(data.CloseAction, {});
  if (close) close();
  GUIBase::Hide();
}
