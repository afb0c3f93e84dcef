// The cards that the player owns, by album. Adding a card or an album moves none that is already there.
#pragma once

#include <deque>

#include "framework/storage/storage_data_base.h"
#include "game/constants/card_enums.h"

struct CardData {
  explicit CardData(std::string id = {}) : id(std::move(id)) {}

  int cardMaxStar = 5;
  std::string id;
  int cardStar = 0;
  SAVED_FIELDS(cardMaxStar, id, cardStar)

  const std::string& CardId() const { return id; }
  int CardStar() const { return cardStar; }
  bool IsMaxStar() const { return cardStar >= cardMaxStar; }
  void UpdateCardStar();
};

struct CardConceptData {
  explicit CardConceptData(CardConcept conceptID = {}) : conceptID(conceptID) {}

  // The album's chest has been taken.
  bool isClaimed = false;
  CardConcept conceptID;
  std::string conceptName;
  std::deque<CardData> listCardData;
  SAVED_FIELDS(isClaimed, conceptID, conceptName, listCardData)

  CardConcept ConceptID() const { return conceptID; }
  const std::string& ConceptName() const { return conceptName; }
  const std::deque<CardData>& ListCardData() const { return listCardData; }
  CardData* GetCardDataById(std::string_view id);
  // A card that is already there keeps its stars.
  void AddCard(CardData card);
};

struct CardCollection {
  // The chest for owning every card has been taken.
  bool isCollectionClaimed = false;
  std::deque<CardConceptData> listCardConceptData;
  SAVED_FIELDS(isCollectionClaimed, listCardConceptData)

  const std::deque<CardConceptData>& ListCardConceptData() const { return listCardConceptData; }
  CardConceptData* GetCardConceptData(CardConcept conceptId);
  CardData* GetCardData(CardConcept conceptId, std::string_view cardId);
  bool IsCardCollected(CardConcept conceptId, std::string_view cardId) { return GetCardData(conceptId, cardId); }
  // An album that is already there is never replaced.
  void AddConcept(CardConceptData album);
  void AddCard(CardConcept conceptId, CardData card);
};
