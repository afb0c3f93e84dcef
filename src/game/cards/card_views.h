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
class CardBase : public engine::Component {
 public:
  void Init(const CardDataSO& card);
  void UpdateDisplay();
  // Sets "{0}StarAppear" for an owned card with stars.
  void UpdateCardStar(const CardDataSO& card);
  void UpdateCardFrame();
  // The grey stand-in of a card not owned yet.
  void UpdateCardBase(const CardDataSO& card, bool active);
  void OnClicked();

  engine::Ref<engine::Label> cardName_txt;
  engine::Ref<engine::Label> cardBaseName_txt;
  engine::Ref<engine::Image> cardBaseNone_img;
  engine::Ref<engine::Image> cardAvatar_img;
  engine::Ref<engine::Image> cardFrame_img;
  bool showCardStars = false;
  engine::Ref<engine::Animator> starAnim;
  // One per rank, in rank order.
  std::vector<std::string> cardFrames;
  const CardDataSO* cardData = nullptr;
};

// On each slot of the unpack screen: pays a duplicate and flies it into the proxy counter.
class CardDuplicatedUnpacked : public engine::Component {
 public:
  void Init(engine::Ref<engine::Object> flyEnd, int proxyCards, engine::Ref<engine::Label> counter,
            engine::Ref<engine::Button> tapArea);
  void ClaimCard();
  void BonusSFX();
  void CanCloseGUI(engine::Button& fadeButton);

  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Label> proxyCard_txt;

 private:
  engine::Routine FlyAway(engine::Ref<engine::Object> flyEnd, engine::Ref<engine::Label> counter,
                          engine::Ref<engine::Button> tapArea);
};

// The sounds that the unpack clips ask for.
class CardUnpackAnimationSound : public engine::Component {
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
    engine::Callback CallBack;
    // The entry of the journal of grants not yet paid that holds the pack's proxy cards.
    int journalEntry = 0;
  };

  bool Show(const GUIParameter& parameter) override;
  void Hide() override;
  void OnTap();
  void OnCloseButton() { Hide(); }

  engine::Ref<engine::Animator> unpackAnimator;
  engine::Ref<engine::Image> CardCover_L;
  engine::Ref<engine::Image> CardCover_R;
  std::vector<CardCoverDefine> cardCoverDefines;
  engine::Ref<engine::Object> flyEndPosition;
  engine::Ref<engine::Label> proxyCard_txt;
  engine::Ref<engine::Object> tapToClaim_txt;
  engine::Ref<engine::Button> fadeButton;
  std::vector<engine::Ref<CardBase>> cards;
  // Where slot `index` of `count` stands.
  std::function<engine::Vec3(int index, int count)> slotPlace;
  bool isFirstDuplicated = false;
  std::vector<engine::Ref<CardBase>> cardClaimedList;
  bool isAllDuplicated = false;
  bool isTapped = false;
  Data data;

 private:
  void Init();
  // Puts every slot back where the template has it, so that nothing of the last opening shows.
  void ResetSlots();
  engine::Routine DuplicateRoutine(int slot, int proxyCards);
  engine::Routine NoDuplicateRoutine();
  void Close();
  engine::Routine CloseAfterDelay();

  bool closing = false;
  bool hidden = true;
  // The picture of the first spare card of this opening, which the lesson on spare cards shows.
  std::string firstDuplicateSprite_;
};

using CardCollectionUnpackScreenHandler = GUIHandler<CardCollectionUnpackScreen>;

// A pack as a shop or a reward shows it: its card count and its tier.
class CardPack : public engine::Component {
 public:
  void Init(::PackTier tier);
  void OnButtonClicked();
  static int GetPacksFromTier(::PackTier tier);
  static int GetReturedDuplicatedProxyCard(const CardDataSO& card) { return ProxyCardsPerDuplicate(card.cardRank); }

  engine::Ref<engine::Label> packQuantity_txt;
  engine::Ref<engine::Label> tierName_txt;
  ::PackTier packTier = ::PackTier::Tier1;
};

// Makes the letters of the label on its object jump one after another, over and over while it is shown.
class WooblyText : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  float jumpHeight = 10;
  float duration = 0.3f;
  float delayBetweenChars = 0.1f;
  float loopDelay = 0.5f;

 private:
  engine::Routine Loop();
  engine::Routine Jump(int character);
};
