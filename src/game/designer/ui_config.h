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

  engine::Ref<engine::Object> PasswordGo;
  engine::Ref<engine::Object> ContentGo;
  engine::Ref<engine::InputField> PasswordInputField;
  engine::Ref<engine::Object> ReloadConfigButton;
  engine::Ref<engine::Toggle> EnableCheatToggle;
  engine::Ref<engine::Toggle> EnableAdsToggle;
  engine::Ref<engine::Toggle> EnableUIToggle;
  engine::Ref<engine::Toggle> EnableDebugToggle;
  engine::Ref<engine::Toggle> EnableCreativeToggle;
  engine::Ref<engine::Dropdown> DevNameDropDown;

 private:
  void BindToggle(engine::Toggle& toggle, bool stored, void (*store)(bool), std::function<void(bool)> apply = {});

  bool isInited = false;
};

using UIConfigHandler = GUIHandler<UIConfig>;

void BuildUIConfig(UIConfig& screen);
