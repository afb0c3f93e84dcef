// The clips in assets/audio that the code plays by name.
#pragma once

namespace SoundName {
// The string is what finds the clip, so a constant can be renamed together with its uses, but its
// string has to stay equal to the clip's name. Compare such names by content, since == on two of
// these pointers compares addresses.
inline constexpr const char* BtnPress = "sound_button_click";
inline constexpr const char* BGM = "BGM";
inline constexpr const char* Play = "button_play";
inline constexpr const char* CarClicked = "carClicked";
inline constexpr const char* coin_collect = "coin_collect";
inline constexpr const char* screenTouch = "screenTouch";
inline constexpr const char* sound_get_up_car = "sound_get_up_car";
inline constexpr const char* sound_lose = "sound_lose";
// The capital belongs to the name, unlike in sound_lose; letter case counts wherever names are
// compared exactly.
inline constexpr const char* sound_Win = "sound_Win";
inline constexpr const char* sound_open_piggy = "sound_open_piggy";
inline constexpr const char* soundOutOfSpace = "soundOutOfSpace";
// The constant and its string differ here, so do not derive one from the other.
inline constexpr const char* car_Hited = "car_Hit";
inline constexpr const char* car_run = "sound_carRun";
inline constexpr const char* car_bip_bip = "car_bip_bip";
// Not a whole name by itself: with 3 appended it becomes sound_cat_3. The trailing underscore has
// to stay for that.
inline constexpr const char* sound_cat = "sound_cat_";  // A number follows.
inline constexpr const char* hard_level = "hard_level";
inline constexpr const char* vipCarSound = "vipCarSound";
inline constexpr const char* collectItem = "collectItem";
inline constexpr const char* sound_open_chest = "sound_open_chest";
inline constexpr const char* sound_popup = "sound_popup";
inline constexpr const char* SlotMachine_Appear = "SlotMachine_Appear";
inline constexpr const char* SlotMachine_LegendaryReward = "SlotMachine_LegendaryReward";
inline constexpr const char* SlotMachine_RandomReward = "SlotMachine_RandomReward";
inline constexpr const char* SlotMachine_RareReward = "SlotMachine_RareReward";
inline constexpr const char* SlotMachine_SlotSelected = "SlotMachine_SlotSelected";
// The spelling is part of the string that is looked up, so it can change only together with the
// clip.
inline constexpr const char* SlotMachine_SlotStoped = "SlotMachine_SlotStoped";
inline constexpr const char* SlotMachine_Spin = "SlotMachine_Spin";
inline constexpr const char* LuckyWheel_Appear = "LuckyWheel_Appear";
// As with SlotStoped, the letters have to match the clip's name exactly.
inline constexpr const char* LuckyWheel_Spininng = "LuckyWheel_Spininng";
inline constexpr const char* LuckyWheel_Stop = "LuckyWheel_Stop";
inline constexpr const char* CardCollection_BonusPoint = "CardCollection_BonusPoint";
inline constexpr const char* CardCollection_GameBonus = "CardCollection_GameBonus";
inline constexpr const char* CardCollection_PaperDrag = "CardCollection_PaperDrag";
inline constexpr const char* CardCollection_TwinkleTwang = "CardCollection_TwinkleTwang";
inline constexpr const char* CardCollection_Background = "CardCollection_Background";
inline constexpr const char* SFX_Building = "SFX_Building";
inline constexpr const char* SFX_Complete_Building = "SFX_Complete_Building";
inline constexpr const char* SFX_UnlockNewLand = "SFX_UnlockNewLand";
}  // namespace SoundName
