// The overlay of a level in play: the level's name and badge, the panels that slide away while a booster runs and at
// the end, the purse, the chest bar and the booster bar. The level run sets it up once the board is built.
#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "framework/singleton.h"
#include "game/constants/enums.h"

namespace engine {
class Animator;
class Camera;
class Canvas;
class Label;
}  // namespace engine

class UIAnimControl;

// The level's badge, which turns red for a hard level.
class GamePlayLevelUI : public engine::Component {
 public:
  void PlayAnim(bool isHard);
  engine::Object* GetHardLevelIconTrans() const { return hardLevelIconTrans.Get(); }

  engine::Ref<engine::Object> hardLevelIconTrans;
  engine::Ref<engine::Animator> animator;
  engine::ClipPtr normalLevelAnim;
  engine::ClipPtr hardLevelAnim;
};

class GamePlay_UI : public GFramework::SingletonAccess<GamePlay_UI, GFramework::WhenMissing::ReturnNothing> {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void InitGamePlayUI();
  void Refresh();
  void ShowUI();
  void HideUI();
  void PlayAnimLevel(bool isHard);
  engine::Object* GetHardLevelIconTrans() const;
  engine::Camera* GetGamePlayUICamera() const { return GameplayUICamera.Get(); }
  void OnSettingsClick();

  engine::Canvas* MyCanvas() const { return myCanvas.Get(); }
  bool IsShowed() const { return isShowed; }

  engine::Ref<engine::Canvas> myCanvas;
  engine::Ref<engine::Label> NormalLevelTxt;
  engine::Ref<engine::Object> NormalLevelGO;
  engine::Ref<engine::Camera> GameplayUICamera;
  engine::Ref<GamePlayLevelUI> gamePlayLevelUI;
  std::vector<engine::Ref<UIAnimControl>> listUIAnimControls;

 private:
  void OnBoosterPlay(bool success, ItemID booster);

  bool isShowed = false;
};
