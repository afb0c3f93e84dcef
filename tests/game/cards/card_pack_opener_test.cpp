/*
 * Opens card packs from the game's own set and from small made-up ones, and checks the counts,
 * odds, duplicates and guarantees of the tiers. The opener and the player's data are singletons of
 * the running game: a test prepares ownership through Own, may swap the set the opener draws from,
 * and then looks at the rows returned and the cards stored. Opening a pack changes the player, so
 * tests that need the same start for many packs put the collection or counters back in between.
 * The config test at the end needs no running game and feeds generated JSON to the parser.
 */
#include "game/cards/card_pack_opener.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <stdexcept>

#include "drive/driver.h"
#include "engine/ports/files.h"
#include "engine/random.h"
#include "framework/storage/config_reader.h"
#include "game/cards/card_collection_config.h"
#include "game/config/game_config_manager.h"
#include "game/player/user_data_service.h"

using namespace engine;

namespace {

using Rows = std::vector<CardPackOpener::CardDuplicateDefine>;

UserDataService& Player() { return *UserDataService::Instance(); }
CardPackOpener& Opener() { return *CardPackOpener::Instance(); }
const CardCollectionSO& GameSet() { return *GameConfigManager::Instance()->CardCollectionSO; }

void Own(const CardDataSO& card) { Player().AddCard(card.cardConcept, CardData(card.cardId)); }
void OwnAll(const CardList& cards) {
  for (const CardDataSO* card : cards) Own(*card);
}
int NewRows(const Rows& rows) {
  return int(std::ranges::count(rows, false, &CardPackOpener::CardDuplicateDefine::isDuplicated));
}

// A set of one album: the cards by rank, every rank weighed as given.
std::shared_ptr<CardCollectionSO> SmallSet(const std::vector<CardRank>& ranks,
                                           const std::vector<std::pair<CardRank, float>>& weights) {
  auto set = std::make_shared<CardCollectionSO>();
  CardConceptSO& album = set->listCardConceptSO.emplace_back();
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    // Ids follow the order of ranks: c0, c1, c2. The concept is left at its default, which the
    // tests look up as CatsAndSpring.
    album.listCardDataSO.push_back({.cardRank = ranks[i], .cardId = fmt::format("c{}", i)});
  }
  for (auto [rank, weight] : weights) set->cardProhibilityConfig.cardProhibilities.push_back({rank, weight});
  return set;
}

class CardPackOpenerTest : public testing::Test {
 protected:
  CardPackOpenerTest() {
    driver.Wait(4);
    // Seeded after the wait, so draws made while the game starts cannot shift the sequence the
    // tests measure.
    Random::Game() = Random(7);
  }
  Driver driver;
};

TEST_F(CardPackOpenerTest, EachTierHoldsItsCountAndStoresItsNewCardsWithNoStars) {
  for (auto [tier, count] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 6}, {5, 6}}) {
    const Rows rows = Opener().OpenCardPack(tier);
    EXPECT_EQ(int(rows.size()), count) << tier;
    for (const auto& row : rows) {
      const CardData* saved = Player().GetCardData(row.cardData->cardConcept, row.cardData->cardId);
      ASSERT_NE(saved, nullptr);
      // Nothing here upgrades a card, so zero stars holds for rows that turn out to be duplicates
      // as well.
      EXPECT_EQ(saved->cardStar, 0);
    }
  }
}

TEST_F(CardPackOpenerTest, AnInvalidTierDrawsAndStoresNothing) {
  // The whole stored state is compared as text, so a count or flag changed before the throw would
  // show up too, not just a card.
  const std::string before = Player().UserData().ToJSonString();
  for (int tier : {0, 6, -1}) EXPECT_THROW(Opener().OpenCardPack(tier), std::invalid_argument) << tier;
  EXPECT_EQ(Player().UserData().ToJSonString(), before);
}

