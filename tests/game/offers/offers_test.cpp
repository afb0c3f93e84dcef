/*
 * Checks the offers that need no puzzle level: the slot machine's reward table, the expiry of
 * packs, the first-time offer and the popups for a lucky cat's reward and a merchant cat's pack.
 * The fixture puts a config manager and the screens into a world whose clock the tests move, and
 * the services are then called directly. Popups are asked for first and looked at after Pass has
 * let the clock run. The services share the player's record and the stored expiry times, so the
 * order of calls within a test matters.
 */
#include <gmock/gmock.h>

#include "app/screen_table.h"
#include "engine/ports/files.h"
#include "engine/ui/label.h"
#include "framework/events/message_bus.h"
#include "framework/storage/config_reader.h"
#include "framework/storage/player_prefs_helper.h"
#include "game/config/game_config_manager.h"
#include "game/offers/cat_slot_machine.h"
#include "game/offers/first_time_offer.h"
#include "game/offers/iap_expire_manager.h"
#include "game/offers/merchant_cat_offer.h"
#include "game/player/user_data_service.h"
#include "support/world_test.h"

using namespace engine;

namespace {

using std::chrono::seconds;

class OffersTest : public WorldTest {
 protected:
  OffersTest() {
    world.Create("Config").Add<GameConfigManager>();
    AddScreens(world.Create("GUI").Add<GUIManagerBase>());
    MessageBus::Instance()->Initialize();
    player = UserDataService::Instance();
  }
  // Parses and converts in one go, so a table that is refused throws from this call. Doubled
  // braces are how fmt writes a single one.
  static CatSlotMachine_RewardRangeConfig Table(std::string_view rewards) {
    return ConfigReader::Parse(fmt::format(R"({{"listReward": [{}]}})", rewards), "test.json")
        .As<CatSlotMachine_RewardRangeConfig>();
  }
  // Repeats the type for all three pieces, because a reward with fewer is refused; the test for
  // that writes its pair out by hand.
  static std::string Reward(std::string_view name, float rate, std::string_view type = "Coin",
                            std::string_view rarity = "Common") {
    return fmt::format(
        R"({{"variant": "Bingo", "name": "{}", "rate": {}, "rewardValue": 1, "rewardType": "{}", "rewardRarity": "{}",
            "listPieceNeedConfig": [{{"pieceType": "{}"}}, {{"pieceType": "{}"}}, {{"pieceType": "{}"}}]}})",
        name, rate, type, rarity, type, type, type);
  }
  static bool IsShowed(int screen) { return GUIManagerBase::instance()->IsShowed(screen); }

  UserDataService* player = nullptr;
};

// Rates 1, 1, 2 and 0 add up to 4, so 8000 draws should give a and b about 2000 each and c about
// 4000. The margin of 200 is more than four standard deviations (about 39 and 45), so chance alone
// rarely fails it.
TEST_F(OffersTest, TheSlotMachineDrawsByRunningSumsOfTheRates) {
  // A table is accepted only with a Rare ExtraSlot reward; at rate 0 it is there without being
  // drawn.
  const std::string extra = Reward("extra", 0, "ExtraSlot", "Rare");
  CatSlotMachine_RewardRangeConfig table =
      Table(fmt::format("{}, {}, {}, {}", Reward("a", 1), Reward("b", 1), Reward("c", 2), extra));
  std::map<std::string, int> drawn;
  constexpr int kDraws = 8000;
  for (int i = 0; i < kDraws; ++i) ++drawn[table.GetRandomReward()->name];
  EXPECT_NEAR(drawn["a"], kDraws / 4, kDraws / 40);
  EXPECT_NEAR(drawn["b"], kDraws / 4, kDraws / 40);
  EXPECT_NEAR(drawn["c"], kDraws / 2, kDraws / 40);
  EXPECT_EQ(drawn["extra"], 0);
  EXPECT_DOUBLE_EQ(table.TotalPercent, 4);

  // Rates that add up to nothing fall back to the first reward.
  CatSlotMachine_RewardRangeConfig empty = Table(fmt::format("{}, {}", Reward("none", 0), extra));
  empty.rand = Random(7);
  EXPECT_EQ(empty.GetRandomReward()->name, "none");
  EXPECT_EQ(empty.GetRewardByTypeAndRarity(CatSlotMachineRewardRarity::Rare, CatSlotMachineSlotType::ExtraSlot)->name,
            "extra");
}

