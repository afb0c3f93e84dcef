/*
 * Assembles buttons from an image, a click action and a caption. The wide ones all pass through
 * IconButton to BlankButton, which makes the face and an empty row named "Caption"; icon and text
 * are then added to that row in reading order. CaptionFit listens to the row's size and scales it
 * down when the additions outgrow the face. Round, close and feature buttons have no such row and
 * place their pictures directly. Children are found again by name, so the names given here must
 * stay in step with CaptionRow and SwitchClip.
 */
#include "game/art/kit/buttons.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "framework/audio/audio_controller.h"
#include "game/art/kit/basics.h"
#include "game/art/kit/containers.h"

using namespace engine;

namespace ui {
namespace {

// The height at which the button sprites are drawn.
constexpr float kButtonArtHeight = 160;
// Shares of the button's height: at 170 the text is 71.4 and the icon 95.2.
constexpr float kCaptionShare = 0.42f;
constexpr float kIconShare = 0.56f;
// Distance from the middle to either end, so a full switch moves the knob by 112.
constexpr float kKnobTravel = 56;

// Sounds when the finger goes down, not when the click completes.
class ClickSound : public Component, public PointerHandler {
 public:
  void OnPointerDown() override { AudioController::PlaySFX("sound_button_click"); }
};

// Shrinks a row that has grown wider than its button.
class CaptionFit : public Component {
 public:
  explicit CaptionFit(float room) : room_(room) {}

  // Fits once at the start as well, for a width that was set before the subscription.
  void Awake() override {
    RectTransform::Of(GetObject()).onResized.Add(this, &CaptionFit::Fit);
    Fit();
  }

 private:
  // The divisor is at least the room, so the scale never exceeds 1 and an empty row divides by no
  // zero. With a room of 492, a row 615 wide gets 0.8 and one 300 wide keeps 1.
  void Fit() { GetObject().SetLocalScale(room_ / std::max(room_, RectTransform::Of(GetObject()).Size().x)); }

  float room_;
};

Node BlankButton(Node parent, const theme::Tone& tone, Click click, Vec2 size) {
  const Node button = Tappable(Image(parent, tone.Sprite("button"), size.x, size.y), std::move(click));
  // Scales the sprite with the height, so that its borders keep their proportion to the face: 170
  // gives 1.0625.
  button.Get<engine::Image>().spriteScale = size.y / kButtonArtHeight;
  // The face lies above the middle, over the lip and the shadow.
  const Node row = Row(button, size.y * 0.08f).Named("Caption").At(0, size.y * 0.08f);
  // Leaves a fifth of the height free at either side: a 560 by 170 button has 560 - 68 = 492 for
  // its caption.
  row.Add<CaptionFit>(size.x - size.y * 0.4f);
  return button;
}

// Each clip plays the whole change from the opposite state. For "on" the knob goes from -56 to 56
// in 0.2 seconds, overshooting a little, while the "On" picture fades from 0 to 1 in the first
// 0.1.
ClipPtr SwitchClip(bool on) {
  constexpr float kSeconds = 0.2f;
  const Vec3 knob(on ? kKnobTravel : -kKnobTravel, 0, 0);
  return MakeClip({.name = on ? "on" : "off",
                   .length = kSeconds,
                   .tracks = {{"Knob", Channel::Position, {{0, -knob}, {kSeconds, knob, Ease::OutBack}}},
                              UniformTrack("On", Channel::Alpha, {{0, float(!on)}, {kSeconds / 2, float(on)}})}});
}

}  // namespace

Node Tappable(Node node, Click click) {
  node.Add<engine::Button>(std::move(click.name), std::move(click.action));
  node.Add<ClickSound>();
  return node;
}

Node TapArea(Node parent, Click click) {
  const Node area = Layer(parent);
  // Bypasses Tappable, so the area makes no click sound, and it does not squash when pressed.
  area.Add<engine::Button>(std::move(click.name), std::move(click.action)).squash = false;
  return area;
}

Node Button(Node parent, std::string_view text, const theme::Tone& tone, Click click, Vec2 size) {
  return IconButton(parent, {}, text, tone, std::move(click), size);
}

Node PriceButton(Node parent, std::string_view text, const theme::Tone& tone, Click click, Vec2 size) {
  const Node button = Button(parent, text, tone, std::move(click), size);
  // The row already holds the text, so the coin lands after it.
  Icon(CaptionRow(button), "icons/coin", size.y * 0.48f);
  return button;
}

Node AdvertButton(Node parent, std::string_view text, const theme::Tone& tone, Click click, Vec2 size) {
  return IconButton(parent, "icons/film", text, tone, std::move(click), size);
}

Node IconButton(Node parent, std::string_view icon, std::string_view text, const theme::Tone& tone, Click click,
                Vec2 size) {
  const Node button = BlankButton(parent, tone, std::move(click), size);
  if (!icon.empty()) Icon(CaptionRow(button), icon, size.y * kIconShare);
  Text(CaptionRow(button), text, size.y * kCaptionShare, tone);
  return button;
}

// Takes a button made by BlankButton: the row is looked up by the name given there, and the result
// is dereferenced at once.
Node CaptionRow(Node button) { return *button.GetObject().Find("Caption"); }

Node RoundButton(Node parent, std::string_view icon, const theme::Tone& tone, Click click, float size) {
  const Node button = Tappable(Icon(parent, tone.Sprite("round"), size), std::move(click));
  Icon(button, icon, size * 0.6f).At(0, size * 0.05f);
  return button;
}

Node CloseButton(Node parent, Click click) { return Tappable(Icon(parent, "icons/close", 156), std::move(click)); }

Node FeatureButton(Node parent, std::string_view icon, std::string_view name, Click click, float size) {
  const Node button = Tappable(Icon(parent, "kit/medallion", size), std::move(click));
  Icon(button, icon, size * 0.68f).At(0, size * 0.05f);
  // The name may be a little wider than the medallion: at size 180 its box is 198 by 54, centred
  // 75.6 below the middle.
  if (!name.empty()) Text(button, name, size * 0.22f).Size(size * 1.1f, size * 0.3f).At(0, -size * 0.42f);
  return button;
}

Node Switch(Node parent, Click click) {
  // Silent, or turning the sound off would make one.
  const Node track = Box(parent, 240, theme::kTouchTarget);
  track.Add<engine::Button>(std::move(click.name), std::move(click.action));
  // The order is the drawing order: "On" covers the off picture as it fades in, and the knob lies
  // over both. SwitchClip animates "On" and "Knob" by these names.
  Image(track, "kit/switch_off", 220, 104);
  Image(track, "kit/switch_on", 220, 104).Named("On");
  Icon(track, "kit/switch_knob", 124).Named("Knob");
  track.Add<Animator>().AddState(SwitchClip(true)).AddState(SwitchClip(false));
  return track;
}

}  // namespace ui
