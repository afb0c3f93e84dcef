/*
 * Divides a screen into areas and provides the boxes that arrange their children. SafeArea nests a
 * Content box in a layer fitted to the notch, and ClearArea builds on SafeArea. Content is
 * re-fitted each frame, so it follows changes of the window. Both backdrops rest on Cover, which
 * stops touches from reaching what is beneath. Rows, columns, grids and lists are plain nodes with
 * a layout component that fits them to their content.
 */
#include "game/art/kit/containers.h"

#include "engine/ports/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/device/screen_fit.h"
#include "framework/screens/effects/backgrounds.h"
#include "game/art/kit/basics.h"

using namespace engine;

namespace ui {
namespace {

// An image without a sprite is a plain fill, which the tint then colours.
Node Cover(Node screen, Color color) {
  const Node cover = Image(screen, {}).Named("Backdrop").Stretch().Tint(color);
  cover.Get<engine::Image>().blocksTouches = true;
  return cover;
}

// Lays its content out at least 1920 units tall. A canvas that keeps the width of a screen between 9:16 and 2:3 is
// shorter than that, and the screens are drawn for the full height: there the content is laid out at 1920 and scaled
// down to the room there is, which also leaves it a little wider.
class KeepsReferenceHeight : public FollowsParentRoom {
 protected:
  void Place(Vec2 room) override {
    // A room 1080 by 1728 gives 1728 / 1920 = 0.9, so the content is laid out at 1200 by 1920 and
    // drawn at 0.9. A room taller than 1920 keeps scale 1, and one without height does too, which
    // avoids dividing by 0 below.
    const float scale = room.y > 0 ? std::min(1.f, room.y / Canvas::kReferenceSize.y) : 1.f;
    RectTransform& rect = RectTransform::Of(GetObject());
    // This runs every frame, so an unchanged room must end here instead of setting the same size
    // again. The same room yields exactly the same numbers, so comparing floats for equality
    // works.
    if (rect.Size() == room / scale && GetObject().LocalScale().x == scale) return;
    // Both anchors are at the middle, so the size is absolute and the scaling keeps the content
    // centred.
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f)).SetSize(room / scale);
    GetObject().SetLocalScale(scale);
  }
};

}  // namespace

Node SafeArea(Node screen) {
  const Node area = Layer(screen).Named("SafeArea");
  // The outer area is fitted first, because the content measures itself against its parent.
  // Calling Fit now gives both their size before the first Update.
  area.Add<GFramework::Notch::DetectNotchScreen>().Fit();
  const Node content = Box(area).Named("Content");
  content.Add<KeepsReferenceHeight>().Fit();
  return content;
}

Node ClearArea(Node screen) { return Layer(SafeArea(screen), {.bottom = theme::kBannerHeight}).Named("ClearArea"); }

Node Backdrop(Node screen, float alpha) { return Cover(screen, theme::kNight).Alpha(alpha); }

Node PatternedBackdrop(Node screen, const theme::Tone& tone) {
  const Node ground = Cover(screen, glm::mix(tone.light, tone.base, 0.45f));
  // Added in drawing order: the fade lies on the ground, and the faint paws on the fade.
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
  // There is one gap fewer than there are columns: 3 cells of 200 with gaps of 20 make 220 * 3 -
  // 20 = 640.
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
  // The node joins two objects: the viewport as its own, and the scrolled content as the place
  // where children are added.
  return {viewport.GetObject(), content};
}

}  // namespace ui
