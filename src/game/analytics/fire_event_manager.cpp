/*
 * Turns moments of play, such as level results, boosters, coins and purchases, into named
 * analytics events. The methods build a name, often with the current level in it, and hand it to
 * the backend module; some send an install-day twin first. The user data service supplies the
 * level, the days played and the flags that let certain firsts be reported once. A purchase also
 * goes to the attribution module, and the last three methods set user properties instead of
 * sending events.
 */
#include "game/analytics/fire_event_manager.h"

#include "engine/ports/store.h"
#include "framework/prelude.h"
#include "framework/services/analytic_service.h"
#include "framework/utils/enum_names.h"
#include "framework/utils/text.h"
#include "game/flow/app_version.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"

using namespace engine;

namespace {

// Every event passes through here except the attribution one in BuyPack.
void Backend(const std::string& name, const std::optional<AnalyticParams>& params = std::nullopt) {
  AnalyticService::LogEvent(name, params, ANALYTIC_MODULE::BACKEND);
}

bool IsInstallDay() { return UserDataService::Instance()->DayUserPlayed() == 0; }

// The install-day twin first, on that day only, then the plain event.
void WithInstallDay(const std::string& name) {
  // On the install day a start of level 4 sends "level_4_start_d0" and then "level_4_start"; on
  // later days only the second.
  if (IsInstallDay()) Backend(name + "_d0");
  Backend(name);
}

// fmt::runtime is needed because the format arrives as a variable. It is therefore checked only
// when it runs, and a malformed one throws.
std::string LevelName(const char* format) { return fmt::format(fmt::runtime(format), FireEventManager::Level()); }

AnalyticParams LevelAndTime(float totalTime) {
  // The level travels as a number but the time as text with one decimal: 12.34 seconds become
  // "12.3".
  return {{"level", std::int64_t(FireEventManager::Level())}, {"time", fmt::format("{:.1f}", totalTime)}};
}

std::string BoosterName(ItemID booster) {
  switch (booster) {
    case ItemID::JETPACK:
      return "jetpack";
    case ItemID::SORT:
      return "sort";
    case ItemID::SHUFFLE:
      return "shuffle";
    // Only the three boosters above have a name; another item leaves that part of the event name
    // empty.
    default:
      return "";
  }
}

AnalyticParams Coins(int amount, const std::string& placement) {
  return {{"currency", "coint"}, {"volume", std::int64_t(amount)}, {"position", placement}};
}

}  // namespace

// Read anew for each event, so an event carries the level as it stands at the moment of the call.
int FireEventManager::Level() { return UserDataService::Instance()->CurrentFakeLevel(); }

void FireEventManager::LoadingCompleted() { WithInstallDay("loading_success"); }

void FireEventManager::LevelStart() {
  // Sent in two shapes: one event per level with the number in its name, and one shared event with
  // the level as a parameter. Wins and losses do the same.
  WithInstallDay(LevelName("level_{}_start"));
  Backend("level_start", AnalyticParams{{"level", std::int64_t(Level())}});
}

void FireEventManager::Replay() { WithInstallDay(LevelName("use_replay_level_{}")); }

void FireEventManager::LevelFail(float totalTime) {
  WithInstallDay(LevelName("level_{}_fail"));
  Backend("level_lose", LevelAndTime(totalTime));
}

void FireEventManager::LevelWin(float totalTime) {
  WithInstallDay(LevelName("level_{}_win"));
  Backend("level_win", LevelAndTime(totalTime));
}

void FireEventManager::FirstWinRate() {
  // At least 1, so a count of zero cannot divide by zero. A level won on the fourth play reports
  // 0.25.
  const int plays = std::max(UserDataService::Instance()->CountPlayCurentLevel(), 1);
  Backend("first_winrate", AnalyticParams{{"level", std::int64_t(Level())}, {"first_winrate", 1.0 / plays}});
}

void FireEventManager::LevelPass85Percent() { Backend(LevelName("level_{}_pass_85")); }

void FireEventManager::UseBooster(ItemID booster, HowUseBooster how) {
  if (how == HowUseBooster::none) {
    Backend(fmt::format("use_{}_Level_{}", BoosterName(booster), Level()));
  } else {
    // Sort paid with coins on level 7 gives "use_sort_coin_Level_7". Any way other than none and
    // coin is reported as ads.
    Backend(
        fmt::format("use_{}_{}_Level_{}", BoosterName(booster), how == HowUseBooster::coin ? "coin" : "ads", Level()));
  }
}

