/*
 * Pays card packs at level milestones, through a popup or without it. After a win the manager
 * finds the next milestone of each track and enters the packs just reached in the grant journal.
 * It then either shows a popup for each, grants them directly, or releases their entries. A popup
 * takes over its pack's entry, fills both progress bars, waits a moment, grants the pack and calls
 * back, which lets the manager go on. An entry number of 0 means that there is none, and whoever
 * uses an entry first sets its own copy to 0, so that it is not used twice.
 */
#include "game/cards/card_pack_by_level.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/prelude.h"
#include "framework/screens/gui_manager.h"
#include "framework/storage/config_reader.h"
#include "framework/utils/utils.h"
#include "game/config/game_config_manager.h"
#include "game/player/user_data_service.h"
#include "game/rewards/collect_reward_manager.h"
#include "game/rewards/grant_journal.h"
#include "game/rewards/reward_icon_config.h"

using namespace engine;

namespace {

constexpr float kBarSeconds = 0.25f;
// Counted from the end of the bars: with a bar to fill, the pack is granted about 0.25 + 0.28 =
// 0.53 seconds after the popup shows.
constexpr float kDelayBeforeGrant = 0.28f;

// The nearest milestone, given that the rows ascend. With rows at 5, 10 and 20, level 5 gives 5,
// level 6 gives 10, and level 21 gives nothing.
template <class Row>
std::optional<Row> FirstFrom(const std::vector<Row>& rows, int level) {
  const auto row = std::ranges::find_if(rows, [level](const Row& each) { return each.Level >= level; });
  return row == rows.end() ? std::nullopt : std::optional<Row>(*row);
}

// The level just passed; a damaged record may hold any displayed level.
int LevelPassed() { return Utils::SaturatingAdd(UserDataService::Instance()->CurrentFakeLevel(), -1); }

// The member pointer lets one check serve both kinds of row. As `last` starts at 0, the first
// milestone must be at least 1, and each later one must be higher than the one before: 5, 10, 10
// is refused at the third row.
template <class Row>
void CheckRows(const ConfigReader& in, const std::vector<Row>& rows, RewardType Row::*pack) {
  int last = 0;
  for (const Row& row : rows) {
    in.Check(IsCardPack(row.*pack), "the milestone of level {} pays {}, which is no card pack", row.Level,
             EnumName(row.*pack));
    in.Check(row.Level > last, "the milestone of level {} does not come after level {}", row.Level, last);
    last = row.Level;
  }
}

// The pack's cards are drawn and stored at once, in the same save that takes it out of the journal.
void GrantFromJournal(int entry, RewardType pack, Callback done) {
  GrantJournal::Instance()->Remove(entry);
  CollectRewardManager::Instance()->CollectReward(pack, 1, std::move(done));
}

}  // namespace

void CardNormalByLevel::Read(const ConfigReader& in) { READ_FIELDS(in, Level, CardNormalPack); }
void CardSpecialByLevel::Read(const ConfigReader& in) { READ_FIELDS(in, Level, CardSpecialPack); }

std::optional<CardNormalByLevel> CardNormalPackByLevelConfig::GetCardNormalByLevel(int level) const {
  return FirstFrom(cardNormalByLevels, level);
}

void CardNormalPackByLevelConfig::Read(const ConfigReader& in) {
  READ_FIELDS(in, cardNormalByLevels);
  CheckRows(in, cardNormalByLevels, &CardNormalByLevel::CardNormalPack);
}

std::optional<CardSpecialByLevel> CardSpecialPackByLevelConfig::GetCardSpecialByLevel(int level) const {
  return FirstFrom(cardSpecialByLevels, level);
}

void CardSpecialPackByLevelConfig::Read(const ConfigReader& in) {
  READ_FIELDS(in, cardSpecialByLevels);
  CheckRows(in, cardSpecialByLevels, &CardSpecialByLevel::CardSpecialPack);
}

