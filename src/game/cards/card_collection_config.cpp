/*
 * Reads the set of albums and cards from the configuration, refuses one that breaks the rules of
 * the draws, and answers which cards the player owns. Ownership isn't kept here: each question
 * goes to `UserDataService`, so an answer can change as soon as a card is added. Questions to the
 * whole set walk the albums in order and join their answers. The lists hold pointers into the
 * albums' own vectors, so they are good only while the set stays in place and unchanged.
 */
#include "game/cards/card_collection_config.h"

#include <array>
#include <set>

#include "framework/prelude.h"
#include "framework/storage/config_reader.h"
#include "game/analytics/fire_event_manager.h"
#include "game/player/user_data_service.h"

using namespace engine;

namespace {

struct RankRow {
  int proxyCards;
  int upgradeCost;
  RewardType fullStarChest;
};

// Indexed by the number of the rank, so the rows must stand in the order of `CardRank`. The rank
// with value 2 takes the third row: 3 proxy cards for a duplicate, 9 for an upgrade, and the
// bronze chest.
constexpr std::array<RankRow, 6> kRanks{{
    {1, 3, RewardType::CardCollectionWoldenCard},
    {2, 5, RewardType::CardCollectionStoneCard},
    {3, 9, RewardType::CardCollectionBronzeCard},
    {4, 12, RewardType::CardCollectionSilverCard},
    {5, 15, RewardType::CardCollectionGoldCard},
    {6, 18, RewardType::CardCollectionDiamondCard},
}};

// Null for a number outside the table, which the three lookups below turn into 0 or `None`.
const RankRow* Row(CardRank rank) {
  const int index = int(rank);
  return index >= 0 && index < int(kRanks.size()) ? &kRanks[index] : nullptr;
}

// Stores the address of the album's own card, not a copy, and keeps the album's order.
template <class Keep>
void AddCards(CardList& list, const CardConceptSO& album, Keep keep) {
  for (const CardDataSO& card : album.listCardDataSO) {
    if (keep(card)) list.push_back(&card);
  }
}

void LogMissing(CardConcept album) { Log("{}{}", "[CardCollectionSO] can not find this concept: ", EnumName(album)); }

}  // namespace

int ProxyCardsPerDuplicate(CardRank rank) { return Row(rank) ? Row(rank)->proxyCards : 0; }
int CardUpgradeCost(CardRank rank) { return Row(rank) ? Row(rank)->upgradeCost : 0; }
RewardType FullStarChest(CardRank rank) { return Row(rank) ? Row(rank)->fullStarChest : RewardType::None; }

void CardDataSO::Read(const ConfigReader& in) {
  READ_FIELDS(in, cardConcept, cardRank, cardId, cardName, cardDisc, cardSprite);
  READ_OPTIONAL(in, cardMaxStar);
  // The label needs the id, so it can be set only after the fields are read.
  in.Label(fmt::format("card {}", cardId));
  in.Check(!cardId.empty(), "a card needs an id");
  in.Check(cardMaxStar > 0, "card {} can gain no star", cardId);
}

// The player's record is looked up by album and id together. The id isn't checked against this
// album's cards.
bool CardConceptSO::IsCardOwned(const std::string& cardId) const {
  return UserDataService::Instance()->IsCardCollected(cardConcept, cardId);
}

CardList CardConceptSO::GetTotalOwnCard() const {
  CardList owned;
  AddCards(owned, *this, [this](const CardDataSO& card) { return IsCardOwned(card.cardId); });
  return owned;
}

CardList CardConceptSO::GetTotalNotOwnCard() const {
  CardList missing;
  AddCards(missing, *this, [this](const CardDataSO& card) { return !IsCardOwned(card.cardId); });
  return missing;
}

CardList CardConceptSO::GetAllCardWithSameRank(::CardRank rank) const {
  CardList same;
  AddCards(same, *this, [rank](const CardDataSO& card) { return card.cardRank == rank; });
  return same;
}

// Stops at the first missing card, so the event goes out only for a complete album. An empty album
// would count as complete, but `Read` demands eight cards.
bool CardConceptSO::IsOwnFullCard() const {
  for (const CardDataSO& card : listCardDataSO) {
    if (!IsCardOwned(card.cardId)) return false;
  }
  FireEventManager::FirstFullCardConcept(cardConcept);
  return true;
}

