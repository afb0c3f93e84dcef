// Glossy buttons. They squash and click when pressed; a wide one converts to the Ref of its caption.
#pragma once

#include "game/art/kit/node.h"

// The click of a button that calls `Method` of `view`, with any further arguments, and is named after it:
// "LoseScreen.OnCloseClicked".
#define ON_CLICK(view, Method, ...)                                                         \
  ::ui::Click {                                                                             \
    std::string(::engine::TypeName<std::remove_cvref_t<decltype(view)>>()) + "." #Method, { \
      &(view), [=, target = &(view)] { target->Method(__VA_ARGS__); }                       \
    }                                                                                       \
  }

namespace ui {

struct Click {
  std::string name;
  engine::Callback action;
};

inline constexpr engine::Vec2 kButtonSize{560, 170};

// Makes any node a button.
Node Tappable(Node node, Click click);
// An unseen button that fills its parent: "tap anywhere".
Node TapArea(Node parent, Click click);

Node Button(Node parent, std::string_view text, const theme::Tone& tone, Click click, engine::Vec2 size = kButtonSize);
// With a coin after the text.
Node PriceButton(Node parent, std::string_view text, const theme::Tone& tone, Click click,
                 engine::Vec2 size = kButtonSize);
// With the film before the text.
Node AdvertButton(Node parent, std::string_view text, const theme::Tone& tone, Click click,
                  engine::Vec2 size = kButtonSize);
// With any icon before the text.
Node IconButton(Node parent, std::string_view icon, std::string_view text, const theme::Tone& tone, Click click,
                engine::Vec2 size = kButtonSize);
// The row that holds a wide button's caption, to add to.
Node CaptionRow(Node button);

Node RoundButton(Node parent, std::string_view icon, const theme::Tone& tone, Click click, float size = 140);
Node CloseButton(Node parent, Click click);
// A feature's icon on a gold-rimmed medallion, with its name across the foot.
Node FeatureButton(Node parent, std::string_view icon, std::string_view name, Click click, float size = 180);
// Its Animator has the states "on" and "off".
Node Switch(Node parent, Click click);

}  // namespace ui