// The popup's counters are set back before `UpdateNormal`, because a track with nothing to show
// counts as done at once, within this call.
bool OpenPackEndGameByLevel::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  if (!rewardIconConfig) rewardIconConfig = GameConfigManager::Instance()->RewardIconConfig;
  level = LevelPassed();
  done = 0;
  opening = false;
  CheckLevel();
  const bool shown = GUIBase::Show(parameter);
  UpdateNormal();
  return shown;
}

void OpenPackEndGameByLevel::OnDestroy() { GrantJournal::Instance()->Release(std::exchange(data.journalEntry, 0)); }

// A track past its last milestone is hidden, and `ShowTrack` then counts it as done without a bar.
void OpenPackEndGameByLevel::CheckLevel() {
  const GameConfigManager& config = *GameConfigManager::Instance();
  CardPackNormal->SetActive(config.CardNormalPackByLevelConfigs->GetCardNormalByLevel(level).has_value());
  CardPackSpecial->SetActive(config.CardSpecialPackByLevelConfigs->GetCardSpecialByLevel(level).has_value());
}

void OpenPackEndGameByLevel::UpdateNormal() {
  const auto& normal = data.cardNormalByLevel;
  const auto& special = data.cardSpecialByLevel;
  ShowTrack({CardPackNormal, SliderNormal, IconPackNormal, ReachLevelNormal, ReachCountNormal},
            normal ? std::optional(normal->Level) : std::nullopt, normal ? normal->CardNormalPack : RewardType::None);
  ShowTrack({CardPackSpecial, SliderSpecial, IconPackSpecial, ReachLevelSpecial, ReachCountSpecial},
            special ? std::optional(special->Level) : std::nullopt,
            special ? special->CardSpecialPack : RewardType::None);
}

// Moves the bar from the level before to the level just passed. With level 4 and goal 10 it starts
// at 0.3 and "3/10", runs to 0.4, and then the text turns to "4/10". `CheckRows` keeps the goal
// above 0, so the division holds.
void OpenPackEndGameByLevel::ShowTrack(const Track& track, std::optional<int> goal, RewardType pack) {
  if (!track.panel->ActiveSelf() || !goal) {
    CountDone();
    return;
  }
  track.reachLevel->SetText(fmt::format("Reach Level {0}", *goal));
  track.reachCount->SetText(fmt::format("{0}/{1}", level - 1, *goal));
  if (const RewardIconDefine* icon = rewardIconConfig->GetIconDefine(pack)) track.icon->SetSprite(icon->IconSprite);
  Image& fill = *track.slider;
  fill.SetFillAmount(float(level - 1) / float(*goal));
  Tween(fill)
      .Value([&fill] { return fill.FillAmount(); }, float(level) / float(*goal), kBarSeconds,
             [&fill](float amount) { fill.SetFillAmount(amount); })
      .Ease(Ease::Linear)
      .OnComplete([this, label = track.reachCount, goal = *goal] {
        label->SetText(fmt::format("{0}/{1}", level, goal));
        CountDone();
      });
}

// Each track reports once, whether it has a bar or not, so the pack opens only when the slower of
// the two is done.
void OpenPackEndGameByLevel::CountDone() {
  if (++done == 2) OpenCard();
}

void OpenPackEndGameByLevel::OpenCard() {
  Log("OpenCard");
  // Only the first call after a `Show` starts the grant.
  if (std::exchange(opening, true)) return;
  StartRoutine(DelayHIde());
}

Routine OpenPackEndGameByLevel::DelayHIde() {
  co_await Seconds(kDelayBeforeGrant);
  // A special popup pays the special row if it has one; every other case falls to the normal row.
  const RewardType pack = data.IsPackSpecial && data.cardSpecialByLevel ? data.cardSpecialByLevel->CardSpecialPack
                          : data.cardNormalByLevel                      ? data.cardNormalByLevel->CardNormalPack
                                                                        : RewardType::None;
  // The entry is given up here, so `OnDestroy` no longer has it to release once the pack is
  // granted.
  GrantFromJournal(std::exchange(data.journalEntry, 0), pack, data.CompleteCallBack);
  Hide();
}

