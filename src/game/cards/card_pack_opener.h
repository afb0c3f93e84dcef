// Decides which cards a pack holds and stores the new ones. A rank is drawn by its weight, then a card of that rank
// with the chances moved a little away from the cards the player owns; the two biggest packs add a card of the high
// ranks, a tier 4 pack may add a card the player lacks, and a tier 5 pack adds one of the highest rank still missing.
#pragma once

#include <memory>
#include <vector>

#include "framework/singleton.h"
#include "game/cards/card_collection_config.h"

class CardPackOpener : public SingletonMono<CardPackOpener> {
 public:
  struct CardDuplicateDefine {
    const CardDataSO* cardData = nullptr;
    // The player owned the card before it was stored.
    bool isDuplicated = false;
  };

  // A tier outside 1 to 5 throws std::invalid_argument before anything is drawn. The new cards are stored at once;
  // the proxy cards that the duplicates pay go into the journal of grants not yet paid, in the same save, until the
  // unpack screen pays them.
  std::vector<CardDuplicateDefine> OpenCardPack(int tier);
  // The journal's entry for the proxy cards of the last pack, or 0 when it paid none.
  int lastPackJournalEntry = 0;

  // Taken from the game's config at the first opening when left empty.
  std::shared_ptr<const CardCollectionSO> cardCollectionSO;
  float _tier5UnownedCardProhibility = 0.8f;

  static int GetCardCountByTier(int tier);

 private:
  struct NormalDraw {
    CardList cards;
    // At least one card was not owned when it was drawn.
    bool hasNewCard = false;
  };

  NormalDraw RandomCardNormal(int count);
  CardRank GetCardRankByProhibility();
  const CardDataSO* CheckPeerCardAndUpProhibility(const CardList& candidates);
  CardList RandomCardForTier4(int count);
  const CardDataSO* RandomSpecialCardForTier4();
  const CardDataSO* RandomCardUnownedWithPriority();
  float GetPecentSpawnMissingCardForTier4() const;
  CardList RandomCardForTier5(int count);
  const CardDataSO* RandomUnownedCardFromRank();
  bool IsOwned(const CardDataSO& card) const;
};
