/*
 * Draws single cards and runs the opening of a pack from its cover to its close. Show takes the
 * pack's data, then Init pays the duplicates at once, starts the unpack clip and leaves timed
 * routines to act out what is already paid. A duplicate's slot flies to the proxy counter and
 * opens the tap area, while new cards wait for a tap. Every way of closing ends in Hide, and the
 * flags isTapped, closing and hidden keep repeated calls from running it twice. A pack label and a
 * text with jumping letters stand apart from this flow.
 */
#include "game/cards/card_views.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio/audio_controller.h"
#include "framework/prelude.h"
#include "framework/screens/gui_manager.h"
#include "framework/utils/utils.h"
#include "game/analytics/fire_event_manager.h"
#include "game/cards/card_screens.h"
#include "game/constants/sound_name.h"
#include "game/player/user_data_service.h"
#include "game/rewards/collect_reward_manager.h"
#include "game/rewards/grant_journal.h"

using namespace engine;

namespace {

// Seconds from the start of an opening until its duplicates are acted out or, with no duplicate,
// until a tap is accepted.
constexpr float kPayoutDelay = 5;
// FlyAway and DuplicateRoutine both wait this long from the same moment, so the claim hint or the
// close comes just as the flight begins, 5 + 3 = 8 seconds into the opening.
constexpr float kFlyDelay = 3;
constexpr float kFlySeconds = 0.5f;
constexpr float kFlyScale = 0.2f;
constexpr float kCloseDelay = 0.5f;

UserDataService& Player() { return *UserDataService::Instance(); }

void Play(std::string_view sound) { AudioController::PlaySFX(sound, 1); }

}  // namespace

// The view keeps a pointer and not a copy, so the card must stay alive as long as the view shows
// it.
void CardBase::Init(const CardDataSO& card) {
  cardData = &card;
  UpdateDisplay();
}

void CardBase::UpdateDisplay() {
  if (!cardData) return;
  cardAvatar_img->SetSprite(cardData->cardSprite);
  cardName_txt->SetText(cardData->cardName);
  if (showCardStars) UpdateCardStar(*cardData);
  UpdateCardFrame();
}

void CardBase::UpdateCardStar(const CardDataSO& card) {
  if (!starAnim) return;
  // A view shows one card after another: the stars of the last one go first.
  starAnim->Rebind();
  // A card with no saved record or no stars sets no trigger and stays in the rebound pose. Two
  // stars set "2StarAppear".
  const CardData* saved = Player().GetCardData(card.cardConcept, card.cardId);
  if (saved && saved->cardStar > 0) starAnim->SetTrigger(fmt::format("{0}StarAppear", saved->cardStar));
}

void CardBase::UpdateCardFrame() {
  const int rank = int(cardData->cardRank);
  // A rank with no frame in the list keeps the frame already shown.
  if (rank < 0 || rank >= int(cardFrames.size())) return;
  if (cardFrame_img->Sprite() != cardFrames[rank]) cardFrame_img->SetSprite(cardFrames[rank]);
}

void CardBase::UpdateCardBase(const CardDataSO& card, bool active) {
  if (cardBaseName_txt && active != cardBaseName_txt->GetObject().ActiveSelf()) {
    cardBaseName_txt->SetActive(active);
    if (active) cardBaseName_txt->SetText(card.cardName + " Card");
  }
  if (cardBaseNone_img) cardBaseNone_img->SetEnabled(active);
}

void CardBase::OnClicked() {
  if (!cardData) return;
  GUIManagerBase& screens = *GUIManagerBase::Instance();
  // Album pages count from 1 and conceptID from 0, so page 3 gives 2. Without an album screen the
  // ID is 0.
  const auto* album = screens.GetGUI<CardConceptScreen>(GUIName::GUI_CardConceptScreenHandler);
  screens.ShowGUI(GUIName::GUI_CardDetailScreenHandler,
                  CardDetailScreen::Data{.cardDataSO = cardData, .conceptID = album ? album->currentPage - 1 : 0});
  screens.HideGUI(GUIName::GUI_CardConceptScreenHandler);
}

