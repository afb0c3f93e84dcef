/*
 * Fills the collection screens from the player's record, grants the chests they offer and runs the
 * upgrade of a single card. Each Show takes its data, refreshes labels and bars, then leaves the
 * opening itself to GUIBase::Show. Screens pass a zero-based album index along: a gallery tile
 * gives it to the page screen, and the detail screen gives its own back when it closes. Album and
 * gallery chests are marked as claimed before the grant and then saved, so a later visit finds the
 * mark. The chest of a last star waits in the grant journal while its animation plays.
 */
#include "game/cards/card_screens.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio/audio_controller.h"
#include "framework/prelude.h"
#include "framework/screens/effects/button_effects.h"
#include "framework/screens/gui_manager.h"
#include "game/analytics/fire_event_manager.h"
#include "game/cards/card_views.h"
#include "game/config/game_config_manager.h"
#include "game/constants/sound_name.h"
#include "game/player/user_data_service.h"
#include "game/rewards/collect_reward_manager.h"
#include "game/rewards/grant_journal.h"

using namespace engine;

namespace {

constexpr float kPageSeconds = 0.3f;
constexpr int kFakeCards = 10;
constexpr float kFakeCardSeconds = 0.15f;
constexpr float kFakeCardLinger = 0.1f;
constexpr float kAfterFlight = 0.5f;
// Longer than the flights of the fake cards, which take about 10 * 0.15 + 0.5 = 2 seconds, so the
// chest comes after the card shows its last star.
constexpr float kFullStarDelay = 3;
// Cards are shown in batches of this many per frame.
constexpr int kCardsPerFrame = 64;

UserDataService& Player() { return *UserDataService::Instance(); }
GUIManagerBase& Screens() { return *GUIManagerBase::Instance(); }
const CardCollectionSO& Set() { return *GameConfigManager::Instance()->CardCollectionSO; }

void Grant(RewardType chest) { CollectRewardManager::Instance()->CollectReward(chest, 1); }

struct AlbumReward {
  RewardType chest;
  // Index into conceptRewards, which the builder fills in the order coin, jetpack, sort, shuffle;
  // the two lists have to change together.
  int preview;
  const char* text;
};

// By page: the chest granted, and which preview shows it with what text.
constexpr AlbumReward kAlbumRewards[] = {
    {RewardType::CardCollectionConceptSpring, 2, "X4"},     {RewardType::CardCollectionConceptFuture, 3, "X3"},
    {RewardType::CardCollectionConceptAncient, 1, "X2"},    {RewardType::CardCollectionConceptDailyLife, 0, "2000"},
    {RewardType::CardCollectionConceptAsia, 0, "3000"},     {RewardType::CardCollectionConceptSuperHero, 0, "4000"},
    {RewardType::CardCollectionConceptTechnology, 1, "X3"}, {RewardType::CardCollectionConceptBeach, 3, "X2"},
};

// Pages count from 1: page 1 reads entry 0 and page 8 reads entry 7, while 0 and 9 give null.
const AlbumReward* AlbumRewardOf(int page) {
  return page >= 1 && page <= int(std::size(kAlbumRewards)) ? &kAlbumRewards[page - 1] : nullptr;
}

}  // namespace

void CardConceptBase::Init(const CardConceptSO& album, int index) {
  conceptId = index;
  UpdateConceptUI(album);
}

void CardConceptBase::UpdateConceptUI(const CardConceptSO& album) {
  conceptImg->SetSprite(album.conceptSprite);
  conceptName->SetText(album.conceptName);
  const int owned = int(album.GetTotalOwnCard().size());
  // 0.125 is one eighth, so three owned cards fill 0.375 of the bar. The eight is written out here
  // and in the text below, apart from the constant that CheckForCompleted compares with.
  conceptBar->SetFillAmount(float(owned) * 0.125f);
  conceptPoint->SetText(fmt::format("{0}/8", owned));
  CheckForCompleted(owned);
}

void CardConceptBase::CheckForCompleted(int owned) {
  const bool complete = owned == CardCollectionSO::kCardsPerConcept;
  conceptCompleted->SetActive(complete);
  conceptProcess->SetActive(!complete);
}

