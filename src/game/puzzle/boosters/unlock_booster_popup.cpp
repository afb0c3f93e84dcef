/*
 * Presents a newly available booster and reports the claim. The builder lays three booster panels
 * over one another and stores them in the screen, Show turns on the one that matches its data, and
 * the CLAIM button runs the caller's callback and then closes the popup. Building has to come
 * before the first Show, which uses those references unchecked.
 */
#include "game/puzzle/boosters/unlock_booster_popup.h"

#include "framework/screens/gui_manager.h"
#include "game/art/kit.h"

using namespace engine;

bool UnlockBoosterPopup::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  const ItemID booster = data.BoosterData.Booster;
  // All three are set each time, so a panel from an earlier Show does not linger. A booster other
  // than these three shows no panel.
  ShufferConten->SetActive(booster == ItemID::SHUFFLE);
  SortConten->SetActive(booster == ItemID::SORT);
  JetPackConten->SetActive(booster == ItemID::JETPACK);
  ClaimTxt->SetText("CLAIM");
  return GUIBase::Show(parameter);
}

void UnlockBoosterPopup::OnClaimClicked() {
  // The callback runs while the popup is still up; only then does it leave the GUI queue.
  data.ClaimCallBack();
  GUIManagerBase::Instance()->HideGUIQueue(GUIName::GUI_UnlockBoosterPopupHandler);
}

namespace {

// Each call fills its own layer at the same positions, so two visible panels would overlap.
Ref<Object> BoosterContent(ui::Node panel, std::string_view icon, std::string_view name, std::string_view hint) {
  const ui::Node content = ui::Layer(panel);
  ui::Shine(content, 620).At(0, 170);
  ui::Icon(content, icon, 400).At(0, 170).Bob(10, 2.4f);
  ui::Text(content, name, 80, theme::Orange).At(0, -110);
  ui::CreamText(content, hint, 48).Size(720, 130).Wrap().At(0, -230);
  return content;
}

}  // namespace

void BuildUnlockBoosterPopup(UnlockBoosterPopup& screen) {
  const ui::Popup popup(screen, {.title = "New booster", .ribbon = theme::Purple, .size = {920, 1180}});
  screen.JetPackConten = BoosterContent(popup, "icons/jetpack", "Jetpack", "Flies any car you pick to the VIP spot.");
  screen.SortConten =
      BoosterContent(popup, "icons/sort", "Sort", "Lines the cats up by the colours of the waiting cars.");
  screen.ShufferConten = BoosterContent(popup, "icons/shuffle", "Shuffle", "Mixes up the colours of the parked cars.");
  // The button's label is kept because Show writes its text again.
  screen.ClaimTxt = popup.Button("CLAIM", theme::Green, ON_CLICK(screen, OnClaimClicked)).Pulse();
}
