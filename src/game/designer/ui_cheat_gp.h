// The overlay of a level for designers and testers, in creative mode: jump to any level and sub-level, replay, win
// at once, add or take coins, reload the sheets and maps of a range of levels, hide the HUD, pick the camera, and
// turn the overlay itself invisible and click-through.
#pragma once

#include "framework/prelude.h"

namespace engine {
class Dropdown;
class InputField;
class Toggle;
}  // namespace engine

class UICheatGP : public engine::Component {
 public:
  static constexpr int kSortingOrder = 95;

  // Survive scene loads, so a hidden overlay or HUD stays hidden in the next level.
  static bool& IsShowCache();
  static bool& IsShowUICache();
  // "UIConfig_CameraMode": OrthographicCamera 0, PespectiveCamera 1.
  static int CameraMode();
  static void SetCameraMode(int mode);

  // The overlay of the running level, made on first use.
  static UICheatGP& Of(engine::Object& level);

  void InitCheat(bool active);
  void Init();
  // A level's start shows the HUD; one hidden here stays hidden.
  void ApplyShowUI();
  void SetLevel(int level, int subLevel, bool isPlay);

  void OnNextLevelClicked();
  void OnPrevLevelClicked();
  void OnNextSubLevelClicked();
  void OnPrevSubLevelClicked();
  void OnReplayClicked();
  void OnHidePanelClicked();
  void OnReloadLevelConfigClicked();
  void OnReloadMapClicked();
  void OnClickClear();
  void Win();
  void OnclickAddCoint();
  void OnCheatClick() {}
  void EnableGreenBG(bool enable);

  void Start() override;

  engine::Ref<engine::Object> HideButton;
  engine::Ref<engine::Object> WinButton;
  engine::Ref<engine::InputField> LevelInputField;
  engine::Ref<engine::InputField> SubLevelInputField;
  engine::Ref<engine::InputField> ReloadConfigMaxLevelInputField;
  engine::Ref<engine::InputField> ReloadConfigMinLevelInputField;
  engine::Ref<engine::InputField> CoinInputField;
  engine::Ref<engine::Toggle> HideUIToggle;
  engine::Ref<engine::Object> GreenBG;
  engine::Ref<engine::Object> LoadConfigGroup;
  engine::Ref<engine::Dropdown> CameraModeDropDown;
  // Everything but the hide button.
  engine::Ref<engine::Object> Body;

 private:
  void ApplyShow();
  engine::Routine IPlayLater();

  bool isActive = false;
  int coinAdd = 0;
};
