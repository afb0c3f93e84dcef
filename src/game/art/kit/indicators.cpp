/*
 * Builds small displays from images with a text on top. A progress bar joins a Slider to a child
 * named "Fill", which FillOf finds again by that name. Badges, dots and tooltip tails hang on an
 * edge or corner of their parent and are kept out of its arrangement.
 */
#include "game/art/kit/indicators.h"

#include "engine/ui/slider.h"
#include "game/art/kit/basics.h"

using namespace engine;

namespace ui {

Node ProgressBar(Node parent, const theme::Tone& tone, float width, float height) {
  // The insets and both sprites follow the height: a bar 36 high has scale 0.5 and a rim of 4.
  const float scale = height / 72;
  const Node track = Image(parent, "kit/bar_track", width, height);
  const Node fill = Image(track, tone.Sprite("bar")).Named("Fill").Stretch(Insets::All(8 * scale));
  for (const Node& piece : {track, fill}) piece.Get<engine::Image>().spriteScale = scale;
  track.Add<Slider>().SetLooks(&fill.Get<engine::Image>());
  // Added after the fill, so that the text lies over it.
  Text(track, {}, height * 0.6f).Stretch();
  return track;
}

// Takes a node made by ProgressBar, where the child gets its name.
engine::Image& FillOf(Node bar) { return Node(*Ref(bar.GetObject().Find("Fill"))).Get<engine::Image>(); }

Node Badge(Node parent, std::string_view text) {
  const Node badge = Image(parent, "kit/badge", 80, 76).At(anchor::kTopRight, -22, -22).Unarranged();
  Text(badge, text, 44, theme::Red).Stretch({10, 0, 10, 8});
  return badge;
}

Node RedDot(Node parent) {
  return Icon(parent, "kit/dot", 56).At(anchor::kTopRight, -26, -26).Unarranged().Pulse(0.1f, 0.9f);
}

Node Pill(Node parent, std::string_view icon, std::string_view text, float width) {
  const Node pill = Image(parent, "kit/pill", width, 88);
  CreamText(pill, text, 52).Stretch({84, 0, 32, 0});
  // At 108 the icon is taller than the 88 of the pill and juts out above and below. It comes after
  // the text and so lies over it.
  Icon(pill, icon, 108).Named("Icon").At(anchor::kLeft, 24, 0);
  return pill;
}

Node CoinPill(Node parent, float width) { return Pill(parent, "icons/coin", "0", width); }

Node Tooltip(Node parent, float width, float height) {
  const Node bubble = Image(parent, "kit/tooltip", width, height);
  // The tail is a child of the bubble, so it moves with it.
  Image(bubble, "kit/tooltip_tail", 64, 44).Named("Tail").At(anchor::kBottom, 0, -2).Unarranged();
  return bubble;
}

}  // namespace ui
