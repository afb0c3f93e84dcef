// Card packs for passing levels: a normal and a special track of milestones, each a level and the pack it pays.
#pragma once

#include <optional>
#include <vector>

#include "framework/screens/gui_handler.h"
#include "framework/singleton.h"
#include "game/constants/reward.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
struct RewardIconConfig;

struct CardNormalByLevel {
  int Level = 0;
  RewardType CardNormalPack = RewardType::Card_Tier_1;

  void Read(const GFramework::ConfigReader& in);
};

struct CardSpecialByLevel {
  int Level = 0;
  RewardType CardSpecialPack = RewardType::Card_Tier_1;

  void Read(const GFramework::ConfigReader& in);
};

// Rows by ascending level; a row whose reward is not a card pack is refused.
struct CardNormalPackByLevelConfig {
  std::vector<CardNormalByLevel> cardNormalByLevels;

  // The first row at or after the level.
  std::optional<CardNormalByLevel> GetCardNormalByLevel(int level) const;

  void Read(const GFramework::ConfigReader& in);
};

struct CardSpecialPackByLevelConfig {
  std::vector<CardSpecialByLevel> cardSpecialByLevels;

  std::optional<CardSpecialByLevel> GetCardSpecialByLevel(int level) const;

  void Read(const GFramework::ConfigReader& in);
};

class OpenPackEndGameByLevel : public GUIBase {
 public:
  struct Data {
    std::optional<CardNormalByLevel> cardNormalByLevel;
    std::optional<CardSpecialByLevel> cardSpecialByLevel;
    bool IsPackSpecial = false;
    bool IsPackNormal = false;
    engine::Callback CompleteCallBack;
    // The pack's entry in the journal of grants not yet paid.
    int journalEntry = 0;
  };

  bool Show(const GUIParameter& parameter) override;
  // Gone before its pack was drawn: the next visit home pays it.
  void OnDestroy() override;

  engine::Ref<engine::Object> CardPackNormal;
  engine::Ref<engine::Object> CardPackSpecial;
  engine::Ref<engine::Image> SliderNormal;
  engine::Ref<engine::Image> SliderSpecial;
  engine::Ref<engine::Image> IconPackNormal;
  engine::Ref<engine::Image> IconPackSpecial;
  engine::Ref<engine::Label> ReachLevelNormal;
  engine::Ref<engine::Label> ReachCountNormal;
  engine::Ref<engine::Label> ReachLevelSpecial;
  engine::Ref<engine::Label> ReachCountSpecial;
  std::shared_ptr<const ::RewardIconConfig> rewardIconConfig;
  Data data;

 private:
  struct Track {
    engine::Ref<engine::Object> panel;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> reachLevel;
    engine::Ref<engine::Label> reachCount;
  };

  void CheckLevel();
  void UpdateNormal();
  void ShowTrack(const Track& track, std::optional<int> level, RewardType pack);
  void CountDone();
  void OpenCard();
  engine::Routine DelayHIde();

  int level = 0;
  int done = 0;
  bool opening = false;
};

using OpenPackEndGameByLevelHandler = GUIHandler<OpenPackEndGameByLevel>;

class CardPackByLevelManager : public SingletonMono<CardPackByLevelManager> {
 public:
  void Intit() { UpdateData(); }
  void UpdateData();
  // After a win has moved the level on, before it is saved: the packs of the milestones it reached go into the
  // journal of grants not yet paid, so that the save of the win holds them.
  void JournalPacksWon();
  // At home: the packs of a won level that was left before their popup are paid there.
  void ReleaseUnshownPacks();
  // The level is left before the popups of its milestones: their packs are granted without them, and the packs'
  // own screens open after the change of scene.
  void GrantPacksWon();
  // After a win has moved the level on: shows the popup of each track whose milestone was the level just won,
  // normal first, and ends once every pack is granted.
  engine::Routine CheckIsReachLevel();

  bool IsCardNormaByLevelOutContent() const { return isCardNormaByLevelOutContent; }
  bool IsCardSpecialByLevelOutContent() const { return isCardSpecialByLevelOutContent; }
  const std::optional<::CardNormalByLevel>& CardNormalByLevel() const { return cardNormalByLevel; }
  const std::optional<::CardSpecialByLevel>& CardSpecialByLevel() const { return cardSpecialByLevel; }

 private:
  void HoldRows(int level);
  engine::Routine ShowPopup(bool isNormal);

  std::optional<::CardNormalByLevel> cardNormalByLevel;
  std::optional<::CardSpecialByLevel> cardSpecialByLevel;
  bool isCardNormaByLevelOutContent = false;
  bool isCardSpecialByLevelOutContent = false;
  OpenPackEndGameByLevel::Data uiData;
  bool packGranted = false;
  int normalEntry = 0;
  int specialEntry = 0;
};