// The first table holds a full triple but no Rare ExtraSlot. The second has that reward, so its
// entry with two pieces is the one thing left to refuse.
TEST_F(OffersTest, ATableIsRefusedWithoutTheFirstLuckyCatsRewardOrWithTooFewSymbols) {
  EXPECT_THROW(Table(Reward("a", 1)), AssetError);
  const std::string pair = R"({"variant": "Bingo", "name": "pair", "rate": 1, "rewardValue": 1, "rewardType": "Coin",
      "rewardRarity": "Common", "listPieceNeedConfig": [{"pieceType": "Coin"}, {"pieceType": "Coin"}]})";
  EXPECT_THROW(Table(pair + ", " + Reward("extra", 1, "ExtraSlot", "Rare")), AssetError);
}

TEST_F(OffersTest, EveryRewardOfTheShippedTableFillsThreeReelsAndAPairNeverBecomesATriple) {
  CatSlotMachine_RewardRangeConfig table = LoadSlotMachineRewards();
  for (int round = 0; round < 50; ++round) {
    for (const auto& reward : table.listReward) {
      const auto pieces = reward->TryGetRewardPieces();
      ASSERT_EQ(pieces.size(), kSlotMachineReels) << reward->name;
      // Counts the pieces equal to the first: a triple gives 3, a pair 2 or 1 depending on where
      // the odd piece stands. The size check above also keeps front() away from an empty list.
      const auto same = std::ranges::count(pieces, pieces.front().pieceType, &CatSlotMAchineRewardPieceSO::pieceType);
      EXPECT_EQ(same == 3, reward->rewardRarity != CatSlotMachineRewardRarity::Common) << reward->name;
    }
  }
}

TEST_F(OffersTest, APacksExpiryCountsFromItsLatestStartAndOnlyAStartedRunningPackIsActive) {
  IAP_Expire_Config config =
      ConfigReader::Parse(R"({"listIAPExprite": [{"packageData": "Merchant_Cat_Offer_1", "DurationInDay": 1,
                             "DurationInHour": 2, "DurationInMinute": 30}]})",
                          "test.json")
          .As<IAP_Expire_Config>();
  // The product id has to find the entry written as Merchant_Cat_Offer_1. One day is 86400
  // seconds, two hours 7200 and thirty minutes 1800, which makes 95400; an id without an entry
  // gets 0.
  EXPECT_DOUBLE_EQ(config.GetPackDuration("tobrelapp.merchantcatoffer1"), 95400);
  EXPECT_DOUBLE_EQ(config.GetPackDuration("tobrelapp.coin1"), 0);

  IAPExpireManager& expiry = *IAPExpireManager::Instance();
  expiry.iAP_Expire_Config = std::make_shared<const IAP_Expire_Config>(config);
  const std::string pack = "tobrelapp.merchantcatoffer1";
  EXPECT_EQ(expiry.GetTimeLeftPack(pack), seconds(0));
  EXPECT_FALSE(expiry.IsPackActived(pack));
  expiry.SetPackExpire(pack);
  Pass(10);
  EXPECT_EQ(expiry.GetTimeLeftPack(pack), seconds(95390));
  expiry.SetPackExpire(pack);
  EXPECT_EQ(expiry.GetTimeLeftPack(pack), seconds(95400));
  EXPECT_TRUE(expiry.IsPackActived(pack));
  // The end is stored, not the start: the clock began at 10:00:00 on 4 January, ten seconds
  // passed, and the second start added 26 hours and 30 minutes.
  EXPECT_EQ(PlayerPrefsHelper::GetString(IAPExpireManager::GetPackId(pack)), "2027-01-05 12:30:10");
  // A pack without an entry is never active, whatever is stored for it.
  expiry.SetPackExpire("tobrelapp.coin1");
  EXPECT_FALSE(expiry.IsPackActived("tobrelapp.coin1"));
}

TEST_F(OffersTest, AStoredExpiryIsReadOnceAndAnUnreadableOneCountsAsNeverStarted) {
  IAPExpireManager& expiry = *IAPExpireManager::Instance();
  // Both texts are stored before the manager is first asked about these packs. The first lies an
  // hour after the clock's start, hence 3600 seconds left; the second is no date at all.
  PlayerPrefsHelper::SetString(IAPExpireManager::GetPackId("tobrelapp.merchantcatoffer1"), "2027-01-04 11:00:00");
  PlayerPrefsHelper::SetString(IAPExpireManager::GetPackId("tobrelapp.merchantcatoffer2"), "soon");
  EXPECT_EQ(expiry.GetTimeLeftPack("tobrelapp.merchantcatoffer1"), seconds(3600));
  EXPECT_TRUE(expiry.IsPackActived("tobrelapp.merchantcatoffer1"));
  EXPECT_FALSE(expiry.IsPackActived("tobrelapp.merchantcatoffer2"));
  // Once its time is up, the pack is no longer active.
  Pass(3601);
  EXPECT_FALSE(expiry.IsPackActived("tobrelapp.merchantcatoffer1"));
}

