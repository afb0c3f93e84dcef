/*
 * Loads the reward calendar and moves the player along it by at most one day for each local
 * calendar day. The date last counted lives in the player prefs, while the day number and the
 * claims live in the user data; counting a day writes both. A gap of several days still advances
 * the calendar by one, and passing the last day starts a new round.
 */
#include "game/rewards/daily/daily_login_manager.h"

#include "framework/storage/config_reader.h"
#include "framework/storage/player_pref_keys.h"
#include "framework/storage/player_prefs_helper.h"
#include "framework/utils/dates.h"
#include "game/player/user_data_service.h"

using namespace engine;

DailyRewardData::Builder& DailyRewardData::Builder::WithOrder(int order) {
  data._order = order;
  data.name = std::to_string(order);
  return *this;
}

DailyRewardData::Builder& DailyRewardData::Builder::WithNormalReward(RewardType type, int amount) {
  data._normalReward = {type, amount};
  return *this;
}

DailyRewardData::Builder& DailyRewardData::Builder::WithVipReward(RewardType type, int amount) {
  data._vipReward = {type, amount};
  return *this;
}

void DailyRewardData::Read(const ConfigReader& in) {
  READ_FIELDS(in, _order, _normalReward, _vipReward);
  // Derived as in the builder, so that both ways of making a day give it the same name.
  name = std::to_string(_order);
}

// The first day with that order wins, and an unknown order falls back to the final reward. The
// reference points into listRewardData, so it must not be kept across a TryParseConfig that
// replaces the list.
const DailyRewardData& DailyRewardDataConfig::GetDailyRewardDataByOrder(int order) const {
  for (const DailyRewardData& day : listRewardData) {
    if (day.Order() == order) return day;
  }
  Log("---> can not find reward with order [{0}]", order);
  return GetFinalReward();
}

void DailyRewardDataConfig::TryParseConfig(const std::vector<DailyrewardDataParse>& rows) {
  std::vector<DailyRewardData> parsed;
  for (const DailyrewardDataParse& row : rows) {
    parsed.push_back(DailyRewardData::Builder()
                         .WithOrder(row.Order)
                         .WithNormalReward(row.NormalRewardType, row.NormalRewardValue)
                         .WithVipReward(row.VipRewardType, row.VipRewardValue)
                         .Build());
  }
  // An empty sheet would leave no day to show.
  if (!parsed.empty()) listRewardData = std::move(parsed);
}

void DailyRewardDataConfig::Read(const ConfigReader& in) {
  READ_FIELDS(in, listRewardData);
  READ_OPTIONAL(in, DailyrewardConfig_GoogleSheetLink);
  in.Check(!listRewardData.empty(), "the calendar needs at least one day");
  // Every day of the cycle is looked for, because a gap would later be hidden by the fallback in
  // GetDailyRewardDataByOrder.
  for (int day = 1; day <= DailyLoginManager::kDaysInCycle; ++day) {
    const bool found = std::ranges::any_of(listRewardData, [day](const auto& row) { return row.Order() == day; });
    in.Check(found, "day {} has no reward", day);
  }
}

void DailyLoginManager::CheckDailyReward() {
  UserDataService& player = *UserDataService::Instance();
  // Days change at local midnight: openings at 23:50 and 00:10 count as two days.
  const DateTime today = Utils::StartOfDay(Utils::LocalNow());
  currentDay = player.TotaldayLogin();
  // A date that does not read counts as none.
  const std::optional<DateTime> saved =
      Utils::ParseDateTime(PlayerPrefsHelper::GetString(PlayerPrefKeys::LastdayLoginForReward));
  if (!saved) {
    Log("---> DailyLoginManager First time open,");
    currentDay = DefaultDayLogin;
  } else {
    // A date ahead of today was counted with the clock set ahead; it stands for today, so that tomorrow counts again.
    if (*saved > today) StoreLastDay(today);
    lastRewardedDate = std::min(*saved, today);
    // Already counted today, so neither the day nor isHaveReward is touched.
    if (today - *lastRewardedDate < std::chrono::days(1)) return;
    // The stored day may come from an older or damaged record.
    currentDay = std::clamp(currentDay, DefaultDayLogin, kDaysInCycle) + 1;
    if (currentDay > kDaysInCycle) {
      currentDay = DefaultDayLogin;
      // Claims are looked up by day number alone, so a new round needs them reset before its days
      // come up again.
      player.ResetDailyReward();
    }
  }
  SaveProgress(today);
  isHaveReward = true;
  Log("---> DailyLoginManager ShowReward,");
}

// Looks at every day up to the stored one, not just the latest: on day 3 an unclaimed day 2 is
// enough. VIP rewards count only while the player is entitled to them. It reads the stored day, so
// it does not need CheckDailyReward to have set currentDay.
bool DailyLoginManager::HasRewardToClaim() {
  const UserDataService& player = *UserDataService::Instance();
  const int today = std::clamp(player.TotaldayLogin(), DefaultDayLogin, kDaysInCycle);
  for (int day = DefaultDayLogin; day <= today; ++day) {
    if (!player.IsDailyClaimNormalReward(day)) return true;
    if (player.IsDailyRewardByVip() && !player.IsDailyCalimVipReward(day)) return true;
  }
  return false;
}

// Expects currentDay to hold the new day already. The forced save also covers a reset of the round
// made just before.
void DailyLoginManager::SaveProgress(DateTime today) {
  const std::string date = Utils::FormatDateTime(today);
  Log("---> DailyLoginManager SaveProgress, save date: {0}, total day: {1} ", date, currentDay);
  StoreLastDay(today);
  UserDataService& player = *UserDataService::Instance();
  player.UpdateDailyRewardLoginTotalDay(currentDay);
  player.Save(/*force=*/true);
}

// Kept apart from SaveProgress so that a date ahead of today can be pulled back without counting a
// day.
void DailyLoginManager::StoreLastDay(DateTime today) {
  PlayerPrefsHelper::SetString(PlayerPrefKeys::LastdayLoginForReward, Utils::FormatDateTime(today));
  PlayerPrefsHelper::Save();
}
