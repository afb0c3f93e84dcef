/*
 * Draws the cards of a pack, adds the new ones to the player's collection and turns duplicates
 * into proxy cards. The whole pack is drawn before any card is stored, so every draw sees the
 * ownership from before the pack. Tiers 1 to 3 are ordinary draws; tier 4 adds a card of high rank
 * and a last card with a rising chance of a missing one; tier 5 adds a card that favours missing
 * ones. An ordinary draw picks a rank by weight and then a card of that rank.
 */
#include "game/cards/card_pack_opener.h"

#include <array>
#include <map>
#include <stdexcept>

#include "framework/prelude.h"
#include "framework/utils/utils.h"
#include "game/analytics/fire_event_manager.h"
#include "game/config/game_config_manager.h"
#include "game/player/user_data_service.h"
#include "game/rewards/grant_journal.h"

using namespace engine;

namespace {

Random& Dice() { return Random::Game(); }

UserDataService& Player() { return *UserDataService::Instance(); }

const CardDataSO* First(const CardList& cards) { return cards.empty() ? nullptr : cards.front(); }

}  // namespace

// Tier 3 gives 4 cards, and tiers 4 and 5 give 6 each. Any other tier throws, before a card is
// drawn or anything is stored.
int CardPackOpener::GetCardCountByTier(int tier) {
  constexpr std::array kCounts{2, 3, 4, 6, 6};
  if (tier < 1 || tier > int(kCounts.size())) throw std::invalid_argument("Invalid tier");
  return kCounts[tier - 1];
}

bool CardPackOpener::IsOwned(const CardDataSO& card) const {
  return cardCollectionSO->IsCardOwned(card.cardConcept, card.cardId);
}

std::vector<CardPackOpener::CardDuplicateDefine> CardPackOpener::OpenCardPack(int tier) {
  if (!cardCollectionSO) cardCollectionSO = GameConfigManager::Instance()->CardCollectionSO;
  const int count = GetCardCountByTier(tier);
  CardList drawn;
  if (tier <= 3) {
    drawn = RandomCardNormal(count).cards;
  } else if (tier == 4) {
    drawn = RandomCardForTier4(count);
  } else {
    drawn = RandomCardForTier5(count);
  }
  Log("---> total card open: {}", drawn.size());

  std::vector<CardDuplicateDefine> rows;
  int proxyCards = 0;
  for (const CardDataSO* card : drawn) {
    // A draw that found no card leaves a null in its place, so the pack can show fewer cards than
    // its tier's count.
    if (!card) {
      Log("--> card spawn null");
      continue;
    }
    // Owned now: a card drawn twice is new the first time and a duplicate the second.
    const bool owned = IsOwned(*card);
    if (!owned) {
      Player().AddCard(card->cardConcept, CardData(card->cardId));
      FireEventManager::UnlockCard(card->cardId);
    }
    // Duplicates of the second and the fifth rank owe 2 + 5 = 7 proxy cards.
    if (owned) proxyCards = Utils::SaturatingAdd(proxyCards, ProxyCardsPerDuplicate(card->cardRank));
    rows.push_back({card, owned});
  }
  // Relies on the card tiers standing one after another in `RewardType`: tier 3 is `Card_Tier_1`
  // plus 2.
  const RewardType pack = RewardType(int(RewardType::Card_Tier_1) + tier - 1);
  Log("---> proxy cards owed: {}", proxyCards);
  // Entered before the save below, so that the new cards and the proxy cards still owed are saved
  // together. With no duplicates there is no entry, and the number is 0.
  lastPackJournalEntry = proxyCards > 0 ? GrantJournal::Instance()->Add(pack, proxyCards, /*paid=*/1) : 0;
  Player().Save(true);
  FireEventManager::Unpack(CardPackTier(tier));
  return rows;
}

CardPackOpener::NormalDraw CardPackOpener::RandomCardNormal(int count) {
  NormalDraw draw;
  for (int i = 0; i < count; ++i) {
    const CardDataSO* card =
        CheckPeerCardAndUpProhibility(cardCollectionSO->GetAllCardWithSameRank(GetCardRankByProhibility()));
    if (!card) Log("CardDataSO Null");
    draw.cards.push_back(card);
    if (card && !IsOwned(*card)) draw.hasNewCard = true;
  }
  return draw;
}

// The weights need not add up to 100. With 50, 30 and 20, a roll of 0.6 gives 60: it passes the
// first row, leaves 10, and stops at the second. An empty table, or one with only zero weights,
// falls through to the last line.
CardRank CardPackOpener::GetCardRankByProhibility() {
  const auto& rows = cardCollectionSO->cardProhibilityConfig.cardProhibilities;
  float total = 0;
  for (const CardProhibility& row : rows) total += row.Prohibility;
  float r = total * Dice().Value();
  for (const CardProhibility& row : rows) {
    if (r < row.Prohibility) return row.CardRank;
    r -= row.Prohibility;
  }
  return CardRank::WoldenCard;
}