void CardConceptBase::ShowConceptContent() {
  // conceptId is zero-based; LoadPage adds 1 to get the page number.
  Screens().ShowGUI(GUIName::GUI_CardConceptScreenHandler, CardConceptScreen::Data{conceptId});
  Screens().HideGUI(GUIName::GUI_CardConceptGalleryScreenHandler);
}

bool CardConceptGalleryScreen::Show(const GUIParameter& parameter) {
  AudioController::PlaySFX(SoundName::sound_popup);
  Init();
  return GUIBase::Show(parameter);
}

void CardConceptGalleryScreen::Init() {
  const auto& albums = Set().listCardConceptSO;
  for (std::size_t i = 0; i < cardConceptBases.size() && i < albums.size(); ++i) {
    cardConceptBases[i]->Init(albums[i], int(i));
  }
  // CanClaim reads this count, so it must be set before the test below. It is a snapshot: cards
  // gained later count from the next Show.
  owned = int(Set().GetTotalOwnCard().size());
  // 0.015625 is 1/64, so 16 owned cards fill a quarter of the bar.
  cardsBar->SetFillAmount(float(owned) * 0.015625f);
  cardsProcess_txt->SetText(fmt::format("{0}/64", owned));
  totalProxyCard_txt->SetText(fmt::format("X{}", Player().TotalProxyCard()));
  if (CanClaim()) {
    // This flag picks the Ready or the Idle state of the chest's animator, through the rules set
    // where the screen is built.
    rewardChess_anim->SetBool("CanClaim", true);
    rewardChessEffect->SetEnabled(true);
    Log("---> Can Claim Card Collection Gallery");
  } else {
    rewardChess_anim->SetBool("CanClaim", false);
    rewardChessEffect->SetEnabled(false);
  }
}

bool CardConceptGalleryScreen::CanClaim() const {
  return !Player().GetCardCollection().isCollectionClaimed && owned == CardCollectionSO::kCards;
}

void CardConceptGalleryScreen::OnChestClicked() {
  if (!CanClaim()) return;
  rewardChessEffect->SetEnabled(false);
  // Set before the grant, so CanClaim is false from here on and a second tap gets nothing.
  Player().GetCardCollection().isCollectionClaimed = true;
  // The grant's save holds the claim too.
  Grant(RewardType::CardCollectionGalleryChest);
  Player().Save(true);
  rewardChess_anim->SetBool("CanClaim", false);
  rewardChess_anim->SetTrigger("Idle");
  AudioController::PlaySFX(SoundName::CardCollection_BonusPoint);
  Hide();
}

void CardConceptGalleryScreen::Reward() { Screens().ShowGUI(GUIName::GUI_RewardCardCollection_PopupHandler); }
void CardConceptGalleryScreen::ResetGalleryProcess() { Log("Reset processing time"); }

void CardPage::Init(const CardConceptSO& album) {
  cardConceptSO = &album;
  // Ends a fill that is still waiting for its next frame; two of them would otherwise write to the
  // same slots. The album is kept by pointer and read again after that wait, so it must outlive
  // the fill.
  StopAllRoutines();
  StartRoutine(ShowCards());
}

Routine CardPage::ShowCards() {
  const auto& list = cardConceptSO->listCardDataSO;
  for (std::size_t i = 0; i < cards.size() && i < list.size(); ++i) {
    const CardDataSO& each = list[i];
    CardBase& slot = *cards[i];
    const bool owned = cardConceptSO->IsCardOwned(each.cardId);
    slot.GetObject().SetActive(owned);
    slot.UpdateCardBase(each, !owned);
    if (owned) slot.Init(each);
    slot.UpdateCardStar(each);
    // Index 0 passes this test too, so the routine waits right after the first card: a page of
    // eight is filled in two steps.
    if (i % kCardsPerFrame == 0) co_await NextFrame();
  }
}

RewardType CardConceptScreen::GetRewardType(int page) {
  const AlbumReward* reward = AlbumRewardOf(page);
  return reward ? reward->chest : RewardType::None;
}

