/*
 * Builds the node trees of the flow's screens and leaves each screen references to the nodes it
 * drives later. A builder places pictures and texts, binds taps to the screen's own methods
 * through ON_CLICK, and fills the screen's public fields. Texts left empty here get their words
 * from the screen's Show or Update. Settings_Popup and MessagePopup use their fields unchecked in
 * Show, so their builders must have run by then.
 */
#include "game/flow/screens/flow_templates.h"

#include "framework/screens/effects/button_effects.h"
#include "game/art/kit.h"
#include "game/flow/screens/loading_game_screen.h"
#include "game/flow/screens/message_popup.h"
#include "game/flow/screens/overlays.h"
#include "game/flow/screens/settings_popup.h"

using namespace engine;

namespace {

// The ButtonSetting sits on the switch's own node and animates that same node, so the returned
// reference lives as long as the row. The name's insets keep it off its neighbours: the icon, 112
// wide and centred 90 from the left, ends at 146, and the text starts at 170.
ButtonSetting& SettingRow(ui::Node rows, std::string_view icon, std::string_view name, ui::Click click) {
  const ui::Node row = ui::Image(rows, "kit/inset", 720, 160);
  ui::Icon(row, icon, 112).At(anchor::kLeft, 90, 0);
  ui::CreamText(row, name, 60).Stretch({170, 0, 270, 0}).Align(anchor::kLeft);
  const ui::Node toggle = ui::Switch(row, std::move(click)).At(anchor::kRight, -140, 0);
  auto& setting = toggle.Add<ButtonSetting>();
  setting.Anim = toggle;
  return setting;
}

}  // namespace

void BuildLoadingGameScreen(LoadingGame_Screen& screen) {
  ui::PatternedBackdrop(screen, theme::Blue);
  ui::Shine(screen, 1700, theme::kWhite).At(0, 380).Alpha(0.5f);
  ui::Icon(screen, "kit/cloud", 420).At(anchor::kTopLeft, 170, -190).Bob(10, 5);
  ui::Icon(screen, "kit/cloud", 300).At(anchor::kTopRight, -120, -340).Bob(10, 4, 0.4f);
  ui::Icon(screen, "kit/logo", 1000).At(0, 400).Bob(14, 3);
  ui::Icon(screen, "kit/joyride", 860).At(0, -200).Bob(5, 0.5f);

  const ui::Node area = ui::SafeArea(screen);
  const ui::Node bar = ui::ProgressBar(area, theme::Green, 800, 88).At(anchor::kBottom, 0, 230);
  // One node serves both fields: the slider and the percent label are each found on the bar.
  screen.progressSlider = bar;
  screen.LoadingPercent = bar;
  // Ranged left, so that the word stands still while its dots come and go.
  screen.LoadingText = ui::Text(bar, "", 60, theme::Blue).Size(400, 80).Align(anchor::kLeft).At(70, 100);
  screen.VersionText = ui::Text(area, "", 36, theme::Blue).At(anchor::kBottom, 0, 70);
}

void BuildTransitionScreen(Transition_Screen& screen) {
  ui::PatternedBackdrop(screen, theme::Purple);
  ui::Shine(screen, 1300, theme::kWhite).Alpha(0.4f);
  ui::Icon(screen, "kit/joyride", 720).Bob(6, 0.4f).PopIn();
}

void BuildLoadingAdsScreen(LoadingAds_Screen& screen) {
  ui::Backdrop(screen);
  ui::Icon(screen, "kit/spinner", 280).At(0, 60).Spin(1.6f);
  ui::Text(screen, "Loading...", 64).At(0, -160);
}

void BuildBannerAdsBackGround(BannerAdsBackGround& screen) {
  // It reaches far below the safe area, to the edge of any screen.
  constexpr float kHeight = 3 * theme::kBannerHeight;
  // The strip's top edge lands exactly one banner height above the safe area's bottom. For a
  // banner of height h the strip is 3h tall and centred at h - 1.5h = -0.5h, so it spans from -2h
  // to h. Its width of 0 is left to StretchX.
  const ui::Node strip = ui::Image(ui::SafeArea(screen), {}, 0, kHeight)
                             .At(anchor::kBottom, 0, theme::kBannerHeight - kHeight / 2)
                             .StretchX()
                             .Tint(theme::kNight);
  ui::Image(strip, {}, 0, 6).At(anchor::kTop, 0, -3).StretchX().Tint(theme::Purple.lip);
}

void BuildSettingsPopup(Settings_Popup& screen) {
  const ui::Popup popup(screen, {.title = "Settings", .size = {920, 1020}, .cat = true});
  // An unmarked tap area over the title; OnConfigClick counts the taps.
  ui::TapArea(ui::Box(popup.Title(), 420, 130), ON_CLICK(screen, OnConfigClick));
  popup.CloseButton(ON_CLICK(screen, OnClickOK));

  const ui::Node rows = ui::Column(popup).At(0, 80);
  screen.MusicState = SettingRow(rows, "icons/music", "Music", ON_CLICK(screen, OnMusicClicked));
  screen.SoundState = SettingRow(rows, "icons/sound", "Sound", ON_CLICK(screen, OnSoundClicked));
  screen.HapticState = SettingRow(rows, "icons/vibration", "Vibration", ON_CLICK(screen, OnHapticClicked));

  constexpr Vec2 kHalfButton{354, 150};
  const ui::Node group = ui::Row(popup.Footer());
  ui::IconButton(group, "icons/home", "Home", theme::Orange, ON_CLICK(screen, OnClickHome), kHalfButton);
  ui::IconButton(group, "icons/replay", "Replay", theme::Blue, ON_CLICK(screen, OnReplayClicked), kHalfButton);
  // Both this pair and the OK button are always built; Settings_Popup::Show turns on just one of
  // them.
  screen.GroupBtn = group;
  screen.okButton = popup.Button("OK", theme::Green, ON_CLICK(screen, OnClickOK), {420, 160});
}

void BuildMessagePopup(MessagePopup& screen) {
  const ui::Popup popup(screen, {.ribbon = theme::Orange, .size = {920, 1100}});
  screen.Title = popup.Title();
  popup.CloseButton(ON_CLICK(screen, OnCloseClicked));
  ui::Icon(popup, "mascot/thinking", 380).At(0, 225).Sway(2, 3);
  const ui::Node note = ui::Image(popup, "kit/inset", 740, 290).At(0, -110);
  screen.Message = ui::CreamText(note, "", 56).Stretch(Insets::All(30)).Wrap();

  constexpr Vec2 kButton{354, 150};
  popup.Button("Close", theme::Blue, ON_CLICK(screen, OnCloseClicked), kButton);
  // OnOkClicked runs its action without a check, so this button may show only when the data
  // carries one; Show sees to that.
  screen.okButton = popup.Button("OK", theme::Green, ON_CLICK(screen, OnOkClicked), kButton);
}
