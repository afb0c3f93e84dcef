// The names of scenes, pools, effects, tags and advert placements.
#pragma once

namespace Contanst {
inline constexpr int ON = 1;
inline constexpr int OFF = 0;
// The two labels that mark a mystery car in a map diagram.
inline constexpr const char* Mystery = "Mystery";
inline constexpr const char* mystery = "mystery";
// World units to a map unit, 2.6136363: map positions, the car and garage scale and the garage's ray are multiplied
// by it.
inline constexpr float ScaleRatio = 115.f / 44.f;
}  // namespace Contanst

namespace Contanst::PoolObjectName {
inline constexpr const char* Passenger = "Passenger";
inline constexpr const char* JetPack = "JetPack";
inline constexpr const char* Emoji = "Emoji";
}  // namespace Contanst::PoolObjectName

namespace BoosterName {
inline constexpr const char* JETPACK = "Jetpack";
inline constexpr const char* SORT = "Sort";
inline constexpr const char* SHUFFLE = "Shuffle";
}  // namespace BoosterName

namespace SceneName {
inline constexpr const char* Initial = "Initial";
inline constexpr const char* GamePlay = "GamePlay";
inline constexpr const char* Main = "Main";
inline constexpr const char* CityBuilding = "CityBuilding";
}  // namespace SceneName

namespace AnimName {
inline constexpr const char* ButtonSettingsOn = "on";
inline constexpr const char* ButtonSettingsOff = "off";
}  // namespace AnimName

namespace TagDefine {
inline constexpr const char* Clickable = "Clickable";
inline constexpr const char* Road = "Road";
inline constexpr const char* BlockClick = "BlockClick";
}  // namespace TagDefine

namespace AdsPlacement {
inline constexpr const char* Revive = "Revive";
inline constexpr const char* MoreSlotGamePlay = "MoreSlotGamePlay";
inline constexpr const char* UseBooster = "UseBooster";
inline constexpr const char* x2RewardEndGame = "x2RewardEndGame";
inline constexpr const char* SpinAgain = "SpinAgain";
inline constexpr const char* x2LuckyCatReward = "x2LuckyCatReward";
inline constexpr const char* x2MuscleCatOffer = "x2MuscleCatOffer";
inline constexpr const char* BackToHome = "BackToHome";
inline constexpr const char* EndGame = "EndGame";
inline constexpr const char* Retry = "Retry";
}  // namespace AdsPlacement

namespace EffectName {
inline constexpr const char* Effect_Hit_Smoke = "Effect_Hit_Smoke";
inline constexpr const char* Effect_Coin = "Effect_Coin";
inline constexpr const char* Effect_Start = "Effect_Start";
inline constexpr const char* CityBuildingCarDisapearEffect = "CityBuildingCarDisapearEffect";
}  // namespace EffectName

namespace FileExtension {
inline constexpr const char* TXT = ".txt";
}  // namespace FileExtension

namespace TabName {
inline constexpr int Shop = 0;
inline constexpr int Home = 1;
inline constexpr int Racing = 2;
}  // namespace TabName