// Takes both rows for the same level, with the flags that say when a track has no milestone left.
void CardPackByLevelManager::HoldRows(int level) {
  const GameConfigManager& config = *GameConfigManager::Instance();
  cardNormalByLevel = config.CardNormalPackByLevelConfigs->GetCardNormalByLevel(level);
  cardSpecialByLevel = config.CardSpecialPackByLevelConfigs->GetCardSpecialByLevel(level);
  isCardNormaByLevelOutContent = !cardNormalByLevel;
  isCardSpecialByLevelOutContent = !cardSpecialByLevel;
}

void CardPackByLevelManager::UpdateData() { HoldRows(LevelPassed()); }

// A held row may lie further ahead, so a pack is entered only if its milestone is exactly the
// level won. After level 10, a row at 10 is entered and a row at 15 leaves the entry at 0.
void CardPackByLevelManager::JournalPacksWon() {
  const int won = UserDataService::Instance()->CurrentFakeLevel() - 1;
  HoldRows(won);
  GrantJournal& journal = *GrantJournal::Instance();
  normalEntry =
      cardNormalByLevel && cardNormalByLevel->Level == won ? journal.Add(cardNormalByLevel->CardNormalPack, 1) : 0;
  specialEntry =
      cardSpecialByLevel && cardSpecialByLevel->Level == won ? journal.Add(cardSpecialByLevel->CardSpecialPack, 1) : 0;
}

void CardPackByLevelManager::ReleaseUnshownPacks() {
  GrantJournal& journal = *GrantJournal::Instance();
  journal.Release(std::exchange(normalEntry, 0));
  journal.Release(std::exchange(specialEntry, 0));
}

void CardPackByLevelManager::GrantPacksWon() {
  GrantJournal& journal = *GrantJournal::Instance();
  // The pack is read from the journal entry, not from the held rows, which another call may have
  // moved to a different level. Each turn searches the journal anew, since the grant before it
  // removed an entry.
  for (int* entry : {&normalEntry, &specialEntry}) {
    const int id = std::exchange(*entry, 0);
    const auto grant = std::ranges::find(journal.Entries(), id, &PendingGrant::Id);
    if (id != 0 && grant != journal.Entries().end()) GrantFromJournal(id, grant->RewardType, nullptr);
  }
}

Routine CardPackByLevelManager::CheckIsReachLevel() {
  const int won = LevelPassed();
  // The rows are taken for the level just won, so that a milestone right after another is paid too.
  HoldRows(won);
  if (isCardNormaByLevelOutContent && isCardSpecialByLevelOutContent) co_return;
  if (cardNormalByLevel && cardNormalByLevel->Level == won) {
    Routine popup = ShowPopup(/*isNormal=*/true);
    co_await popup;
  }
  // Checked only after the normal popup has finished, so when both tracks reach a milestone at one
  // level, the popups come one after the other.
  if (cardSpecialByLevel && cardSpecialByLevel->Level == won) {
    Routine popup = ShowPopup(/*isNormal=*/false);
    co_await popup;
  }
}

Routine CardPackByLevelManager::ShowPopup(bool isNormal) {
  // Cleared before the popup opens, or the wait below would end at once on the answer of the popup
  // before.
  packGranted = false;
  uiData.cardNormalByLevel = cardNormalByLevel;
  uiData.cardSpecialByLevel = cardSpecialByLevel;
  uiData.IsPackNormal = isNormal;
  uiData.IsPackSpecial = !isNormal;
  uiData.CompleteCallBack = {this, [this] { packGranted = true; }};
  // The entry passes to the popup. With 0 left here, `GrantPacksWon` can't grant the same pack
  // again.
  uiData.journalEntry = std::exchange(isNormal ? normalEntry : specialEntry, 0);
  GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_OpenPackEndGameByLevelHandler, uiData);
  co_await Until([this] { return packGranted; });
}
