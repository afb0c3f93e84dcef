// The collection screens: the gallery of albums, an album's pages, one card with its upgrade, and two small popups.
// The chests of a full album, of the full gallery and of a card's last star are each granted once.
#pragma once

#include <functional>
#include <vector>

#include "framework/screens/gui_handler.h"
#include "game/cards/card_collection_config.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
}  // namespace engine
class CardBase;
class EffectButtonCtrl;
struct CardData;

// One album's tile in the gallery.
class CardConceptBase : public engine::Component {
 public:
  void Init(const CardConceptSO& album, int index);
  void UpdateConceptUI(const CardConceptSO& album);
  void CheckForCompleted(int owned);
  void ShowConceptContent();

  engine::Ref<engine::Image> conceptImg;
  engine::Ref<engine::Image> conceptBar;
  engine::Ref<engine::Label> conceptPoint;
  engine::Ref<engine::Label> conceptName;
  engine::Ref<engine::Object> conceptProcess;
  engine::Ref<engine::Object> conceptCompleted;
  int conceptId = 0;
};

class CardConceptGalleryScreen : public GUIBase {
 public:
  struct Data {};

  bool Show(const GUIParameter& parameter) override;
  void OnChestClicked();
  void OnCloseClicked() { Hide(); }
  void OnBackKeyAndroid() override { OnCloseClicked(); }
  void Reward();
  void ResetGalleryProcess();

  engine::Ref<engine::Object> scrollRect;
  engine::Ref<engine::Object> contentPanel;
  engine::Ref<engine::Image> cardsBar;
  engine::Ref<engine::Label> cardsProcess_txt;
  engine::Ref<engine::Label> resetTime_txt;
  engine::Ref<engine::Label> totalProxyCard_txt;
  engine::Ref<engine::Animator> rewardChess_anim;
  // The chest's button feedback, on while the chest can be taken.
  engine::Ref<EffectButtonCtrl> rewardChessEffect;
  std::vector<engine::Ref<CardConceptBase>> cardConceptBases;

 private:
  void Init();
  bool CanClaim() const;

  int owned = 0;
};

// One album's page of eight card slots.
class CardPage : public engine::Component {
 public:
  void Init(const CardConceptSO& album);

  std::vector<engine::Ref<CardBase>> cards;
  const CardConceptSO* cardConceptSO = nullptr;

 private:
  engine::Routine ShowCards();
};

class ConceptReward : public engine::Component {
 public:
  engine::Ref<engine::Label> rewardValue_txt;
};

class CardConceptScreen : public GUIBase {
 public:
  struct Data {
    int conceptId = 0;
  };

  bool Show(const GUIParameter& parameter) override;
  void Hide() override;
  void OnNextPageButtonClicked(bool isRight);
  void OnNextClicked() { OnNextPageButtonClicked(true); }
  void OnPreviousClicked() { OnNextPageButtonClicked(false); }
  void OnCloseClicked();
  void OnBackKeyAndroid() override { OnCloseClicked(); }
  // The chest of an album by its page, 1 to 8; `None` outside.
  static RewardType GetRewardType(int page);

  engine::Ref<engine::Object> scrollRect;
  engine::Ref<engine::Object> contentPanel;
  engine::Ref<engine::Image> cardsBar;
  engine::Ref<engine::Label> cardsProcess_txt;
  engine::Ref<engine::Label> conceptName_txt;
  engine::Ref<engine::Label> currentPage_txt;
  engine::Ref<engine::Animator> rewardChess_anim;
  engine::Ref<engine::Object> conceptProcess;
  engine::Ref<engine::Object> conceptCompleted;
  std::vector<engine::Ref<CardPage>> cardPages;
  std::vector<engine::Ref<ConceptReward>> conceptRewards;
  float pageWidth = 0;
  bool canClickPage = true;
  engine::Vec3 pageSavePosition{0};
  int currentPage = 1;
  Data data;

 private:
  void LoadPage();
  void UpdateUIDisplay();
  void CheckReward();

  bool moved = false;
};

class CardDetailScreen : public GUIBase {
 public:
  struct Data {
    const CardDataSO* cardDataSO = nullptr;
    // The album page to go back to.
    int conceptID = 0;
  };

  bool Show(const GUIParameter& parameter) override;
  void OnDisable() override;
  void OnUpgradeClicked();
  void OnCloseClicked();
  void OnBackKeyAndroid() override { OnCloseClicked(); }
  static int GetCardUpgradeCost(const CardDataSO& card) { return CardUpgradeCost(card.cardRank); }
  static RewardType GetRewardType(CardRank rank) { return FullStarChest(rank); }

  engine::Ref<engine::Animator> contentAnimator;
  engine::Ref<CardBase> card;
  engine::Ref<engine::Label> totalProxyCard_txt;
  engine::Ref<engine::Label> proxyCardCost_txt;
  engine::Ref<engine::Label> cardDescription_txt;
  std::function<engine::Object&(engine::Object&)> fakeCardTemplate;
  engine::Ref<engine::Object> fakeCardStartPostion;
  engine::Ref<engine::Object> fakeCardEndPosition;
  engine::Ref<engine::Object> upgradeBtn;
  bool canClickUpgradeBtn = true;
  Data data;

 private:
  void UpdateUIDisplay(const CardDataSO& shown);
  engine::Routine FlyCards();
  engine::Routine FlyOneCard(engine::Object& fake);
  engine::Routine FullStarReward();
  void GrantFullStar();

  // The chest of the last star, until it is granted; a screen that closes first grants it as it goes.
  RewardType pendingChest = RewardType::None;
  int pendingChestEntry = 0;
  std::vector<engine::Ref<engine::Object>> fakeCards;
};

class RewardCardCollection_Popup : public GUIBase {
 public:
  struct Data {};

  bool Show(const GUIParameter& parameter) override;
  void OnCloseClicked() { Hide(); }
  void OnBackKeyAndroid() override { OnCloseClicked(); }
  void UpdateUIDisplay() {}
};

class TutorialDuplicateCard_Popup : public GUIBase {
 public:
  struct Data {
    // The picture of the spare card that was found.
    std::string cardSprite;
  };

  bool Show(const GUIParameter& parameter) override;
  void OnFadeClicked();
  void OnCloseClicked();
  void OnBackKeyAndroid() override { OnCloseClicked(); }

  int popupStep = 0;
  engine::Ref<engine::Animator> fadeAnim;
  engine::Ref<engine::Image> foundCard;

 private:
  Data data;
};

using CardConceptGalleryScreenHandler = GUIHandler<CardConceptGalleryScreen>;
using CardConceptScreenHandler = GUIHandler<CardConceptScreen>;
using CardDetailScreenHandler = GUIHandler<CardDetailScreen>;
using RewardCardCollection_PopupHandler = GUIHandler<RewardCardCollection_Popup>;
using TutorialDuplicateCard_PopupHandler = GUIHandler<TutorialDuplicateCard_Popup>;