// Shows the amount and starts the flight but adds nothing to the player's total: the screen's Init
// has done that already.
void CardDuplicatedUnpacked::Init(Ref<Object> flyEnd, int proxyCards, Ref<Label> counter, Ref<Button> tapArea) {
  proxyCard_txt->SetText(fmt::format("x{0}", proxyCards));
  anim->SetTrigger("Duplicated");
  StartRoutine(FlyAway(std::move(flyEnd), std::move(counter), std::move(tapArea)));
}

Routine CardDuplicatedUnpacked::FlyAway(Ref<Object> flyEnd, Ref<Label> counter, Ref<Button> tapArea) {
  co_await Seconds(kFlyDelay);
  Object& slot = GetObject();
  Tween(slot)
      .Sequence()
      .Append(Tween(slot).Move(flyEnd->Position(), kFlySeconds).Ease(Ease::InOutQuad))
      .Join(Tween(slot).Scale(kFlyScale, kFlySeconds).Ease(Ease::InOutQuad))
      .OnComplete([this, counter, tapArea] {
        // Reads the whole total instead of adding this slot's amount. With two duplicates in a
        // pack, the first to land already shows the sum of both, because Init paid them together.
        if (counter) counter->SetText(fmt::format("X{0}", Player().TotalProxyCard()));
        BonusSFX();
        GetObject().SetActive(false);
        // The screen's Init turned the tap area off. In a pack with a duplicate, this landing is
        // what turns it on again.
        if (tapArea) CanCloseGUI(*tapArea);
      });
}

void CardDuplicatedUnpacked::ClaimCard() { anim->SetTrigger("Claimed"); }
void CardDuplicatedUnpacked::BonusSFX() { Play(SoundName::CardCollection_BonusPoint); }
void CardDuplicatedUnpacked::CanCloseGUI(Button& fadeButton) { fadeButton.SetEnabled(true); }

void CardUnpackAnimationSound::Start() {
  auto* animator = GetObject().Get<Animator>();
  if (!animator) return;
  // The clips name their sounds in events. A name not listed here plays nothing, so renaming an
  // event means changing it in the clip and here.
  animator->OnClipEvent.Add(this, [this](const std::string& event) {
    if (event == "PlayBonusPoint") PlayBonusPoint();
    if (event == "PlayGameBonus") PlayGameBonus();
    if (event == "PlayPaperDrag") PlayPaperDrag();
    if (event == "PlayTwinkleTwang") PlayTwinkleTwang();
  });
}

void CardUnpackAnimationSound::PlayBonusPoint() { Play(SoundName::CardCollection_BonusPoint); }
void CardUnpackAnimationSound::PlayGameBonus() { Play(SoundName::CardCollection_GameBonus); }
void CardUnpackAnimationSound::PlayPaperDrag() { Play(SoundName::CardCollection_PaperDrag); }
void CardUnpackAnimationSound::PlayTwinkleTwang() { Play(SoundName::CardCollection_TwinkleTwang); }

bool CardCollectionUnpackScreen::Show(const GUIParameter& parameter) {
  // The next pack may come while this one is still being closed from outside: its caller hears of it first.
  if (!hidden) std::exchange(data.CallBack, nullptr)();
  TakeData(parameter, data);
  const auto cover = std::ranges::find(cardCoverDefines, data.cardPackTier, &CardCoverDefine::CardPackTier);
  if (cover != cardCoverDefines.end()) {
    CardCover_L->SetSprite(cover->CardCover_L);
    CardCover_R->SetSprite(cover->CardCover_R);
  }
  // Must follow TakeData, because it reads the new card list. It also clears hidden, without which
  // Hide would return at once.
  Init();
  return GUIBase::Show(parameter);
}

void CardCollectionUnpackScreen::ResetSlots() {
  const int count = int(data.listCardOpen.size());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Object& slot = cards[i]->GetObject();
    // Tweens die before the place and scale are set, or a flight cut short would go on moving and
    // shrinking the slot.
    Tween(slot).KillAll();
    if (slotPlace) slot.SetLocalPosition(slotPlace(int(i), count));
    slot.SetLocalScale(1);
    // With 3 cards and 5 slots, slots 0 to 2 show and the others do not. This also brings back
    // slots that a flight turned off.
    slot.SetActive(i < data.listCardOpen.size());
    if (auto* widget = slot.Get<CardDuplicatedUnpacked>()) {
      // A FlyAway still waiting from the last opening would otherwise fly this slot off in the
      // middle of the new one.
      widget->StopAllRoutines();
      widget->anim->Rebind();
    }
  }
}