void CardConceptSO::Read(const ConfigReader& in) {
  READ_FIELDS(in, conceptSprite, conceptName, cardConcept, listCardDataSO);
  in.Label(fmt::format("album {}", EnumName(cardConcept)));
  in.Check(int(listCardDataSO.size()) == CardCollectionSO::kCardsPerConcept, "album {} holds {} cards, not {}",
           EnumName(cardConcept), listCardDataSO.size(), CardCollectionSO::kCardsPerConcept);
  std::set<std::string> ids;
  for (const CardDataSO& card : listCardDataSO) {
    // The opener looks a card up by the card's own album, while the lists here use the album that
    // holds it. If the two differed, they would disagree on whether it is owned.
    in.Check(card.cardConcept == cardConcept, "card {} belongs to album {}", card.cardId, EnumName(card.cardConcept));
    // The ids are gathered for this album alone: the same id in another album passes, since
    // ownership is kept by album and id.
    in.Check(ids.insert(card.cardId).second, "card {} is in album {} twice", card.cardId, EnumName(cardConcept));
  }
}

void CardProhibility::Read(const ConfigReader& in) {
  READ_FIELDS(in, CardRank, Prohibility);
  // The draw of a rank subtracts the weights one after another from a roll, which works only if
  // none is below zero. Zero is allowed and means that the rank is not drawn by weight.
  in.Check(Prohibility >= 0, "rank {} has a weight below zero", EnumName(CardRank));
}

void CardProhibilityConfig::Read(const ConfigReader& in) { READ_FIELDS(in, cardProhibilities); }

// Points into the set's own list; null when no album matches.
const CardConceptSO* CardCollectionSO::GetCardConceptSO(CardConcept album) const {
  const auto found = std::ranges::find(listCardConceptSO, album, &CardConceptSO::cardConcept);
  return found == listCardConceptSO.end() ? nullptr : &*found;
}

CardList CardCollectionSO::GetTotalOwnCardByConcept(CardConcept album) const {
  if (const CardConceptSO* asset = GetCardConceptSO(album)) return asset->GetTotalOwnCard();
  LogMissing(album);
  return {};
}

CardList CardCollectionSO::GetTotalNotOwnCardByConcept(CardConcept album) const {
  if (const CardConceptSO* asset = GetCardConceptSO(album)) return asset->GetTotalNotOwnCard();
  LogMissing(album);
  return {};
}

CardList CardCollectionSO::GetTotalOwnCard() const {
  CardList owned;
  for (const CardConceptSO& album : listCardConceptSO)
    std::ranges::copy(album.GetTotalOwnCard(), std::back_inserter(owned));
  return owned;
}

CardList CardCollectionSO::GetTotalNotOwnCard() const {
  CardList missing;
  for (const CardConceptSO& album : listCardConceptSO) {
    std::ranges::copy(album.GetTotalNotOwnCard(), std::back_inserter(missing));
  }
  return missing;
}

CardList CardCollectionSO::GetAllCardWithSameRank(CardRank rank) const {
  CardList same;
  for (const CardConceptSO& album : listCardConceptSO) {
    std::ranges::copy(album.GetAllCardWithSameRank(rank), std::back_inserter(same));
  }
  return same;
}

bool CardCollectionSO::IsCardOwned(CardConcept album, const std::string& cardId) const {
  if (const CardConceptSO* asset = GetCardConceptSO(album)) return asset->IsCardOwned(cardId);
  LogMissing(album);
  return false;
}

// Asks the albums in turn, so each complete one before the first incomplete one sends its
// analytics event again.
bool CardCollectionSO::IsOwnFullCard() const {
  return std::ranges::all_of(listCardConceptSO, &CardConceptSO::IsOwnFullCard);
}

void CardCollectionSO::Read(const ConfigReader& in) {
  READ_FIELDS(in, listCardConceptSO, cardProhibilityConfig);
  in.Check(int(listCardConceptSO.size()) == kConcepts, "the set holds {} albums, not {}", listCardConceptSO.size(),
           kConcepts);
  // The size alone would let one album stand twice in the place of another.
  for (CardConcept album : Utils::EnumToListInt<CardConcept>()) {
    in.Check(std::ranges::count(listCardConceptSO, album, &CardConceptSO::cardConcept) == 1,
             "album {} must be in the set once", EnumName(album));
  }
  // The opener draws the rank first and then a card of it, so a rank with weight but no cards
  // would yield a null card. A rank of weight 0 may be empty.
  for (const CardProhibility& row : cardProhibilityConfig.cardProhibilities) {
    in.Check(row.Prohibility <= 0 || !GetAllCardWithSameRank(row.CardRank).empty(),
             "rank {} can be drawn but holds no card", EnumName(row.CardRank));
  }
  // The fourth tier draws one card from these three ranks taken together, so a single card in any
  // of them is enough.
  const auto high = [this](CardRank rank) { return GetAllCardWithSameRank(rank).size(); };
  in.Check(high(CardRank::SilverCard) + high(CardRank::YellowGoldCard) + high(CardRank::PlatinumCard) > 0,
           "the set holds no Silver, Gold or Platinum card for the big packs");
}
