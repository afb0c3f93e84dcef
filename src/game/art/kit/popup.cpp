/*
 * Builds the popup and the page out of a backdrop, a frame, a ribbon and a place for content. The
 * helpers make the frame first, since the constructors hand it to the base Node and then hang the
 * title, and for a popup the button row, on it. A popup's content goes straight on its panel,
 * while a page keeps its frame and its content body apart. Sizes within the ribbon are fractions
 * of its width, so it scales as a whole.
 */
#include "game/art/kit/popup.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "game/art/kit/basics.h"
#include "game/art/kit/containers.h"

using namespace engine;

namespace ui {
namespace {

constexpr float kRibbonAspect = 164.f / 610;
constexpr float kPageWidth = 1080;
// The clear area of a 1080 x 1920 screen, below which a tall panel keeps its own height.
constexpr float kUsualClearHeight = 1920 - theme::kBannerHeight;

// Follows the height of the area around the panel, which a turned or resized window changes.
class TallPanel : public Component {
 public:
  explicit TallPanel(float height) : height_(height) {}

  void Update() override { Fit(); }
  // Gives the panel whatever the area has beyond the usual clear height: 200 units more turn a
  // height of 1000 into 1200, and a shorter area adds nothing. This runs on each update, so the
  // size is set only when it differs.
  void Fit() {
    Object* area = GetObject().Parent();
    if (!area) return;
    const float extra = std::max(0.f, RectTransform::Of(*area).Size().y - kUsualClearHeight);
    RectTransform& rect = RectTransform::Of(GetObject());
    if (rect.Size().y != height_ + extra) rect.SetSize({rect.Size().x, height_ + extra});
  }

 private:
  float height_;
};

Node PopupPanel(Node screen, const PopupOptions& options) {
  Backdrop(screen);
  // The ribbon and the cat stand out above the panel; the whole is centred.
  const float drop = options.cat ? 130 : 40;
  const Node panel = Image(ClearArea(screen), "kit/panel", options.size.x, options.size.y).Named("Popup").At(0, -drop);
  panel.Get<engine::Image>().blocksTouches = true;
  // Fitted at once, so that the panel has its height before the first update.
  if (options.tall) panel.Add<TallPanel>(options.size.y).Fit();
  return panel.PopIn();
}

Node PopupTitle(Node panel, const PopupOptions& options) {
  // A panel 920 wide gets a ribbon of 790, and one of 1040 reaches the limit of 860.
  const float width = std::min(options.size.x - 130, 860.f);
  const float ribbonTop = width * 0.118f;
  // The cat is built before the ribbon and its paws after, which puts the ribbon between them in
  // the drawing order.
  if (options.cat) Icon(panel, "kit/peek", 270).At(anchor::kTop, 0, ribbonTop + 48).Sway(3, 3);
  const Node ribbon = Ribbon(panel, options.title, options.ribbon, width).At(anchor::kTop, 0, -20);
  if (options.cat) Icon(panel, "kit/peek_paws", 250).At(anchor::kTop, 0, ribbonTop - 12);
  return ribbon;
}

Node PageFrame(Node screen, const PageOptions& options) {
  PatternedBackdrop(screen, options.ground);
  const Node frame = Box(ClearArea(screen)).Named("Page");
  // Anchored to the bottom and top of the clear area with no height of its own to add, the frame
  // follows the area's height at a fixed width.
  frame.GetRect().SetAnchors(anchor::kBottom, anchor::kTop).SetSizeDelta({kPageWidth, 0});
  if (options.panel) Image(frame, "kit/panel").Stretch({20, 130, 20, 0});
  // With a panel, 1080 less 90 at either side leaves the body 900 wide.
  const Node body = Layer(frame, options.panel ? Insets{90, 270, 90, 90} : Insets{.top = 250}).Named("Body");
  return {frame.GetObject(), body.GetObject()};
}

}  // namespace

Node Ribbon(Node parent, std::string_view title, const theme::Tone& tone, float width) {
  const Node ribbon = Image(parent, tone.Sprite("ribbon"), width, width * kRibbonAspect).Named("Ribbon");
  Text(ribbon, title, width * 0.094f, tone).Size(width * 0.68f, width * 0.13f).At(0, width * 0.043f);
  return ribbon;
}

Popup::Popup(Node screen, const PopupOptions& options)
    : Node(PopupPanel(screen, options)),
      title_(PopupTitle(*this, options)),
      footer_(Row(*this, 30).At(anchor::kBottom, 0, 180)) {}

Node Popup::CloseButton(Click click) const {
  return ui::CloseButton(*this, std::move(click)).At(anchor::kTopRight, -50, -44);
}

Node Popup::Button(std::string_view text, const theme::Tone& tone, Click click, Vec2 size) const {
  // The `ui::` is needed, as the plain name would find this member instead of the free function.
  return ui::Button(footer_, text, tone, std::move(click), size);
}

Page::Page(Node screen, const PageOptions& options)
    : Node(PageFrame(screen, options)),
      title_(Ribbon(GetObject(), options.title, options.ribbon, 780).At(anchor::kTop, 0, -150)) {}

Node Page::CloseButton(Click click) const {
  return ui::CloseButton(GetObject(), std::move(click)).At(anchor::kTopRight, -84, -150);
}

}  // namespace ui