// Settles before it shows: the totals are changed and saved before the timed routines get past
// their first wait, so closing the screen early does not undo a payment.
void CardCollectionUnpackScreen::Init() {
  GUIManagerBase& screens = *GUIManagerBase::Instance();
  if (screens.IsOpen(GUIName::GUI_BattlePassPopupHandler)) screens.HideGUI(GUIName::GUI_BattlePassPopupHandler);
  // Without this, a delayed close left from the last opening could hide the new one.
  StopAllRoutines();
  isAllDuplicated = false;
  isTapped = false;
  isFirstDuplicated = false;
  closing = false;
  hidden = false;
  cardClaimedList.clear();
  firstDuplicateSprite_.clear();
  ResetSlots();
  fadeButton->SetEnabled(false);
  // Written before the loop pays, so the counter keeps the old total until a duplicate lands.
  proxyCard_txt->SetText(fmt::format("X{0}", Player().TotalProxyCard()));
  tapToClaim_txt->SetActive(false);

  const int rows = int(std::min(data.listCardOpen.size(), cards.size()));
  int newCards = 0;
  for (int i = 0; i < rows; ++i) {
    const CardPackOpener::CardDuplicateDefine& row = data.listCardOpen[i];
    cards[i]->Init(*row.cardData);
    if (row.isDuplicated) {
      // The player's flag is set in Hide and not here, so several duplicates in one pack all get
      // the same answer.
      isFirstDuplicated = !Player().IsFirstProxyCardSpawned();
      if (firstDuplicateSprite_.empty()) firstDuplicateSprite_ = row.cardData->CardSprite();
      const int proxyCards = ProxyCardsPerDuplicate(row.cardData->cardRank);
      Player().SetTotalProxyCard(Utils::SaturatingAdd(Player().TotalProxyCard(), proxyCards));
      Log("Added {0} proxy card", proxyCards);
      StartRoutine(DuplicateRoutine(i, proxyCards));
    } else {
      cardClaimedList.push_back(cards[i]);
      ++newCards;
    }
  }
  // With 3 cards and 1 duplicate, newCards is 2 and neither test holds: the duplicate's routine
  // brings the hint. An empty pack passes both tests, and NoDuplicateRoutine lets the player tap
  // it away.
  if (newCards == rows) StartRoutine(NoDuplicateRoutine());
  if (newCards == 0) isAllDuplicated = true;
  // The entry goes only after the proxy cards are added, and the forced save follows both steps.
  // Zeroing the field keeps this data from naming the entry again.
  GrantJournal::Instance()->Remove(std::exchange(data.journalEntry, 0));
  Player().Save(true);
  unpackAnimator->Rebind();
  unpackAnimator->SetTrigger(fmt::format("Unpack{0}", rows));
  if (auto* audio = AudioController::Instance()) audio->PauseBgMusic();
  // Loops until Hide stops it and resumes the music paused above.
  AudioController::PlaySFX(SoundName::CardCollection_Background, 1, /*isLoop=*/true);
}

// Runs once for each duplicate. Several of them reach the end together, and Close ignores all
// calls but the first.
Routine CardCollectionUnpackScreen::DuplicateRoutine(int slot, int proxyCards) {
  co_await Seconds(kPayoutDelay);
  if (auto* duplicate = cards[slot] ? cards[slot]->GetObject().Get<CardDuplicatedUnpacked>() : nullptr) {
    duplicate->Init(flyEndPosition, proxyCards, proxyCard_txt, fadeButton);
  }
  co_await Seconds(kFlyDelay);
  if (isAllDuplicated) {
    Close();
  } else {
    // The hint shows at 8 seconds, but taps count only once a flight lands, half a second later.
    tapToClaim_txt->SetActive(true);
  }
}

Routine CardCollectionUnpackScreen::NoDuplicateRoutine() {
  co_await Seconds(kPayoutDelay);
  tapToClaim_txt->SetActive(true);
  fadeButton->SetEnabled(true);
}

