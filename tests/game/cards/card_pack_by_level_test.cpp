/*
 * Plays wins against chosen milestone tracks and checks which card packs the level check pays, in
 * what order and with what popup. Tracks swaps in the configs; Win then sets the level and runs
 * the check on a Checker component, while its frame loop watches the screens, presses through them
 * and records a Grant for each pack shown. The popups it meets are kept for the tests that read
 * their labels. The last two tests look at the milestones as loaded and at rows parsed from text.
 */
#include "game/cards/card_pack_by_level.h"

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/ports/files.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/screens/gui_manager.h"
#include "framework/storage/config_reader.h"
#include "game/cards/card_views.h"
#include "game/config/game_config_manager.h"
#include "game/player/user_data_service.h"

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

GUIManagerBase& Screens() { return *GUIManagerBase::Instance(); }

// Runs the milestone check to its end, as the level run does after a win.
class Checker : public Component {
 public:
  Routine Check() {
    // Cleared before the first wait, since Win keeps running frames only while done is false.
    done = false;
    Routine check = CardPackByLevelManager::Instance()->CheckIsReachLevel();
    co_await check;
    done = true;
  }
  bool done = true;
};

struct Grant {
  bool normal;
  CardPackTier tier;
  bool operator==(const Grant&) const = default;
};

class CardPackByLevelTest : public testing::Test {
 protected:
  CardPackByLevelTest() {
    driver.Wait(4);
    Screens().CloseAll();
    driver.Wait(1);
    checker = &driver.GetWorld().Create("Checker").Add<Checker>();
  }

  // Replaces both tracks whole, so none of the game's own milestones remain; a test that wants
  // those must not call this.
  void Tracks(std::vector<CardNormalByLevel> normal, std::vector<CardSpecialByLevel> special) {
    GameConfigManager& config = *GameConfigManager::Instance();
    config.CardNormalPackByLevelConfigs =
        std::make_shared<CardNormalPackByLevelConfig>(CardNormalPackByLevelConfig{std::move(normal)});
    config.CardSpecialPackByLevelConfigs =
        std::make_shared<CardSpecialPackByLevelConfig>(CardSpecialPackByLevelConfig{std::move(special)});
  }

  // Wins `level`: what each popup granted, taking each pack's new cards as a player would.
  std::vector<Grant> Win(int level) {
    // The check runs once the win has moved the player on, so Win(5) sets level 6 and milestone 5
    // counts as reached.
    UserDataService::Instance()->SetCurrentFakeLevel(level + 1);
    checker->StartRoutine(checker->Check());
    std::vector<Grant> grants;
    bool popupShown = false;
    bool packShown = false;
    bool normal = false;
    // Gives up after 3600 frames, so a check that never ends fails below instead of hanging the
    // run.
    for (int frame = 0; frame < 60 * 60 && !checker->done; ++frame) {
      driver.Frame();
      const bool popup = Screens().IsShowed(GUIName::GUI_OpenPackEndGameByLevelHandler);
      // Only the change from hidden to shown counts, so a popup that stays up for many frames is
      // noted once. It is looked at before the pack, because the popup alone tells which track the
      // pack belongs to.
      if (popup && !popupShown) {
        auto& shown = *Screens().GetGUI<OpenPackEndGameByLevel>(GUIName::GUI_OpenPackEndGameByLevelHandler);
        normal = shown.data.IsPackNormal;
        popups.push_back(&shown);
      }
      popupShown = popup;
      const bool pack = Screens().IsShowed(GUIName::GUI_CardCollectionUnpackScreenHandler);
      if (pack && !packShown) {
        grants.push_back(
            {normal, Screens()
                         .GetGUI<CardCollectionUnpackScreen>(GUIName::GUI_CardCollectionUnpackScreenHandler)
                         ->data.cardPackTier});
      }
      packShown = pack;
      // New cards keep the pack open until a tap, and a duplicate can bring up the tutorial; left
      // alone, either could hold up the check.
      for (const char* tap : {"CardCollectionUnpackScreen.OnTap", "TutorialDuplicateCard_Popup.OnCloseClicked"}) {
        if (driver.CanPress(tap)) driver.Press(tap);
      }
    }
    EXPECT_TRUE(checker->done) << "the check after level " << level << " never ended";
    return grants;
  }

  Driver driver;
  Checker* checker = nullptr;
  std::vector<OpenPackEndGameByLevel*> popups;
};

