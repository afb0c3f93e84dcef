/*
 * Shows the jetpack hint while a car is being chosen, and passes a close or the back key on to the
 * cancel callback that came with the screen's data.
 */
#include "game/puzzle/boosters/guide_line_jet_pack_booster.h"

#include "game/art/kit.h"

using namespace engine;

bool GuideLineJetPackBooster::Show(const GUIParameter& parameter) {
  // Once a Show has brought a parameter this stays true, even through a later Show without one.
  hasData = parameter.has_value() || hasData;
  TakeData(parameter, data);
  return GUIBase::Show(parameter);
}

void GuideLineJetPackBooster::OnCloseClicked() {
  // Without data there is no callback to run, and the hint just hides.
  if (hasData) data.CancelCallBack();
  Hide();
}

void BuildGuideLineJetPackBooster(GuideLineJetPackBooster& screen) {
  const ui::Node area = ui::ClearArea(screen);
  // Where the booster bar stood: it slides away while the player chooses.
  const ui::Node bubble = ui::Image(area, "kit/tooltip", 860, 240).At(anchor::kBottom, 0, 230).PopIn();
  ui::Icon(bubble, "icons/jetpack", 190).At(anchor::kLeft, 30, 40).Bob(8, 1.4f);
  ui::CreamText(bubble, "Tap any car to fly it to the VIP spot!", 54).Size(560, 170).Wrap().At(50, 0);
  ui::CloseButton(bubble, ON_CLICK(screen, OnCloseClicked)).At(anchor::kTopRight, -10, -10);
}