void CardCollectionUnpackScreen::OnTap() {
  if (std::exchange(isTapped, true)) return;
  for (const Ref<CardBase>& slot : cardClaimedList) {
    if (auto* widget = slot->GetObject().Get<CardDuplicatedUnpacked>()) widget->ClaimCard();
  }
  tapToClaim_txt->SetActive(false);
  Close();
}

void CardCollectionUnpackScreen::Close() {
  if (std::exchange(closing, true)) return;
  StartRoutine(CloseAfterDelay());
}

Routine CardCollectionUnpackScreen::CloseAfterDelay() {
  co_await Seconds(kCloseDelay);
  Hide();
}

void CardCollectionUnpackScreen::Hide() {
  // Since hidden starts out true, a Hide before the first opening does nothing. The close button
  // may also come before the delayed close, and whichever is second stops here.
  if (std::exchange(hidden, true)) return;
  const Callback callBack = std::exchange(data.CallBack, nullptr);
  callBack();
  GUIBase::Hide();
  if (CollectRewardManager::IsInstanceValid()) CollectRewardManager::Instance()->ShowNextGrantScreen();
  AudioController::StopLoopSFX();
  if (auto* audio = AudioController::Instance()) audio->ResumeBgMusic();
  // Queues the lesson on spare cards, then saves the flag so that later openings no longer ask for
  // it.
  if (isFirstDuplicated) {
    GUIManagerBase::Instance()->ShowGUIQueue(GUIName::GUI_TutorialDuplicateCard_PopupHandler,
                                             TutorialDuplicateCard_Popup::Data{.cardSprite = firstDuplicateSprite_});
    Player().SetIsFirstProxyCardSpawned(true);
    Player().Save(true);
    FireEventManager::FirstDuplicateCard();
  }
}

// Tiers count from 0 here and from 1 in GetCardCountByTier: index 0 asks for 1 and index 4 for 5.
// Any other index gives 0.
int CardPack::GetPacksFromTier(::PackTier tier) {
  const int index = int(tier);
  return index >= 0 && index < 5 ? CardPackOpener::GetCardCountByTier(index + 1) : 0;
}

void CardPack::Init(::PackTier tier) {
  packTier = tier;
  packQuantity_txt->SetText(fmt::format("X{0}", GetPacksFromTier(tier)));
  tierName_txt->SetText(fmt::format("{0} Pack", EnumName(tier)));
}

void CardPack::OnButtonClicked() { Log("Opening {0} Card", GetPacksFromTier(packTier)); }

void WooblyText::OnEnable() { StartRoutine(Loop()); }

// Stopping the routines can leave letters in mid-jump, so each offset goes back to zero.
void WooblyText::OnDisable() {
  StopAllRoutines();
  if (auto* label = GetObject().Get<Label>()) {
    for (int i = 0; i < label->CharacterCount(); ++i) label->SetCharacterOffset(i, Vec2(0));
  }
}

// Letters overlap, as each starts 0.1 seconds after the one before but takes 0.3 to land. With the
// defaults, five visible letters make a round of 5 x 0.1 + 0.3 + 0.5 = 1.3 seconds. Invisible
// characters take no time.
Routine WooblyText::Loop() {
  for (;;) {
    auto* label = GetObject().Get<Label>();
    for (int i = 0; label && i < label->CharacterCount(); ++i) {
      if (!label->IsCharacterVisible(i)) continue;
      StartRoutine(Jump(i));
      co_await Seconds(delayBetweenChars);
    }
    co_await Seconds(duration);
    co_await Seconds(loopDelay);
  }
}

Routine WooblyText::Jump(int character) {
  for (float t = 0; t < duration; t += DeltaTime()) {
    // The label is looked up again each frame, since its text may have become shorter during the
    // jump.
    if (auto* label = GetObject().Get<Label>(); label && character < label->CharacterCount()) {
      // Half a sine wave: zero at the start, the full jumpHeight of 10 at 0.15 of 0.3 seconds, and
      // back down.
      label->SetCharacterOffset(character, Vec2(0, std::sin(float(M_PI) * t / duration) * jumpHeight));
    }
    co_await NextFrame();
  }
  // The last frame rarely falls exactly on the end of the wave, so the letter is put back on its
  // line here.
  if (auto* label = GetObject().Get<Label>(); label && character < label->CharacterCount()) {
    label->SetCharacterOffset(character, Vec2(0));
  }
}