TEST_F(OffersTest, TheFirstTimeOfferGreetsHomeOnceARunAndNeverAPlayerWithoutAdverts) {
  player->SetCurrentFakeLevel(5);
  OfferIAPManager& offers = *OfferIAPManager::Instance();
  offers.CheckShowFirstTimeOffer_Daily();
  Pass(1);
  EXPECT_TRUE(IsShowed(GUIName::GUI_FirstTimeOfferPopupHandler));
  EXPECT_TRUE(player->IsFirstTimeOfferShowed());
  // The popup has to be gone before the offer is asked for again, or the check below would still
  // see the first showing.
  GUIManagerBase::instance()->HideGUIQueue(GUIName::GUI_FirstTimeOfferPopupHandler);
  Pass(1);
  offers.CheckShowFirstTimeOffer_Daily();
  offers.CheckShowFirstTimeOffer_OneTime();
  Pass(1);
  EXPECT_FALSE(IsShowed(GUIName::GUI_FirstTimeOfferPopupHandler));
  EXPECT_TRUE(offers.IsCanShowIconFirstTimeOffer());
  player->AddPackagePurchared("tobrelapp.noads");
  EXPECT_FALSE(offers.IsCanShowIconFirstTimeOffer());
}

// Level 4 is refused and level 5 accepted, so 5 is the first level that counts. The refusal must
// not use up the one showing, since the same manager is asked again a moment later.
TEST_F(OffersTest, ALevelOffersThePackOnceAnInstallationAndOnlyPastItsLevel) {
  OfferIAPManager& offers = *OfferIAPManager::Instance();
  player->SetCurrentFakeLevel(4);
  offers.CheckShowFirstTimeOffer_OneTime();
  Pass(1);
  EXPECT_FALSE(IsShowed(GUIName::GUI_FirstTimeOfferPopupHandler));
  player->SetCurrentFakeLevel(5);
  offers.CheckShowFirstTimeOffer_OneTime();
  Pass(1);
  EXPECT_TRUE(IsShowed(GUIName::GUI_FirstTimeOfferPopupHandler));
  EXPECT_TRUE(player->IsFirstTimeOfferShowed());
}

TEST_F(OffersTest, TheRewardPopupShowsItsRewardsPanelAndOffersTheDoublingOnlyWhereItMay) {
  auto legendary = std::make_shared<CatSlotMachineRewardSO_Bingo>();
  legendary->rewardRarity = CatSlotMachineRewardRarity::Legendary;
  legendary->rewardType = CatSlotMachineSlotType::Jetpack;
  legendary->rewardValue = 3;
  legendary->isCanDouble = false;
  // Sums the multipliers passed to the callback: one plain claim leaves 1, while a doubled claim
  // or a second payment would leave 2.
  int paid = 0;
  GUIManagerBase::instance()->ShowGUI(
      GUIName::GUI_LuckyCatRewardPopupHandler,
      LuckyCatRewardPopup::Data{.CatSlotMachineRewardSO = legendary,
                                .ClaimRewardCallBack = {&world, [&paid](int multiplier) { paid += multiplier; }}});
  Pass(1);
  LuckyCatRewardPopup& popup = *world.FindFirst<LuckyCatRewardPopup>();
  EXPECT_TRUE(popup.JackPootTrans->ActiveSelf());
  EXPECT_FALSE(popup.CongratTrans->ActiveSelf());
  EXPECT_TRUE(popup.JetpackIconTrans->ActiveSelf());
  EXPECT_FALSE(popup.CoinIconTrans->ActiveSelf());
  EXPECT_FALSE(popup.X2RewardButtonTrans->ActiveSelf());
  EXPECT_EQ(popup.reardCountTxt->Text(), "x3");
  popup.OnClaimClicked();
  popup.OnClaimClicked();
  EXPECT_EQ(paid, 1);
}