TEST_F(CardPackByLevelTest, EachTrackPaysAtItsMilestonesOnlyNormalFirst) {
  Tracks({{5, RewardType::Card_Tier_1}, {10, RewardType::Card_Tier_2}, {20, RewardType::Card_Tier_1}},
         {{20, RewardType::Card_Tier_4}});
  EXPECT_THAT(Win(5), ElementsAre(Grant{true, CardPackTier::Tier1}));
  for (int level = 6; level <= 9; ++level) EXPECT_THAT(Win(level), IsEmpty()) << level;
  EXPECT_THAT(Win(10), ElementsAre(Grant{true, CardPackTier::Tier2}));
  // Level 20 is a milestone of both tracks, so a single check pays two packs.
  EXPECT_THAT(Win(20), ElementsAre(Grant{true, CardPackTier::Tier1}, Grant{false, CardPackTier::Tier4}));
}

TEST_F(CardPackByLevelTest, AMilestoneRightAfterAnotherPaysToo) {
  Tracks({{5, RewardType::Card_Tier_1}, {6, RewardType::Card_Tier_3}}, {});
  EXPECT_THAT(Win(5), ElementsAre(Grant{true, CardPackTier::Tier1}));
  EXPECT_THAT(Win(6), ElementsAre(Grant{true, CardPackTier::Tier3}));
}

TEST_F(CardPackByLevelTest, ThePopupFillsTheBarOfTheLevelJustWon) {
  Tracks({{5, RewardType::Card_Tier_1}}, {{8, RewardType::Card_Tier_2}});
  ASSERT_EQ(Win(5).size(), 1u);
  ASSERT_EQ(popups.size(), 1u);
  const OpenPackEndGameByLevel& popup = *popups[0];
  EXPECT_EQ(popup.ReachLevelNormal->Text(), "Reach Level 5");
  EXPECT_EQ(popup.ReachCountNormal->Text(), "5/5");
  EXPECT_FLOAT_EQ(popup.SliderNormal->FillAmount(), 1);
  // The special track has paid nothing yet: its label names the milestone ahead and counts the way
  // there, 5 of 8.
  EXPECT_EQ(popup.ReachLevelSpecial->Text(), "Reach Level 8");
  EXPECT_EQ(popup.ReachCountSpecial->Text(), "5/8");
}

TEST_F(CardPackByLevelTest, EmptyTracksEndTheCheckAtOnce) {
  Tracks({}, {});
  EXPECT_THAT(Win(5), IsEmpty());
  EXPECT_TRUE(CardPackByLevelManager::Instance()->IsCardNormaByLevelOutContent());
  EXPECT_THAT(popups, IsEmpty());
}

TEST_F(CardPackByLevelTest, TheGameTracksRunThroughLevelOneHundredFromTheStart) {
  const GameConfigManager& config = *GameConfigManager::Instance();
  const auto normal = config.CardNormalPackByLevelConfigs->GetCardNormalByLevel(1);
  ASSERT_TRUE(normal);
  // Asked at level 1, the lookup may answer with a milestone still ahead, but no further off than
  // level 5.
  EXPECT_LE(normal->Level, 5);
  EXPECT_EQ(config.CardNormalPackByLevelConfigs->cardNormalByLevels.back().Level, 100);
  EXPECT_EQ(config.CardSpecialPackByLevelConfigs->cardSpecialByLevels.back().Level, 100);
}

TEST(CardPackByLevelConfigTest, AMilestoneThatPaysNoPackIsRefusedByItsLevel) {
  const auto read = [](std::string_view rows) {
    // The rows go in as an argument, so fmt leaves their single braces alone; only the pattern's
    // own braces are doubled.
    return ConfigReader::Parse(fmt::format(R"({{"cardNormalByLevels": [{}]}})", rows), "packs.json")
        .As<CardNormalPackByLevelConfig>();
  };
  EXPECT_NO_THROW(read(R"({"Level": 3, "CardNormalPack": "Card_Tier_2"})"));
  try {
    // The first row is the one accepted above, so the error has to come from the second and name
    // its level.
    read(R"({"Level": 3, "CardNormalPack": "Card_Tier_2"}, {"Level": 7, "CardNormalPack": "Coin"})");
    ADD_FAILURE();
  } catch (const engine::AssetError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("level 7"));
  }
}

}  // namespace
