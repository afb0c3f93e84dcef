/*
 * Keeps the developer switches as integers in the key-value store and drives the panel that edits
 * them. The static getters and setters go straight to the store, so the panel holds no copy apart
 * from what its widgets display. BuildUIConfig lays out a lock layer and a content layer and fills
 * the references that Show uses, so it must run before the first Show. Show then picks the layer,
 * loads the stored values and rebinds the callbacks.
 */
#include "game/designer/ui_config.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "framework/screens/gui_manager.h"
#include "framework/services/ads_manager.h"
#include "framework/services/service_settings.h"
#include "framework/storage/player_prefs_helper.h"
#include "game/config/game_config_manager.h"
#include "game/designer/designer_sheets.h"
#include "game/designer/developer_widgets.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/level/game_play_manager.h"

using namespace engine;

namespace {

// Any value above zero is on, so 1 and 2 read as true, 0 and -1 as false.
bool Switch(const char* key, int defaultValue) { return PlayerPrefsHelper::GetInt(key, defaultValue) > 0; }

// Saves at once, so a change outlives a quit right after it. The designer index goes through here
// too, so the value is not just 0 or 1.
void StoreSwitch(const char* key, int value) {
  PlayerPrefsHelper::SetInt(key, value);
  PlayerPrefsHelper::Save();
}

}  // namespace

// Each key is spelled out in both getter and setter, and the two must stay alike or a change would
// never be read back. By default adverts and the interface are on and the other switches off.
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

// The layer follows isInited, so a panel unlocked and not closed since shows its content without
// asking for the code again.
bool UIConfig::Show(const GUIParameter& parameter) {
  PasswordGo->SetActive(!isInited);
  ContentGo->SetActive(isInited);
  // Show can run again on the same widgets; without the clearing, listeners would pile up and one
  // edit would fire several.
  PasswordInputField->onEndEdit.Clear();
  PasswordInputField->onEndEdit.Add(this, [this](const std::string&) { OnPasswordOkClicked(); });
  BindToggle(*EnableCheatToggle, IsEnableCheat(), &SetIsEnableCheat);
  BindToggle(*EnableAdsToggle, IsEnableAds(), &SetIsEnableAds, [](bool on) {
    AdsManager& ads = *AdsManager::Instance();
    ads.IsDisableAds = !on;
    if (on) {
      ads.ShowBannerAds();
    } else {
      ads.HideBannerAds();
    }
  });
  // Shown as stored; a change is neither stored nor applied.
  BindToggle(*EnableUIToggle, IsEnableUI(), nullptr);
  BindToggle(*EnableDebugToggle, IsEnableDebug(), &SetIsEnableDebug);
  // A running level is told at once; with no level alive, only the stored switch changes.
  BindToggle(*EnableCreativeToggle, IsEnableCreativeMode(), &SetIsEnableCreativeMode, [](bool on) {
    if (GamePlayManager::IsInstanceValid()) GamePlayManager::Instance()->InitCheat(on);
  });
  const DEV_Data_Config& designers = *GameConfigManager::Instance()->DEV_Data_Config;
  DevNameDropDown->SetOptions(designers.GetListDevName());
  // The stored number is a position in this list and also what GetDevData takes, so reordering the
  // designers changes whom it means.
  DevNameDropDown->SetValueWithoutNotify(DeverloperIndex());
  DevNameDropDown->onValueChanged.Clear();
  DevNameDropDown->onValueChanged.Add(this, [this](int index) {
    DevNameDropDown->SetValueWithoutNotify(index);
    SetDeverloperIndex(index);
    Log("Designer: {}", GameConfigManager::Instance()->DEV_Data_Config->GetDevData(index).dev_Name);
  });
  return GUIBase::Show(parameter);
}

