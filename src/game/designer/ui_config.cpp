#include "game/designer/ui_config.h"

#include "framework/storage/player_prefs_helper.h"

namespace {

bool Switch(const char* key, int defaultValue) { return PlayerPrefsHelper::GetInt(key, defaultValue) > 0; }

void StoreSwitch(const char* key, int value) {
  PlayerPrefsHelper::SetInt(key, value);
  PlayerPrefsHelper::Save();
}

}  // namespace

bool UIConfig::IsEnableAds() { return Switch("UIConfig_IsEnableAds", 1); }
void UIConfig::SetIsEnableAds(bool value) { StoreSwitch("UIConfig_IsEnableAds", value ? 1 : 0); }
bool UIConfig::IsEnableCreativeMode() { return Switch("UIConfig_IsEnableCreativeMode", 0); }
void UIConfig::SetIsEnableCreativeMode(bool value) { StoreSwitch("UIConfig_IsEnableCreativeMode", value ? 1 : 0); }
bool UIConfig::IsEnableCheat() { return Switch("UIConfig_IsEnableCheat", 0); }
void UIConfig::SetIsEnableCheat(bool value) { StoreSwitch("UIConfig_IsEnableCheat", value ? 1 : 0); }
bool UIConfig::IsEnableUI() { return Switch("UIConfig_IsEnableUI", 1); }
void UIConfig::SetIsEnableUI(bool value) { StoreSwitch("UIConfig_IsEnableUI", value ? 1 : 0); }
bool UIConfig::IsEnableDebug() { return Switch("UIConfig_IsEnableDebug", 0); }
void UIConfig::SetIsEnableDebug(bool value) { StoreSwitch("UIConfig_IsEnableDebug", value ? 1 : 0); }
bool UIConfig::IsEnableRemoteConfig() { return Switch("UIConfig_IsEnableRemoteConfig", 0); }
void UIConfig::SetIsEnableRemoteConfig(bool value) { StoreSwitch("UIConfig_IsEnableRemoteConfig", value ? 1 : 0); }
int UIConfig::DeverloperIndex() { return PlayerPrefsHelper::GetInt("DeverloperIndex", 0); }
void UIConfig::SetDeverloperIndex(int value) { StoreSwitch("DeverloperIndex", value); }