bool CardConceptScreen::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  AudioController::PlaySFX(SoundName::sound_popup);
  canClickPage = true;
  const auto& albums = Set().listCardConceptSO;
  // All pages are filled at the opening, so turning a page later just slides the strip.
  for (std::size_t i = 0; i < cardPages.size() && i < albums.size(); ++i) cardPages[i]->Init(albums[i]);
  // Must come before UpdateUIDisplay, which reads the currentPage set here, also for its claim
  // check.
  LoadPage();
  UpdateUIDisplay();
  return GUIBase::Show(parameter);
}

void CardConceptScreen::LoadPage() {
  currentPage = data.conceptId + 1;
  Object& strip = *contentPanel;
  // A slide still running would overwrite the position set below.
  Tween(strip).KillAll();
  // The resting place is recorded once, before this screen first moves the strip; taken again
  // after a move, it would already contain a page offset.
  if (!std::exchange(moved, true)) pageSavePosition = strip.LocalPosition();
  // With a page width of 1080, album index 2 puts the strip 2160 to the left of its resting place
  // and so brings page 3 into view.
  strip.SetLocalPosition(pageSavePosition - Vec3(pageWidth * float(data.conceptId), 0, 0));
}

// Grants the chest of a full album without a tap: it runs from UpdateUIDisplay, so showing the
// page, by opening or by turning to it, is enough. An album with no saved record is left alone.
void CardConceptScreen::CheckReward() {
  const int index = currentPage - 1;
  if (index < 0 || index >= int(Set().listCardConceptSO.size())) return;
  const CardConceptSO& album = Set().listCardConceptSO[index];
  CardConceptData* saved = Player().GetCardConceptData(album.cardConcept);
  if (!saved) return;
  if (int(album.GetTotalOwnCard().size()) == CardCollectionSO::kCardsPerConcept && !saved->isClaimed) {
    saved->isClaimed = true;
    Grant(GetRewardType(currentPage));
    Player().Save(true);
  }
  // A full album has been marked by now, so the stored flag alone decides between the banner and
  // the bar.
  conceptCompleted->SetActive(saved->isClaimed);
  conceptProcess->SetActive(!saved->isClaimed);
}

void CardConceptScreen::UpdateUIDisplay() {
  CheckReward();
  // Previews are shared by several pages, so the one of the page before is hidden first. Page 1
  // then shows preview 2 with "X4".
  for (const Ref<ConceptReward>& preview : conceptRewards) preview->SetActive(false);
  if (const AlbumReward* reward = AlbumRewardOf(currentPage); reward && reward->preview < int(conceptRewards.size())) {
    conceptRewards[reward->preview]->SetActive(true);
    conceptRewards[reward->preview]->rewardValue_txt->SetText(reward->text);
  }
  const int index = currentPage - 1;
  if (index < 0 || index >= int(Set().listCardConceptSO.size())) return;
  const CardConceptSO& album = Set().listCardConceptSO[index];
  const int owned = int(album.GetTotalOwnCard().size());
  currentPage_txt->SetText(fmt::format("{}/8", currentPage));
  conceptName_txt->SetText(album.conceptName);
  cardsBar->SetFillAmount(float(owned) * 0.125f);
  cardsProcess_txt->SetText(fmt::format("{}/8", owned));
}

void CardConceptScreen::OnNextPageButtonClicked(bool isRight) {
  if (!canClickPage) return;
  // At either end the clamp gives back the current page: left from page 1 asks for 0, gets 1 and
  // returns before the lock is set.
  const int target = std::clamp(currentPage + (isRight ? 1 : -1), 1, CardCollectionSO::kConcepts);
  if (target == currentPage) return;
  currentPage = target;
  // Taps are refused until the slide ends, because its target is reckoned from where the strip
  // stands now. A tap halfway would start from a place between two pages and leave the strip out
  // of line.
  canClickPage = false;
  Object& strip = *contentPanel;
  Tween(strip)
      .LocalMoveX(strip.LocalPosition().x + (isRight ? -pageWidth : pageWidth), kPageSeconds)
      .Ease(Ease::OutQuad)
      .OnComplete([this] { canClickPage = true; });
  UpdateUIDisplay();
}

