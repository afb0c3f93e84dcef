#include "game/art/kit/containers.h"

#include "engine/ports/device.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/screens/effects/backgrounds.h"
#include "game/art/kit/basics.h"

namespace ui {
namespace {

// Anchors its rectangle to the device's safe area, and follows when the window changes.
class SafeAreaAnchors : public Component {
 public:
  void Fit() {
    const Device& device = *Ports().device;
    const Rect share{device.SafeArea().min / device.ScreenSize(), device.SafeArea().max / device.ScreenSize()};
    if (share == fitted_) return;
    fitted_ = share;
    RectTransform::Of(GetObject()).SetAnchors({share.min.x, 1 - share.max.y}, {share.max.x, 1 - share.min.y});
  }
  void Update() override { Fit(); }

 private:
  Rect fitted_;
};

Node Cover(Node screen, Color color) {
  const Node cover = Image(screen, {}).Named("Backdrop").Stretch().Tint(color);
  cover.Get<engine::Image>().blocksTouches = true;
  return cover;
}

}  // namespace

Node SafeArea(Node screen) {
  const Node area = Layer(screen).Named("SafeArea");
  area.Add<SafeAreaAnchors>().Fit();
  return area;
}

Node ClearArea(Node screen) {
  const Node area = Layer(screen, {.bottom = theme::kBannerHeight}).Named("ClearArea");
  area.Add<SafeAreaAnchors>().Fit();
  return area;
}

Node Backdrop(Node screen, float alpha) { return Cover(screen, theme::kNight).Alpha(alpha); }

Node PatternedBackdrop(Node screen, const theme::Tone& tone) {
  const Node ground = Cover(screen, glm::mix(tone.light, tone.base, 0.45f));
  Image(ground, "kit/fade").Stretch().Tint(tone.lip);
  const Node paws = Image(ground, "kit/paws").Stretch().Alpha(0.11f);
  paws.Get<engine::Image>().fit = ImageFit::Tile;
  paws.Add<GFramework::Utils::LoopingBackGround>().Speed = 0.4f;
  return ground;
}

Node Row(Node parent, float spacing) {
  const Node row = Box(parent).Named("Row");
  row.Add<RowLayout>(LayoutOptions{.spacing = Vec2(spacing), .fitContent = true});
  return row;
}

Node Column(Node parent, float spacing) {
  const Node column = Box(parent).Named("Column");
  column.Add<ColumnLayout>(LayoutOptions{.spacing = Vec2(spacing), .fitContent = true});
  return column;
}

Node Grid(Node parent, int columns, Vec2 cell, Vec2 spacing) {
  const Node grid = Box(parent, (cell.x + spacing.x) * float(columns) - spacing.x, cell.y).Named("Grid");
  grid.Add<GridLayout>(columns, cell, LayoutOptions{.spacing = spacing, .fitContent = true});
  return grid;
}

Node ScrollList(Node parent, float spacing, float padding) {
  const Node viewport = Layer(parent).Named("ScrollList");
  Object& content = viewport.Add<ScrollView>().Content().GetObject();
  content.Add<ColumnLayout>(LayoutOptions{.spacing = Vec2(spacing),
                                          .padding = {.top = padding, .bottom = padding},
                                          .align = anchor::kTop,
                                          .fitContent = true});
  return {viewport.GetObject(), content};
}

}  // namespace ui
