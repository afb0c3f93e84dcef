// The keys of the flags, switches and dates that are kept outside the player's record.
#pragma once

namespace PlayerPrefKeys {
// Values are found by the text, not by the constant's name. Changing a text, even its spelling,
// leaves what was stored under the old one unfound, while renaming only the constant does not.
inline constexpr const char* UnlockShuffleBooster = "UnlockShuffleBooster";
inline constexpr const char* UnlockJetPackBooster = "UnlockJetPackBooster";
inline constexpr const char* UnlockSortBooster = "UnlockSortBooster";
inline constexpr const char* EnableMusic = "EnableMusic";
inline constexpr const char* EnableSoundFx = "EnableSoundFx";
inline constexpr const char* EnableHaptic = "EnableHaptic";
// This and RewardTrailEventStart are separate keys, however alike they look, so neither can stand
// in for the other.
inline constexpr const char* DayStartWardTrailEvent = "DayStartWardTrailEvent";
inline constexpr const char* DayEndWardTrailEvent = "DayEndWardTrailEvent";
inline constexpr const char* RewardTrailEventStart = "RewardTrailEventStart";
inline constexpr const char* DayShowEventRewardTrail = "DayShowEventRewardTrail";
inline constexpr const char* ShowLuckyCat = "ShowLuckyCat";
inline constexpr const char* ShowMuscleCat = "ShowMuscleCat";
inline constexpr const char* ShowFirstTimeOffer = "ShowFirstTimeOffer";
inline constexpr const char* LuckySpinShowed = "LuckySpinShowed";
inline constexpr const char* FirstUnpack = "FirstUnpack";
inline constexpr const char* FirstUpdateCard = "FirstUpdateCard";
inline constexpr const char* FirstCardFullStar = "FirstCardFullStar";
inline constexpr const char* FirstFullCardConcept = "FirstFullCardConcept";
// A new key needs a text that no other has, or the two would share one stored value. These are
// plain pointers, so == compares addresses, not letters.
inline constexpr const char* LastdayLoginForReward = "LastdayLoginForReward";
inline constexpr const char* IsFirstShowDailyReward = "IsFirstShowDailyReward";
}  // namespace PlayerPrefKeys