void CardConceptScreen::Hide() {
  GUIBase::Hide();
  Object& strip = *contentPanel;
  Tween(strip).KillAll();
  strip.SetLocalPosition(pageSavePosition);
  // Unlocked by hand, without relying on the completion callback of the slide just killed.
  canClickPage = true;
}

void CardConceptScreen::OnCloseClicked() {
  Hide();
  Screens().ShowGUI(GUIName::GUI_CardConceptGalleryScreenHandler);
}

bool CardDetailScreen::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  AudioController::PlaySFX(SoundName::sound_popup);
  canClickUpgradeBtn = true;
  // Without a card the widgets keep what they last showed, and OnUpgradeClicked returns early.
  if (data.cardDataSO) {
    card->Init(*data.cardDataSO);
    cardDescription_txt->SetText(data.cardDataSO->cardDisc);
    UpdateUIDisplay(*data.cardDataSO);
  }
  return GUIBase::Show(parameter);
}

void CardDetailScreen::UpdateUIDisplay(const CardDataSO& shown) {
  totalProxyCard_txt->SetText(fmt::format("{}", Player().TotalProxyCard()));
  proxyCardCost_txt->SetText(fmt::format("X{0}", GetCardUpgradeCost(shown)));
  const CardData* owned = Player().GetCardData(shown.cardConcept, shown.cardId);
  upgradeBtn->SetActive(!owned || owned->cardStar != shown.cardMaxStar);
}

void CardDetailScreen::OnUpgradeClicked() {
  const CardDataSO* shown = data.cardDataSO;
  // The player's card is looked up at the tap: the screen keeps no pointer into the record.
  CardData* cardData = shown ? Player().GetCardData(shown->cardConcept, shown->cardId) : nullptr;
  if (!canClickUpgradeBtn || !cardData) return;
  const int cost = GetCardUpgradeCost(*shown);
  // The balance may drop to exactly zero: three proxy cards pay a cost of three.
  if (Player().TotalProxyCard() < cost || cardData->cardStar >= shown->cardMaxStar) return;
  Player().SetTotalProxyCard(Player().TotalProxyCard() - cost);
  cardData->UpdateCardStar();
  FireEventManager::CardUpgrade(shown->cardId);
  // Read after the new star is added. The check above turns away a card already at its maximum, so
  // the event and the chest belong to the tap that reaches it.
  const bool full = cardData->cardStar >= shown->cardMaxStar;
  if (full) FireEventManager::FirstCardFullStar(shown->cardId);
  StartRoutine(FlyCards());
  UpdateUIDisplay(*shown);
  if (full) {
    // Granted after its animation: until then the journal of grants not yet paid holds it, stored with the star.
    pendingChest = GetRewardType(shown->cardRank);
    pendingChestEntry = GrantJournal::Instance()->Add(pendingChest, 1);
    StartRoutine(FullStarReward());
  }
  // One save after all the changes, so the payment, the star and the journal entry are stored
  // together.
  Player().Save(true);
}

Routine CardDetailScreen::FlyCards() {
  canClickUpgradeBtn = false;
  for (int i = 0; i < kFakeCards; ++i) {
    Object& fake = fakeCardTemplate(contentAnimator->GetObject());
    // A landed card destroys itself after kFakeCardLinger; dropping its dead reference keeps the
    // list down to those OnDisable may still have to destroy.
    std::erase_if(fakeCards, [](const Ref<Object>& each) { return !each; });
    fakeCards.emplace_back(fake);
    Routine flight = FlyOneCard(fake);
    co_await flight;
  }
  co_await Seconds(kAfterFlight);
  // The counters changed at the tap, but the stars on the card wait for the last flight to land.
  if (data.cardDataSO) card->UpdateCardStar(*data.cardDataSO);
  canClickUpgradeBtn = true;
  AudioController::PlaySFX(SoundName::CardCollection_BonusPoint);
}