// Four cards in each of 1500 packs make 6000 draws. The standard error of a share is then at most
// about 0.0065, so the tolerance of 0.02 leaves room for roughly three of them.
TEST_F(CardPackOpenerTest, RanksFollowTheirWeightsOverManyPacks) {
  std::map<CardRank, int> drawn;
  int total = 0;
  for (int pack = 0; pack < 1500; ++pack) {
    for (const auto& row : Opener().OpenCardPack(3)) {
      ++drawn[row.cardData->cardRank];
      ++total;
    }
  }
  // The shares are measured against the sum of the weights, so the weights need not add up to 1.
  float weights = 0;
  for (const CardProhibility& row : GameSet().cardProhibilityConfig.cardProhibilities) weights += row.Prohibility;
  for (const CardProhibility& row : GameSet().cardProhibilityConfig.cardProhibilities) {
    EXPECT_NEAR(float(drawn[row.CardRank]) / float(total), row.Prohibility / weights, 0.02f) << EnumName(row.CardRank);
  }
}

// Each owned card gives up 3 of its 100/16 points, spread evenly over the 15 other candidates. An
// owned card so gets back 7 x 3/15 from the other owned ones and ends at 4.65, while a card not
// owned gains 8 x 3/15 and ends at 7.85. Eight of each make 37.2 + 62.8 = 100, and the test
// expects the 37.2%.
TEST_F(CardPackOpenerTest, OwnedCardsAreDrawnLessOftenWithinTheirRank) {
  const CardList wolden = GameSet().GetAllCardWithSameRank(CardRank::WoldenCard);
  OwnAll(CardList(wolden.begin(), wolden.begin() + 8));
  const CardCollection before = Player().GetCardCollection();
  int owned = 0;
  int all = 0;
  for (int pack = 0; pack < 1500; ++pack) {
    for (const auto& row : Opener().OpenCardPack(3)) {
      if (row.cardData->cardRank != CardRank::WoldenCard) continue;
      ++all;
      if (std::ranges::find(wolden.begin(), wolden.begin() + 8, row.cardData) != wolden.begin() + 8) ++owned;
    }
    // The pack has just stored its new cards; without this the share of owned cards would grow
    // from pack to pack and the expected odds would no longer apply.
    Player().GetCardCollection() = before;
  }
  // 16 candidates with 8 owned: each owned card weighs 100/16 - 3 + 7 x 3/15, each other one 100/16 + 8 x 3/15.
  EXPECT_NEAR(float(owned) / float(all), 8 * (6.25f - 3 + 1.4f) / 100, 0.03f);
}

TEST_F(CardPackOpenerTest, TheSameCardTwiceInOnePackIsNewOnceAndThenADuplicate) {
  Opener().cardCollectionSO = SmallSet({CardRank::WoldenCard}, {{CardRank::WoldenCard, 1}});
  // A first-tier pack holds two cards and the set has only one, so the second draw must repeat the
  // first.
  const Rows rows = Opener().OpenCardPack(1);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(rows[0].isDuplicated);
  EXPECT_TRUE(rows[1].isDuplicated);
  EXPECT_EQ(Player().GetCardConceptData(CardConcept::CatsAndSpring)->ListCardData().size(), 1u);
}

TEST_F(CardPackOpenerTest, WithEveryCardOwnedEveryRowIsADuplicate) {
  // The player starts with gaps in the set; owning just the cards still missing completes it
  // without adding one twice.
  OwnAll(GameSet().GetTotalNotOwnCard());
  for (int tier = 1; tier <= 5; ++tier) EXPECT_EQ(NewRows(Opener().OpenCardPack(tier)), 0) << tier;
}

