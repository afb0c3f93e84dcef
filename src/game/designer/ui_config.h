// The hidden developer panel, behind an access code, and the switches it keeps in the key-value store.
// The switches are static, so the rest of the game reads them without the panel ever being shown.
#pragma once

#include <string>

#include "framework/screens/gui_base.h"
#include "framework/screens/gui_handler.h"

namespace engine {
class InputField;
class Toggle;
class Dropdown;
}  // namespace engine

class UIConfig : public GUIBase {
 public:
  static bool IsEnableAds();
  static void SetIsEnableAds(bool value);
  static bool IsEnableCreativeMode();
  static void SetIsEnableCreativeMode(bool value);
  static bool IsEnableCheat();
  static void SetIsEnableCheat(bool value);
  static bool IsEnableUI();
  static void SetIsEnableUI(bool value);
  static bool IsEnableDebug();
  static void SetIsEnableDebug(bool value);
  static bool IsEnableRemoteConfig();
  static void SetIsEnableRemoteConfig(bool value);
  static int DeverloperIndex();
  static void SetDeverloperIndex(int value);

  bool Show(const GUIParameter& parameter) override;
  void OnBackKeyAndroid() override { OnCloseClicked(); }

  void OnPasswordOkClicked();
  void OnCloseClicked();
  void OnClearCacheClicked();
  void OnReloadConfigClicked() {}

  Ref<Object> PasswordGo;
  Ref<Object> ContentGo;
  Ref<InputField> PasswordInputField;
  Ref<Object> ReloadConfigButton;
  Ref<Toggle> EnableCheatToggle;
  Ref<Toggle> EnableAdsToggle;
  Ref<Toggle> EnableUIToggle;
  Ref<Toggle> EnableDebugToggle;
  Ref<Toggle> EnableCreativeToggle;
  Ref<Dropdown> DevNameDropDown;

 private:
  void BindToggle(Toggle& toggle, bool stored, void (*store)(bool), std::function<void(bool)> apply = {});

  bool isInited = false;
};

using UIConfigHandler = GUIHandler<UIConfig>;

void BuildUIConfig(UIConfig& screen);