Routine CardDetailScreen::FlyOneCard(Object& fake) {
  Random& dice = Random::Looks();
  const Vec3 start = fakeCardStartPostion->Position();
  fake.SetPosition(start);
  const Vec3 end = fakeCardEndPosition->Position() + Vec3(0, float(dice.Range(-250, 250)), 0);
  const float b = float(dice.Range(-1000, 1000));
  Vec3 control = (start + end) * 0.5f;
  control.x += dice.Value() > 0.5f ? -b : b;
  control.y += dice.Range(-b / 2, b / 2);
  Vec3 last = start;
  for (float elapsed = 0;;) {
    const float t = std::clamp(elapsed / kFakeCardSeconds, 0.f, 1.f);
    // A quadratic curve from start to end, pulled towards control without reaching it: at t = 0.5
    // the weights are 0.25, 0.5 and 0.25.
    const Vec3 at = (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
    const Vec3 motion = at - last;
    // atan2 measures from the x axis, so 90 is taken off to give straight up an angle of 0. The
    // first pass has no motion yet and keeps 0.
    const float angle = motion.x == 0 && motion.y == 0 ? 0 : std::atan2(motion.y, motion.x) * 180 / float(M_PI) - 90;
    fake.SetPosition(at);
    fake.SetEulerAngles(Vec3(0, 0, angle));
    last = at;
    // Tested after the card is placed, so even a frame longer than the whole flight puts it
    // exactly on the end point.
    if (t >= 1) break;
    co_await NextFrame();
    elapsed += DeltaTime();
  }
  AudioController::PlaySFX(SoundName::sound_get_up_car);
  contentAnimator->SetTrigger("Shacking");
  // Holds a Ref and tests it, since OnDisable may have destroyed the card in the meantime.
  After(kFakeCardLinger, [gone = Ref<Object>(fake)] {
    if (gone) gone->Destroy();
  });
}

Routine CardDetailScreen::FullStarReward() {
  co_await Seconds(kFullStarDelay);
  GrantFullStar();
}

void CardDetailScreen::GrantFullStar() {
  // Both the delayed routine and OnDisable end up here; taking the chest out first lets whichever
  // comes first grant it, and the other finds None. If the reward manager is already gone, the
  // journal entry stays and still records the debt.
  const RewardType chest = std::exchange(pendingChest, RewardType::None);
  if (chest == RewardType::None || !CollectRewardManager::IsInstanceValid()) return;
  // Taken out before the grant, so a save made by the grant doesn't hold both the chest and its
  // debt.
  GrantJournal::Instance()->Remove(std::exchange(pendingChestEntry, 0));
  Grant(chest);
  Log("---> Claimed Card Collection 5 Stars");
  Player().Save(true);
}

void CardDetailScreen::OnDisable() {
  StopAllRoutines();
  for (const Ref<Object>& fake : std::exchange(fakeCards, {})) {
    if (fake) fake->Destroy();
  }
  // Stopping the routines may have cut FlyCards short before it unlocked the button.
  canClickUpgradeBtn = true;
  GrantFullStar();
}

void CardDetailScreen::OnCloseClicked() {
  Hide();
  Screens().ShowGUI(GUIName::GUI_CardConceptScreenHandler, CardConceptScreen::Data{data.conceptID});
}

bool RewardCardCollection_Popup::Show(const GUIParameter& parameter) {
  AudioController::PlaySFX(SoundName::CardCollection_GameBonus);
  return GUIBase::Show(parameter);
}

bool TutorialDuplicateCard_Popup::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  // With no picture given, the one set when the popup was built, or by an earlier Show, stays.
  if (!data.cardSprite.empty()) foundCard->SetSprite(data.cardSprite);
  popupStep = 0;
  if (fadeAnim) fadeAnim->SetInteger("step", 0);
  return GUIBase::Show(parameter);
}

void TutorialDuplicateCard_Popup::OnFadeClicked() {
  ++popupStep;
  if (fadeAnim) fadeAnim->SetInteger("step", popupStep);
  // Steps 0 to 2 have a text each; the third tap makes it 3 and closes the popup.
  if (popupStep > 2) Screens().HideGUIQueue(GUIName::GUI_TutorialDuplicateCard_PopupHandler);
}

void TutorialDuplicateCard_Popup::OnCloseClicked() {
  Screens().HideGUIQueue(GUIName::GUI_TutorialDuplicateCard_PopupHandler);
}