// The normal draw gives only owned Wolden cards, the high card is an owned Silver, and one Rock card is missing.
class TierFourPityTest : public CardPackOpenerTest {
 protected:
  TierFourPityTest() {
    // Only Wolden has a weight, so the normal draw can give nothing but c0. With c0 and c1 owned,
    // c2 is the one card that can come out new, and only pity brings it.
    set = SmallSet({CardRank::WoldenCard, CardRank::SilverCard, CardRank::RockCard}, {{CardRank::WoldenCard, 1}});
    Opener().cardCollectionSO = set;
    Own(set->listCardConceptSO[0].listCardDataSO[0]);
    Own(set->listCardConceptSO[0].listCardDataSO[1]);
  }
  // Opens one fourth-tier pack as if countBefore such packs had come before it, then undoes what
  // would spoil the next trial: the card gained and the flag that stops further rolls. The count
  // needs no undoing, since the next call sets it again.
  bool PityCame(int countBefore) {
    Player().SetCountOpenPackTier4(countBefore);
    const Rows rows = Opener().OpenCardPack(4);
    const bool came = rows.back().cardData->cardId == "c2";
    // c2 was stored last, so it is the one at the back.
    if (came) Player().GetCardConceptData(CardConcept::CatsAndSpring)->listCardData.pop_back();
    Player().SetIsTier4SpawnNewCard(false);
    return came;
  }
  std::shared_ptr<CardCollectionSO> set;
};

TEST_F(TierFourPityTest, ThePityCardComesByTheCountOfTierFourPacks) {
  // The chance starts after two packs at a third, doubles after three and is certain after four;
  // from five on there is none. Over 300 trials the standard error is below 0.03, which the
  // tolerance of 0.08 covers.
  for (auto [count, chance] : {std::pair{0, 0.f}, {1, 0.f}, {2, 0.33f}, {3, 0.66f}, {4, 1.f}, {5, 0.f}, {9, 0.f}}) {
    int came = 0;
    for (int i = 0; i < 300; ++i) came += PityCame(count);
    EXPECT_NEAR(came / 300.f, chance, 0.08f) << "after " << count << " packs";
  }
}

TEST_F(TierFourPityTest, APityCardResetsTheCountAndNoLaterPackRollsAgain) {
  Player().SetCountOpenPackTier4(4);
  const Rows rows = Opener().OpenCardPack(4);
  EXPECT_EQ(rows.back().cardData->cardId, "c2");
  EXPECT_FALSE(rows.back().isDuplicated);
  EXPECT_EQ(Player().CountOpenPackTier4(), 0);
  EXPECT_TRUE(Player().IsTier4SpawnNewCard());
  ASSERT_EQ(rows.size(), 6u);
  // The pity card does not push out the high card: the Silver stays in the fifth row and c2 takes
  // the sixth.
  EXPECT_EQ(rows[4].cardData->cardRank, CardRank::SilverCard);

  // Makes c2 missing again, so a second pity card would show up as a new row. A count of 4 would
  // make it certain, so zero new rows means that the flag stopped the roll, and the count just
  // goes on to 5.
  Player().GetCardConceptData(CardConcept::CatsAndSpring)->listCardData.pop_back();
  Player().SetCountOpenPackTier4(4);
  EXPECT_EQ(NewRows(Opener().OpenCardPack(4)), 0);
  EXPECT_EQ(Player().CountOpenPackTier4(), 5);
}

TEST_F(CardPackOpenerTest, ATierFivePackHoldsAMissingPlatinumWhileOneIsMissing) {
  const auto missingPlatinum = [] {
    return std::ranges::any_of(GameSet().GetAllCardWithSameRank(CardRank::PlatinumCard), [](const CardDataSO* card) {
      return !GameSet().IsCardOwned(card->cardConcept, card->cardId);
    });
  };
  // Each pack has to bring at least one Platinum card the player lacks, so eight packs must be
  // enough to own them all, as the last check demands.
  for (int pack = 0; pack < 8 && missingPlatinum(); ++pack) {
    const Rows rows = Opener().OpenCardPack(5);
    EXPECT_TRUE(std::ranges::any_of(rows, [](const auto& row) {
      return row.cardData->cardRank == CardRank::PlatinumCard && !row.isDuplicated;
    })) << pack;
  }
  EXPECT_FALSE(missingPlatinum());
}