// Sets the state without notifying, so filling the panel neither writes the store nor runs apply.
// On a change the store is written first, so apply already finds the new value there. A null store
// or an empty apply is skipped.
void UIConfig::BindToggle(Toggle& toggle, bool stored, void (*store)(bool), std::function<void(bool)> apply) {
  toggle.SetIsOnWithoutNotify(stored);
  toggle.onValueChanged.Clear();
  toggle.onValueChanged.Add(this, [store, apply = std::move(apply)](bool on) {
    if (store) store(on);
    if (apply) apply(on);
  });
}

// Runs from the OK button and from the end of editing. A wrong code changes nothing; the right one
// holds until OnCloseClicked.
void UIConfig::OnPasswordOkClicked() {
  if (PasswordInputField->Text() != ServiceSettings::Current().accessCode) return;
  isInited = true;
  PasswordGo->SetActive(false);
  ContentGo->SetActive(true);
}

// Locks the panel before hiding it, so the next Show starts at the code with an empty field. The
// Android back key ends here as well.
void UIConfig::OnCloseClicked() {
  isInited = false;
  PasswordInputField->SetText("");
  PasswordGo->SetActive(true);
  ContentGo->SetActive(false);
  GUIManagerBase::Instance()->HideGUI(GUIName::GUI_UIConfigHandler);
}

void UIConfig::OnClearCacheClicked() {
  // This takes the switches too, so the next start runs on their defaults.
  PlayerPrefsHelper::DeleteAll();
  PlayerPrefsHelper::Save();
  // Nothing may write the record back on the way out, or the next start would not be a first one.
  if (UserDataService* player = UserDataService::Instance()) player->StopSaving();
  World::Current().Quit();
}

void BuildUIConfig(UIConfig& screen) {
  const ui::Popup popup(screen, {.title = "Developer", .ribbon = theme::Purple, .size = {960, 1500}});
  popup.CloseButton(ON_CLICK(screen, OnCloseClicked));

  const ui::Node lock = ui::Layer(popup);
  screen.PasswordGo = lock;
  ui::Shine(lock, 620, theme::Purple.light).At(0, 200).Alpha(0.6f);
  ui::Icon(lock, "mascot/thinking", 460).At(0, 200).Bob();
  ui::Icon(lock, "icons/lock", 170).At(200, 70);
  ui::CreamText(lock, "Access code", 64).At(0, -150);
  screen.PasswordInputField =
      Ref(devkit::Field(lock, "UIConfig.PasswordInputField", {560, 140}, InputField::Content::Password, "6 digits"));
  // The field takes six characters at most, so a longer access code could not be entered.
  screen.PasswordInputField->characterLimit = 6;
  ui::Node(screen.PasswordInputField->GetObject()).At(0, -310);
  ui::Button(lock, "OK", theme::Green, ON_CLICK(screen, OnPasswordOkClicked), {420, 160}).At(anchor::kBottom, 0, 180);

  const ui::Node content = ui::Layer(popup);
  screen.ContentGo = content;
  const ui::Node rows = ui::Column(content, 16).At(0, 150);
  screen.EnableAdsToggle = Ref(devkit::SwitchRow(rows, "UIConfig.EnableAdsToggle", "Adverts"));
  screen.EnableCreativeToggle = Ref(devkit::SwitchRow(rows, "UIConfig.EnableCreativeToggle", "Creative mode"));
  screen.EnableCheatToggle = Ref(devkit::SwitchRow(rows, "UIConfig.EnableCheatToggle", "Cheats"));
  screen.EnableUIToggle = Ref(devkit::SwitchRow(rows, "UIConfig.EnableUIToggle", "Interface"));
  screen.EnableDebugToggle = Ref(devkit::SwitchRow(rows, "UIConfig.EnableDebugToggle", "Debug log"));
  const ui::Node designer = ui::Row(rows, 30).Size(760, 130);
  ui::CreamText(designer, "Designer", 52);
  screen.DevNameDropDown = Ref(devkit::Choice(designer, "UIConfig.DevNameDropDown", {440, 120}));
  ui::Button(content, "Clear all and quit", theme::Red, ON_CLICK(screen, OnClearCacheClicked), {600, 150})
      .At(anchor::kBottom, 0, 150);
  content.GetObject().SetActive(false);
}