// The amount reads only "x1"; the picture alone says which prize it is.
TEST_F(OffersTest, TheRewardPopupShowsThePictureOfItsPrizeAndOnlyItsAmount) {
  // Opens the popup for one prize, notes the active pictures and the amount, and claims only after
  // that, while the popup can still be read. No callback is given here, so the claim has to work
  // without one.
  const auto shown = [&](CatSlotMachineSlotType type, int value) {
    auto reward = std::make_shared<CatSlotMachineRewardSO_Bingo>();
    reward->rewardType = type;
    reward->rewardValue = value;
    GUIManagerBase::instance()->ShowGUI(GUIName::GUI_LuckyCatRewardPopupHandler,
                                        LuckyCatRewardPopup::Data{.CatSlotMachineRewardSO = reward});
    Pass(1);
    LuckyCatRewardPopup& popup = *world.FindFirst<LuckyCatRewardPopup>();
    std::vector<std::string> pictures;
    for (const auto& [name, picture] : {std::pair{"sort", popup.SortIconTrans},
                                        {"shuffle", popup.ShuffleIconTrans},
                                        {"jetpack", popup.JetpackIconTrans},
                                        {"coin", popup.CoinIconTrans},
                                        {"space", popup.PackingIconTrans}}) {
      if (picture->ActiveSelf()) pictures.push_back(name);
    }
    const std::string text = popup.reardCountTxt->Text();
    popup.OnClaimClicked();
    Pass(1);
    return std::pair{pictures, text};
  };
  using Shown = std::pair<std::vector<std::string>, std::string>;
  EXPECT_EQ(shown(CatSlotMachineSlotType::ExtraSlot, 1), (Shown{{"space"}, "x1"}));
  EXPECT_EQ(shown(CatSlotMachineSlotType::Coin, 150), (Shown{{"coin"}, "x150"}));
  EXPECT_EQ(shown(CatSlotMachineSlotType::Shuffle, 2), (Shown{{"shuffle"}, "x2"}));
  // CatInCar has none of the five pictures, so the list stays empty while the amount is still
  // written.
  EXPECT_EQ(shown(CatSlotMachineSlotType::CatInCar, 1), (Shown{{}, "x1"}));
}

TEST_F(OffersTest, TheMerchantSeriesMovesOnlyFromPlayAndSkipsNothingThatWasBought) {
  int closes = 0;
  // Index -1 is the cat met in play, which takes its pack from the player's series and may move
  // the series on; a real index opens that pack and leaves the series alone. Each call lets one
  // second pass.
  const auto show = [&](int index) {
    GUIManagerBase::instance()->ShowGUI(
        GUIName::GUI_MerchantCatOffer_PopupHandler,
        MerchantCatOffer_Popup::Data{.CloseAction = {&world, [&closes] { ++closes; }}, .ContentIndex = index});
    Pass(1);
    return world.FindFirst<MerchantCatOffer_Popup>();
  };
  MerchantCatOffer_Popup* popup = show(-1);
  EXPECT_FALSE(popup->CommeBackLater->ActiveSelf());
  EXPECT_EQ(player->CurrentMerchanContent(), 2);
  // Time has to run here, or an expiry wrongly started afresh by the next opening would look
  // almost the same as a kept one.
  Pass(30);
  popup->OnCloseClicked();
  Pass(1);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(IsShowed(GUIName::GUI_MerchantCatOffer_PopupHandler));

  // Opened again from its home icon, the pack keeps its expiry and the series stays where it is.
  const seconds left = IAPExpireManager::Instance()->GetTimeLeftPack("tobrelapp.merchantcatoffer1");
  popup = show(1);
  EXPECT_FALSE(popup->CommeBackLater->ActiveSelf());
  EXPECT_EQ(player->CurrentMerchanContent(), 2);
  EXPECT_EQ(IAPExpireManager::Instance()->GetTimeLeftPack("tobrelapp.merchantcatoffer1"), left - seconds(1));
  popup->OnCloseClicked();
  Pass(1);
  EXPECT_EQ(closes, 2);

  // A bought pack is not offered, and does not move the series.
  player->AddPackagePurchared("tobrelapp.merchantcatoffer2");
  popup = show(-1);
  EXPECT_TRUE(popup->CommeBackLater->ActiveSelf());
  EXPECT_EQ(player->CurrentMerchanContent(), 2);
  popup->OnCloseClicked();
  Pass(1);
  EXPECT_EQ(closes, 3);
}

}  // namespace