void FireEventManager::Revive(bool useByAds) {
  // On level 7 this gives "use_revive_ads_level_7" with an ad and "use_revive_7" without.
  const std::string part = useByAds ? fmt::format("ads_level_{}", Level()) : std::to_string(Level());
  Backend("use_revive_" + part);
}

void FireEventManager::ReviveFree() { Backend(LevelName("use_revive_free_{}")); }

// The level comes from the caller here, not from Level().
void FireEventManager::DoubleRewardEndGame(int level, int multyple) {
  Backend(fmt::format("x{}_coin_endgame_level_{}", multyple, level));
}

void FireEventManager::UseSpaceCoin() { Backend(LevelName("use_space_coin_level_{}")); }
void FireEventManager::UseSpaceAds() { Backend(LevelName("use_space_ads_level_{}")); }
void FireEventManager::UseSpaceReplay() { Backend(LevelName("use_replay_space_level_{}")); }

void FireEventManager::Rewarded_Video_Show(const std::string& placement) {
  Backend("show_ad", AnalyticParams{{"location", placement}, {"type", "rewarded_video"}});
}

void FireEventManager::Intertitial_Show(const std::string& placement) {
  Backend("show_ad", AnalyticParams{{"location", placement}, {"type", "intertitial"}});
}

void FireEventManager::SlotMachineSpinAgain() { Backend(LevelName("spin_again_ads_level_{}")); }
void FireEventManager::LuckyCatDoubleReward() { Backend(LevelName("lucky_cat_ads_level_{}")); }
void FireEventManager::MuscleCatDoubleReward() { Backend(LevelName("muscle_cat_ads_level_{}")); }
void FireEventManager::MeetLuckyCat() { Backend(LevelName("lucky_cat_level_{}")); }
void FireEventManager::MeetMuscleCat() { Backend(LevelName("muscle_cat_level_{}")); }
void FireEventManager::MeetMerchantCat() { Backend(LevelName("merchant_cat_level_{}")); }

void FireEventManager::SpendCoin(int amount, const std::string& placement) {
  Backend("spend", Coins(amount, placement));
}
void FireEventManager::EarnCoin(int amount, const std::string& placement) { Backend("earn", Coins(amount, placement)); }

void FireEventManager::SpinLuckyWheelFree(int giftLevel) {
  Backend(fmt::format("spin_lkw_free_giftlevel_{}", giftLevel));
}
void FireEventManager::SpinFreeFirstTime() { Backend(LevelName("spin_lkw_free_first_level{}")); }
void FireEventManager::SpinLuckyWheelAds() { Backend(LevelName("spin_lkw_ads_level_{}")); }

void FireEventManager::ClaimBattlePassNormal(int giffLevel) {
  Backend(fmt::format("claim_normal_bp_gifflevel_{}", giffLevel));
}
void FireEventManager::ClaimBattlePassVip(int giffLevel) {
  Backend(fmt::format("claim_vip_bp_gifflevel_{}", giffLevel));
}
void FireEventManager::ClaimChurReward(int giffLevel) { Backend(fmt::format("claim_church_gifflevel_{}", giffLevel)); }

void FireEventManager::Unpack(CardPackTier packTier) {
  UserDataService& player = *UserDataService::Instance();
  // The flag reads true once the first unpacking has been reported, so a false value marks the
  // first. That one sends two events, the special one before the plain one.
  if (!player.IsFirstUnpack()) {
    player.SetIsFirstUnpack(true);
    Backend(LevelName("first_unpack_level_{}"));
  }
  Backend(fmt::format("unpack_{}_level_{}", EnumName(packTier), Level()));
}

void FireEventManager::UnlockCard(const std::string& cardId) { Backend("unlocked_card_" + cardId); }
// Keeps no flag, so each call sends the event and the caller decides which duplicate is the first.
void FireEventManager::FirstDuplicateCard() { Backend(LevelName("first_dup_{}")); }

void FireEventManager::CardUpgrade(const std::string& cardId) {
  UserDataService& player = *UserDataService::Instance();
  if (!player.IsFirstUpdateCard()) {
    player.SetIsFirstUpdateCard(true);
    Backend("first_cu_" + cardId);
  }
  Backend("cupgrade_" + cardId);
}

void FireEventManager::FirstCardFullStar(const std::string& cardId) {
  UserDataService& player = *UserDataService::Instance();
  // One flag serves all cards: after the first card with full stars, no other card sends these
  // events.
  if (player.IsFirstCardFullStart()) return;
  player.SetIsFirstCardFullStart(true);
  Backend("first_cfullstar_" + cardId);
  Backend(LevelName("first_cfullstar_level_{}"));
}

