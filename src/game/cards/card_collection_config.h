// The 64 cards in their eight albums, the rank tables, and the questions that the opener and the screens ask of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/constants/card_enums.h"
#include "game/constants/reward.h"

namespace GFramework {
class ConfigReader;
}

// Proxy cards paid for a duplicate of that rank, the upgrade's price, and the chest for its last star; 0 (or `None`)
// for a rank out of range.
int ProxyCardsPerDuplicate(CardRank rank);
int CardUpgradeCost(CardRank rank);
RewardType FullStarChest(CardRank rank);

struct CardDataSO {
  ::CardConcept cardConcept = ::CardConcept::CatsAndSpring;
  ::CardRank cardRank = ::CardRank::WoldenCard;
  std::string cardId;
  std::string cardName;
  std::string cardDisc;
  std::string cardSprite;
  int cardMaxStar = 5;

  ::CardConcept CardConcept() const { return cardConcept; }
  const std::string& CardName() const { return cardName; }
  const std::string& CardId() const { return cardId; }
  const std::string& CardDisc() const { return cardDisc; }
  const std::string& CardSprite() const { return cardSprite; }
  ::CardRank CardRank() const { return cardRank; }
  int CardMaxStar() const { return cardMaxStar; }

  void Read(const GFramework::ConfigReader& in);
};

using CardList = std::vector<const CardDataSO*>;

struct CardConceptSO {
  std::string conceptSprite;
  std::string conceptName;
  ::CardConcept cardConcept = ::CardConcept::CatsAndSpring;
  std::vector<CardDataSO> listCardDataSO;

  ::CardConcept CardConcept() const { return cardConcept; }
  const std::vector<CardDataSO>& ListCardDataSO() const { return listCardDataSO; }

  bool IsCardOwned(const std::string& cardId) const;
  CardList GetTotalOwnCard() const;
  CardList GetTotalNotOwnCard() const;
  CardList GetAllCardWithSameRank(::CardRank rank) const;
  // Each time it answers yes it tells the analytics, which count only the first.
  bool IsOwnFullCard() const;

  void Read(const GFramework::ConfigReader& in);
};

struct CardProhibility {
  ::CardRank CardRank = ::CardRank::WoldenCard;
  // The relative weight of drawing that rank.
  float Prohibility = 0;

  void Read(const GFramework::ConfigReader& in);
};

struct CardProhibilityConfig {
  std::vector<CardProhibility> cardProhibilities;

  void Read(const GFramework::ConfigReader& in);
};

struct CardCollectionSO {
  static constexpr int kConcepts = 8;
  static constexpr int kCardsPerConcept = 8;
  static constexpr int kCards = kConcepts * kCardsPerConcept;

  // Page order in the screens, and the order of every list below.
  std::vector<CardConceptSO> listCardConceptSO;
  ::CardProhibilityConfig cardProhibilityConfig;

  const ::CardProhibilityConfig& CardProhibilityConfig() const { return cardProhibilityConfig; }
  const std::vector<CardConceptSO>& ListCardConceptSO() const { return listCardConceptSO; }

  const CardConceptSO* GetCardConceptSO(CardConcept album) const;
  // An album without an asset is logged and gives nothing.
  CardList GetTotalOwnCardByConcept(CardConcept album) const;
  CardList GetTotalNotOwnCardByConcept(CardConcept album) const;
  CardList GetTotalOwnCard() const;
  CardList GetTotalNotOwnCard() const;
  CardList GetAllCardWithSameRank(CardRank rank) const;
  bool IsCardOwned(CardConcept album, const std::string& cardId) const;
  // Stops at the first album that is not complete.
  bool IsOwnFullCard() const;

  // Refuses a set that the screens and the opener could not live with.
  void Read(const GFramework::ConfigReader& in);
};
