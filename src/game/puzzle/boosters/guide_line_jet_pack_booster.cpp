#include "game/puzzle/boosters/guide_line_jet_pack_booster.h"

#include "game/art/kit.h"

bool GuideLineJetPackBooster::Show(const GUIParameter& parameter) {
  hasData = parameter.has_value() || hasData;
  TakeData(parameter, data);
  return GUIBase::Show(parameter);
}

void GuideLineJetPackBooster::OnCloseClicked() {
  if (hasData) data.CancelCallBack();
  Hide();
}

void BuildGuideLineJetPackBooster(GuideLineJetPackBooster& screen) {
  const ui::Node area = ui::ClearArea(screen);
  const ui::Node bubble = ui::Tooltip(area, 860, 230).At(anchor::kTop, 0, -330);
  ui::CreamText(bubble, "Tap any car to fly it to the VIP spot!", 52).Size(760, 150).Wrap().At(0, 14);
  ui::Icon(bubble, "icons/jetpack", 150).At(anchor::kLeft, -20, 60).Bob(8, 1.4f);
  ui::CloseButton(area, ON_CLICK(screen, OnCloseClicked)).At(anchor::kTopRight, -100, -330);
}