TEST_F(CardPackOpenerTest, WithTheHighRanksOwnedTierFiveFinishesTheAlbumClosestToCompletion) {
  for (CardRank rank : {CardRank::SilverCard, CardRank::YellowGoldCard, CardRank::PlatinumCard}) {
    OwnAll(GameSet().GetAllCardWithSameRank(rank));
  }
  const auto& albums = GameSet().listCardConceptSO;
  OwnAll(albums[0].GetTotalNotOwnCard());  // complete: passed over
  CardList third = albums[2].GetTotalNotOwnCard();
  // Points into the set's own data, so it stays valid when the list drops its entry.
  const CardDataSO* last = third.back();
  third.pop_back();
  OwnAll(third);  // one card short
  // Set to 1 so that the expected card does not hang on a roll.
  Opener()._tier5UnownedCardProhibility = 1;
  const Rows rows = Opener().OpenCardPack(5);
  EXPECT_TRUE(std::ranges::any_of(rows, [last](const auto& row) { return row.cardData == last && !row.isDuplicated; }));
}

// Writes a card set as JSON with the given number of albums and cards. The first card of an album
// has the id "a" and the second has firstId, so the default puts the same id twice in one album,
// while "b" keeps them apart. Ids like "a" still recur from album to album, which the reader must
// accept.
std::string CardSet(int albums, int cards, std::string_view firstId = "a") {
  std::string text = R"({"cardProhibilityConfig": {"cardProhibilities": [{"CardRank": "WoldenCard", "Prohibility": 1}]},
    "listCardConceptSO": [)";
  for (int a = 0; a < albums; ++a) {
    const std::string album(EnumName(CardConcept(a)));
    text += fmt::format(R"({}{{"conceptSprite": "", "conceptName": "A", "cardConcept": "{}", "listCardDataSO": [)",
                        a ? "," : "", album);
    for (int c = 0; c < cards; ++c) {
      const std::string id = c == 1 ? std::string(firstId) : fmt::format("{}{}", album, c);
      text += fmt::format(R"({}{{"cardConcept": "{}", "cardRank": "{}", "cardId": "{}", "cardName": "",
          "cardDisc": "", "cardSprite": ""}})",
                          c ? "," : "", album, c == 0 ? "SilverCard" : "WoldenCard", c == 0 ? "a" : id);
    }
    text += "]}";
  }
  return text + "]}";
}

TEST_F(CardPackOpenerTest, TheGameSetHoldsEightAlbumsOfEightCardsEachWithItsOwnPicture) {
  EXPECT_EQ(GameSet().listCardConceptSO.size(), 8u);
  // A set drops repeats, so it reaches 8 x 8 = 64 only if no two cards share a picture.
  std::set<std::string> pictures;
  for (const auto& album : GameSet().listCardConceptSO) {
    for (const auto& card : album.listCardDataSO) pictures.insert(card.cardSprite);
  }
  EXPECT_EQ(pictures.size(), 64u);
}

TEST(CardSetConfigTest, ASetThatBreaksTheRulesIsRefusedNamingTheEntry) {
  // The sound set comes first; each text below differs from it in one way only, so the refusal can
  // be traced to that rule.
  EXPECT_NO_THROW(ConfigReader::Parse(CardSet(8, 8, "b"), "cards.json").As<CardCollectionSO>());
  for (const auto& [text, named] : std::vector<std::pair<std::string, std::string>>{
           {CardSet(7, 8, "b"), "7 albums"}, {CardSet(8, 7, "b"), "7 cards"}, {CardSet(8, 8), "twice"}}) {
    try {
      ConfigReader::Parse(text, "cards.json").As<CardCollectionSO>();
      ADD_FAILURE() << named;
    } catch (const engine::AssetError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(named));
    }
  }
}

}  // namespace
