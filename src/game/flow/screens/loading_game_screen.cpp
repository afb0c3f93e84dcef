/*
 * While the screen is up, Update polls the GetProgress function handed to Show, clamps it to 0..1
 * for the bar and the percent label, and advances a clock that sets the number of dots.
 */
#include "game/flow/screens/loading_game_screen.h"

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/flow/app_version.h"

using namespace engine;

namespace {

constexpr float kDotsPerSecond = 2;
constexpr float kMostExtraDots = 3;

}  // namespace

bool LoadingGame_Screen::Show(const GUIParameter& parameter) {
  OnProgressChanged(0);
  TakeData(parameter, data);
  if (VersionText) VersionText->SetText("v." + AppVersion());
  currentTime = 0;
  return GUIBase::Show(parameter);
}

void LoadingGame_Screen::Update() {
  if (data.GetProgress) OnProgressChanged(glm::clamp(data.GetProgress(), 0.f, 1.f));
  currentTime += kDotsPerSecond * DeltaTime();
  AnimTitle(int(currentTime));
  if (currentTime > kMostExtraDots) currentTime = 0;
}

void LoadingGame_Screen::OnProgressChanged(float value) {
  // The cast cuts off the fraction, so 0.999 still reads 99%.
  if (LoadingPercent) LoadingPercent->SetText(fmt::format("{}%", int(value * 100)));
  if (progressSlider) progressSlider->SetValue(value);
}

void LoadingGame_Screen::AnimTitle(int count) {
  // One dot is fixed, so a count of 2 gives "Loading...".
  if (LoadingText) LoadingText->SetText("Loading." + std::string(count, '.'));
}
