/*
 * Builds the booster bar in code: a tray, a row, and one button per booster with its face, count
 * badge and animations. Each button is wired as it is built, with its nodes handed to the view,
 * the state switch and the badge, which change them later. The clips find their target by node
 * name, so names are part of the wiring.
 */
#include "game/puzzle/boosters/booster_templates.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/art/kit.h"
#include "game/art/models/car_models.h"
#include "game/puzzle/boosters/booster_controller.h"
#include "game/puzzle/boosters/booster_ui.h"

using namespace engine;

namespace {

constexpr float kButtonSize = 220;

struct BoosterLook {
  ItemID booster;
  std::string_view icon;
  std::string_view name;
};

// A gentle throb that asks for a tap, and the pose at rest.
ClipPtr AttentionClip() {
  // Both tracks end where they began, so the loop has no jump: the scale goes from 1 to 1.12 and
  // back while the face tilts 6 degrees one way and then the other. The target must match the node
  // named "Face" below.
  return MakeClip(
      {.name = "announce",
       .length = 0.8f,
       .loop = true,
       .tracks = {
           UniformTrack("Face", Channel::Scale, {{0, 1}, {0.4f, 1.12f}, {0.8f, 1}}),
           {"Face", Channel::Rotation, {{0, Vec3(0)}, {0.2f, {0, 0, 6}}, {0.6f, {0, 0, -6}}, {0.8f, Vec3(0)}}}}});
}

ClipPtr RestClip() {
  // A single key that puts the scale back to 1 when the throb stops.
  return MakeClip({.name = "default", .length = 0.1f, .tracks = {UniformTrack("Face", Channel::Scale, {{0, 1}})}});
}

BoosterUI& BuildBoosterButton(ui::Node row, const BoosterLook& look) {
  const ui::Node button = ui::Box(row, kButtonSize + 20, kButtonSize + 70).Named(std::string(look.name));
  BoosterUI& view = button.Add<BoosterUI>();
  ui::Tappable(button, ON_CLICK(view, CheckBooster));
  view.booster = look.booster;
  view.boosterButton = button;

  const ui::Node face = ui::Box(button, kButtonSize, kButtonSize).Named("Face").At(0, 30);
  auto& state = face.Add<BoosterBtnState>();
  // Both looks are built at once, and the state component holds the pair. The badge hangs under
  // the "On" look, so it disappears with it.
  const ui::Node on = ui::Icon(face, theme::Blue.Sprite("round"), kButtonSize).Named("On");
  ui::Icon(on, look.icon, kButtonSize * 0.66f).At(0, 6);
  const ui::Node off = ui::Icon(face, theme::Grey.Sprite("round"), kButtonSize).Named("Off");
  ui::Icon(off, look.icon, kButtonSize * 0.6f).At(0, 14).Alpha(0.45f);
  ui::Icon(off, "icons/lock", 96).At(0, 20);
  view.UnlockLevelTxt = ui::Text(off, "", 40, theme::Grey).Size(200, 56).At(0, -58);
  state.OnState = on;
  state.OffState = off;
  view.boosterBtnState = state;

  auto& badge = on.Add<BoosterNotification>();
  const ui::Node count = ui::Badge(on, "0").Named("Count");
  badge.countBooster = count;
  badge.Count = count;
  badge.plusBooster = ui::Icon(on, "icons/plus", 86).Named("Plus").At(anchor::kTopRight, -26, -26).Unarranged();
  view.boosterNotification = badge;

  ui::Text(button, look.name, 46).Size(kButtonSize + 20, 60).At(anchor::kBottom, 0, 24);

  view.AnounceClip = AttentionClip();
  view.DefaultClip = RestClip();
  // The animator sits on the button, the parent of the face, so the throb leaves the label below
  // still.
  view.animator = button.Add<Animator>().AddState(view.AnounceClip).AddState(view.DefaultClip);
  return view;
}

}  // namespace

BoosterController& BuildBoosterBar(ui::Node parent) {
  const ui::Node holder = ui::Box(parent, 900, 330).Named("BoosterBar");
  auto& bar = holder.Add<BoosterController>();
  // The tray is a child beside the row, not the holder itself. Hiding it therefore leaves the
  // controller enabled and still subscribed to count updates, which can bring the tray back.
  bar.tray = ui::Image(holder, "kit/panel", 900, 330);
  const ui::Node row = ui::Row(holder, 50).At(0, 4);
  // The order here is the order on screen. Three boxes of 240 take 720 of the 900 units, so a
  // further booster needs a wider bar.
  for (const BoosterLook& look :
       {BoosterLook{ItemID::JETPACK, "icons/jetpack", "Jetpack"}, BoosterLook{ItemID::SORT, "icons/sort", "Sort"},
        BoosterLook{ItemID::SHUFFLE, "icons/shuffle", "Shuffle"}}) {
    bar.boosters.push_back(BuildBoosterButton(row, look));
  }
  return bar;
}
