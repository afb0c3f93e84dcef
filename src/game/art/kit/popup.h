// The frames in which screens stand: the popup over a dimmed game, and the page that fills the screen.
#pragma once

#include "game/art/kit/buttons.h"

namespace ui {

// It converts to the Ref of its title.
Node Ribbon(Node parent, std::string_view title, const theme::Tone& tone, float width = 860);

struct PopupOptions {
  std::string_view title;
  theme::Tone ribbon = theme::Blue;
  // Of the panel. 1040 x 1560 is the most that fits every screen, or 1040 x 1380 with the cat.
  engine::Vec2 size{920, 1000};
  // A cat peeks over the ribbon.
  bool cat = false;
  // The panel takes a tall phone's extra height, for a list to show more of itself.
  bool tall = false;
};

// A backdrop, and a cream panel that zooms in under a ribbon. What is built on it goes on the panel, of which the top
// 150 units lie under the ribbon and 70 on the other sides are frame.
class Popup : public Node {
 public:
  Popup(Node screen, const PopupOptions& options);

  Node Title() const { return title_; }
  Node CloseButton(Click click) const;
  // Buttons stand side by side at the foot of the panel, whose lowest 280 units they take.
  Node Button(std::string_view text, const theme::Tone& tone, Click click, engine::Vec2 size = kButtonSize) const;
  Node Footer() const { return footer_; }

 private:
  Node title_;
  Node footer_;
};

struct PageOptions {
  std::string_view title;
  theme::Tone ribbon = theme::Purple;
  theme::Tone ground = theme::Blue;
  // A cream panel behind the body.
  bool panel = true;
};

// A patterned ground with a ribbon at the top. What is built on it goes into the body, which is 900 units wide inside
// a panel (1080 without), and at least 1380 tall.
class Page : public Node {
 public:
  Page(Node screen, const PageOptions& options);

  Node Title() const { return title_; }
  Node CloseButton(Click click) const;

 private:
  Node title_;
};

}  // namespace ui