const CardDataSO* CardPackOpener::CheckPeerCardAndUpProhibility(const CardList& candidates) {
  const int m = int(candidates.size());
  if (m == 0) return nullptr;
  // With every album complete there is no missing card to favour, so the pick is even.
  if (cardCollectionSO->IsOwnFullCard()) return candidates[Dice().Range(0, m)];
  // Starts from equal shares of 100, and each owned card passes 3 on to the others in equal parts,
  // which leaves the sum as it was. Of four cards with one owned, that one goes from 25 to 22 and
  // the others to 26. A single card is skipped, as there would be nobody to share with and `m - 1`
  // would be 0.
  std::vector<float> weights(m, 100.f / float(m));
  for (int i = 0; i < m; ++i) {
    if (!IsOwned(*candidates[i]) || m == 1) continue;
    weights[i] -= 3;
    for (int j = 0; j < m; ++j) {
      if (j != i) weights[j] += 3.f / float(m - 1);
    }
  }
  float total = 0;
  for (float weight : weights) total += weight;
  float r = total * Dice().Value();
  for (int i = 0; i < m; ++i) {
    if (r < weights[i]) return candidates[i];
    r -= weights[i];
  }
  Log("[Fall back] CheckPeerCardAndUpProhibility, this should not happen");
  return candidates.front();
}

// The opening is counted first, so the chance for the last card includes this pack. Of six cards,
// four are ordinary, one is of high rank, and the last depends on the flag. The flag is set before
// that choice, so a new card earlier in the pack makes the last one an ordinary draw.
CardList CardPackOpener::RandomCardForTier4(int count) {
  Player().SetCountOpenPackTier4(Player().CountOpenPackTier4() + 1);
  NormalDraw draw = RandomCardNormal(count - 2);
  const CardDataSO* special = RandomSpecialCardForTier4();
  draw.cards.push_back(special);
  if (special && !IsOwned(*special)) Player().SetIsTier4SpawnNewCard(true);
  if (draw.hasNewCard) Player().SetIsTier4SpawnNewCard(true);
  draw.cards.push_back(Player().IsTier4SpawnNewCard() ? First(RandomCardNormal(1).cards)
                                                      : RandomCardUnownedWithPriority());
  return draw.cards;
}

// The three ranks go into one pool, so each card has the same chance, not each rank. With 10
// Silver, 5 Gold and 1 Platinum, the Platinum card comes once in 16.
const CardDataSO* CardPackOpener::RandomSpecialCardForTier4() {
  CardList high;
  for (CardRank rank : {CardRank::SilverCard, CardRank::YellowGoldCard, CardRank::PlatinumCard}) {
    std::ranges::copy(cardCollectionSO->GetAllCardWithSameRank(rank), std::back_inserter(high));
  }
  if (high.empty()) return nullptr;
  Utils::Shuffle(high, Dice());
  return high[Dice().Range(0, int(high.size()))];
}

const CardDataSO* CardPackOpener::RandomCardUnownedWithPriority() {
  CardList missing = cardCollectionSO->GetTotalNotOwnCard();
  if (missing.empty()) return First(RandomCardNormal(1).cards);
  Utils::Shuffle(missing, Dice());
  const float chance = GetPecentSpawnMissingCardForTier4();
  // The first test matters when the roll is exactly 0, which would otherwise pass with a chance of
  // 0.
  if (chance > 0 && chance >= Dice().Value()) {
    const CardDataSO* card = missing[Dice().Range(0, int(missing.size()))];
    // A hit sets the flag and starts the count of openings again; a miss leaves both as they are.
    Player().SetIsTier4SpawnNewCard(true);
    Player().SetCountOpenPackTier4(0);
    return card;
  }
  return First(RandomCardNormal(1).cards);
}

float CardPackOpener::GetPecentSpawnMissingCardForTier4() const {
  switch (Player().CountOpenPackTier4()) {
    case 3:
      return 0.33f;
    case 4:
      return 0.66f;
    case 5:
      return 1.f;
    default:
      return 0;
  }
}

CardList CardPackOpener::RandomCardForTier5(int count) {
  CardList cards = RandomCardNormal(count - 1).cards;
  cards.push_back(RandomUnownedCardFromRank());
  // Gives the favoured card no fixed place in the pack.
  Utils::Shuffle(cards, Dice());
  return cards;
}

const CardDataSO* CardPackOpener::RandomUnownedCardFromRank() {
  // Goes from the highest of these ranks down and gives a random missing card of the first rank
  // that has one. The steps below are reached only when the player owns all cards of the three.
  for (CardRank rank : {CardRank::PlatinumCard, CardRank::YellowGoldCard, CardRank::SilverCard}) {
    CardList cards = cardCollectionSO->GetAllCardWithSameRank(rank);
    Utils::Shuffle(cards, Dice());
    for (const CardDataSO* card : cards) {
      if (!IsOwned(*card)) return card;
    }
  }
  if (Dice().Value() <= _tier5UnownedCardProhibility) {
    // The album closest to completion, the first on a tie.
    const CardConceptSO* closest = nullptr;
    std::size_t fewest = 0;
    for (const CardConceptSO& album : cardCollectionSO->listCardConceptSO) {
      const std::size_t missing = album.GetTotalNotOwnCard().size();
      // Complete albums are passed over. With 0, 3, 1 and 1 cards missing, the third album is
      // chosen, as an equal count doesn't replace it.
      if (missing > 0 && (!closest || missing < fewest)) {
        closest = &album;
        fewest = missing;
      }
    }
    if (closest) return closest->GetTotalNotOwnCard().front();
  }
  // Reached when the roll fails or no album lacks a card.
  const CardDataSO* card = First(RandomCardNormal(1).cards);
  if (!card) Log("cardDataSO null");
  return card;
}