void FireEventManager::FirstFullCardConcept(CardConcept album) {
  UserDataService& player = *UserDataService::Instance();
  // Likewise one flag for all albums, so only the first full one is reported.
  if (player.IsFirstFullCardConcept()) return;
  player.SetIsFirstFullCardConcept(true);
  Backend(fmt::format("first_full_cp_{}_level_{}", EnumName(album), Level()));
}

// Works on the text digit by digit, so no binary rounding creeps into the amount: "4.99" gives
// "3.493" and "10" gives "7.0".
std::string FireEventManager::SeventyPercent(const std::string& price) {
  // The digits times 7, with one more decimal place, as decimal arithmetic writes it.
  std::string digits;
  int scale = 0;
  bool seenPoint = false;
  bool negative = false;
  for (char c : price) {
    // One minus is accepted, and only before the first digit.
    if (c == '-' && digits.empty() && !negative) {
      negative = true;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else if (c >= '0' && c <= '9') {
      digits += c;
      if (seenPoint) ++scale;
    } else {
      // Any other character, such as a currency sign, a comma or a second point, makes the whole
      // result "0".
      return "0";
    }
  }
  if (digits.empty()) return "0";
  std::string product;
  int carry = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    // At most 9 * 7 + 6 = 69, so the carry never exceeds 6 and fits the single digit put in front
    // after the loop.
    const int value = (*it - '0') * 7 + carry;
    product.insert(product.begin(), char('0' + value % 10));
    carry = value / 10;
  }
  if (carry) product.insert(product.begin(), char('0' + carry));
  // The extra place divides by ten. Zeros are then added until a digit stands before the point,
  // and surplus ones removed: "0.05" gives 035, padded to 0035, which reads "0.035".
  ++scale;
  while (int(product.size()) <= scale) product.insert(product.begin(), '0');
  while (product.size() > std::size_t(scale) + 1 && product.front() == '0') product.erase(product.begin());
  std::string text = product.substr(0, product.size() - scale) + "." + product.substr(product.size() - scale);
  // A zero drops its minus, so "-0.00" gives "0.000".
  const bool zero = text.find_first_not_of("0.") == std::string::npos;
  return (negative && !zero ? "-" : "") + text;
}

void FireEventManager::BuyPack(const std::string& packID, const engine::ProductMetadata* productMetadata) {
  // Keeps what follows the last dot, "a.b.coins" becoming "coins"; an id without a dot stays
  // whole.
  const std::string id = packID.substr(packID.rfind('.') == std::string::npos ? 0 : packID.rfind('.') + 1);
  const std::string currency = productMetadata ? productMetadata->isoCurrencyCode : "";
  // Without metadata the currency is empty and the price "0", which SeventyPercent turns into
  // "0.0". The events are still sent.
  const std::string price = productMetadata ? productMetadata->localizedPrice : "0";
  // Validity is asked first, so a purchase can be reported while no game service exists.
  if (GameService::IsInstanceValid() && GameService::Instance()->IsDebug) {
    Log("--> BuyPack : {}: \n productMetadata\n isoCurrencyCode: {}\n localizedPrice: {}", id, currency, price);
  }
  WithInstallDay("buy_pack_" + id);
  Backend("in_app_purchase", AnalyticParams{{"product_id", id}, {"position", "shop_screen"}});
  // Carries 70 percent of the price as revenue, in the currency of the metadata.
  AnalyticService::LogEvent("af_purchase",
                            AnalyticParams{{"af_content_id", id},
                                           {"af_currency", currency},
                                           {"af_revenue", SeventyPercent(price)},
                                           {"af_quantity", "1"}},
                            ANALYTIC_MODULE::ATTRIBUTION);
}

void FireEventManager::RemoveAdsDX() {
  // The number is the days played so far, so on the install day the name is "remove_ad_d0".
  Backend(fmt::format("remove_ad_d{}", UserDataService::Instance()->DayUserPlayed()));
}

// User properties are passed as text, hence the conversion of the number.
void FireEventManager::LevelReach() { AnalyticService::SetUserProperty("level_reach", std::to_string(Level())); }

void FireEventManager::DayPlaying() {
  AnalyticService::SetUserProperty("days_playing", std::to_string(UserDataService::Instance()->DayUserPlayed()));
}

void FireEventManager::InstallVersion() { AnalyticService::SetUserProperty("install_version", AppVersion()); }
