// The card views that every card screen shows, and the unpack screen that opens a pack before the player's eyes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/screens/gui_handler.h"
#include "game/cards/card_pack_opener.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
}  // namespace engine

// One card: its picture in the frame of its rank, its name, and, on the album pages, its stars.
class CardBase : public Component {
 public:
  void Init(const CardDataSO& card);
  void UpdateDisplay();
  // Sets "{0}StarAppear" for an owned card with stars.
  void UpdateCardStar(const CardDataSO& card);
  void UpdateCardFrame();
  // The grey stand-in of a card not owned yet.
  void UpdateCardBase(const CardDataSO& card, bool active);
  void OnClicked();

  Ref<engine::Label> cardName_txt;
  Ref<engine::Label> cardBaseName_txt;
  Ref<engine::Image> cardBaseNone_img;
  Ref<engine::Image> cardAvatar_img;
  Ref<engine::Image> cardFrame_img;
  bool showCardStars = false;
  Ref<engine::Animator> starAnim;
  // One per rank, in rank order.
  std::vector<std::string> cardFrames;
  const CardDataSO* cardData = nullptr;
};

// On each slot of the unpack screen: pays a duplicate and flies it into the proxy counter.
class CardDuplicatedUnpacked : public Component {
 public:
  void Init(Ref<Object> flyEnd, int proxyCards, Ref<engine::Label> counter, Ref<engine::Button> tapArea);
  void ClaimCard();
  void BonusSFX();
  void CanCloseGUI(engine::Button& fadeButton);

  Ref<engine::Animator> anim;
  Ref<engine::Label> proxyCard_txt;

 private:
  Routine FlyAway(Ref<Object> flyEnd, Ref<engine::Label> counter, Ref<engine::Button> tapArea);
};

// The sounds that the unpack clips ask for.
class CardUnpackAnimationSound : public Component {
 public:
  void Start() override;

  void PlayBonusPoint();
  void PlayGameBonus();
  void PlayPaperDrag();
  void PlayTwinkleTwang();
};

// The art of a pack cover, in two halves that tear apart.
struct CardCoverDefine {
  ::CardPackTier CardPackTier = ::CardPackTier::Tier1;
  std::string CardCover_L;
  std::string CardCover_R;
};

class CardCollectionUnpackScreen : public GUIBase {
 public:
  struct Data {
    ::CardPackTier cardPackTier = ::CardPackTier::Tier1;
    std::vector<CardPackOpener::CardDuplicateDefine> listCardOpen;
    Callback CallBack;
    // The entry of the journal of grants not yet paid that holds the pack's proxy cards.
    int journalEntry = 0;
  };

  bool Show(const GUIParameter& parameter) override;
  void Hide() override;
  void OnTap();
  void OnCloseButton() { Hide(); }

  Ref<engine::Animator> unpackAnimator;
  Ref<engine::Image> CardCover_L;
  Ref<engine::Image> CardCover_R;
  std::vector<CardCoverDefine> cardCoverDefines;
  Ref<Object> flyEndPosition;
  Ref<engine::Label> proxyCard_txt;
  Ref<Object> tapToClaim_txt;
  Ref<engine::Button> fadeButton;
  std::vector<Ref<CardBase>> cards;
  // Where slot `index` of `count` stands.
  std::function<Vec3(int index, int count)> slotPlace;
  bool isFirstDuplicated = false;
  std::vector<Ref<CardBase>> cardClaimedList;
  bool isAllDuplicated = false;
  bool isTapped = false;
  Data data;

 private:
  void Init();
  // Puts every slot back where the template has it, so that nothing of the last opening shows.
  void ResetSlots();
  Routine DuplicateRoutine(int slot, int proxyCards);
  Routine NoDuplicateRoutine();
  void Close();
  Routine CloseAfterDelay();

  bool closing = false;
  bool hidden = true;
  // The picture of the first spare card of this opening, which the lesson on spare cards shows.
  std::string firstDuplicateSprite_;
};

using CardCollectionUnpackScreenHandler = GUIHandler<CardCollectionUnpackScreen>;

// A pack as a shop or a reward shows it: its card count and its tier.
class CardPack : public Component {
 public:
  void Init(::PackTier tier);
  void OnButtonClicked();
  static int GetPacksFromTier(::PackTier tier);
  static int GetReturedDuplicatedProxyCard(const CardDataSO& card) { return ProxyCardsPerDuplicate(card.cardRank); }

  Ref<engine::Label> packQuantity_txt;
  Ref<engine::Label> tierName_txt;
  ::PackTier packTier = ::PackTier::Tier1;
};

// Makes the letters of the label on its object jump one after another, over and over while it is shown.
class WooblyText : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  float jumpHeight = 10;
  float duration = 0.3f;
  float delayBetweenChars = 0.1f;
  float loopDelay = 0.5f;

 private:
  Routine Loop();
  Routine Jump(int character);
};
