/*
 * Finds and adds albums and cards by linear search. Lookups return null when nothing matches, and
 * adding relies on them to keep one record for each id.
 */
#include "game/player/card_collection.h"

#include "framework/utils/utils.h"

// Does not stop at cardMaxStar: 5 becomes 6, and IsMaxStar still holds because it compares with
// >=.
void CardData::UpdateCardStar() { cardStar = Utils::SaturatingAdd(cardStar, 1); }

CardData* CardConceptData::GetCardDataById(std::string_view id) {
  const auto card = std::ranges::find(listCardData, id, &CardData::id);
  return card == listCardData.end() ? nullptr : &*card;
}

void CardConceptData::AddCard(CardData card) {
  if (!GetCardDataById(card.id)) listCardData.push_back(std::move(card));
}

CardConceptData* CardCollection::GetCardConceptData(CardConcept conceptId) {
  const auto album = std::ranges::find(listCardConceptData, conceptId, &CardConceptData::conceptID);
  return album == listCardConceptData.end() ? nullptr : &*album;
}

CardData* CardCollection::GetCardData(CardConcept conceptId, std::string_view cardId) {
  CardConceptData* album = GetCardConceptData(conceptId);
  return album ? album->GetCardDataById(cardId) : nullptr;
}

void CardCollection::AddConcept(CardConceptData album) {
  if (!GetCardConceptData(album.conceptID)) listCardConceptData.push_back(std::move(album));
}

// A card for an album that was never added is dropped silently, so AddConcept must come first.
void CardCollection::AddCard(CardConcept conceptId, CardData card) {
  if (CardConceptData* album = GetCardConceptData(conceptId)) album->AddCard(std::move(card));
}
