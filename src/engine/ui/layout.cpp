/*
 * Places children in lines and resizes groups to fit them, pass after pass, until no group asks
 * for more or the passes run out. LayoutSystem runs at the world's OnLayout or through
 * UpdateLayout: it fits the canvases after a change of screen size, then has the groups compare
 * their children with what they last placed. A rectangle that changes during a pass requests
 * another one, which is how a change spreads between nested groups.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ports/device.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Groups within groups settle one level a pass.
constexpr int kMostPasses = 8;

class LayoutSystem : public Tracked {
 public:
  LayoutSystem() { World::Current().OnLayout.Add(this, &LayoutSystem::Update); }

  void Update() {
    const World& world = World::Current();
    const Vec2 screen = world.platform.device->ScreenSize();
    if (std::exchange(screen_, screen) != screen) {
      for (Canvas* canvas : Canvas::All()) canvas->Fit();
    }
    requested |= std::exchange(hierarchy_, world.HierarchyVersion()) != world.HierarchyVersion();
    // The request is cleared before the pass, so one made while arranging leads to another pass.
    // One left after the last pass stays set for the next update.
    for (int pass = 0; pass < kMostPasses && std::exchange(requested, false); ++pass) {
      const auto& groups = LayoutGroup::All();
      for (std::size_t i = 0; i < groups.size(); ++i) groups[i]->ArrangeIfChanged();
    }
  }

  bool requested = false;

 private:
  Vec2 screen_{0};
  std::uint64_t hierarchy_ = 0;
};

}  // namespace

void UpdateLayout() { World::Local<LayoutSystem>().Update(); }
void RequestLayout() { World::Local<LayoutSystem>().requested = true; }

void LayoutGroup::OnEnable() {
  Registered::OnEnable();
  RequestLayout();
}

void LayoutGroup::Gather(std::vector<Item>& items) const {
  items.clear();
  for (const auto& child : GetObject().Children()) {
    auto* rect = child->ActiveSelf() ? child->Get<RectTransform>() : nullptr;
    if (rect && !rect->ignoreLayout) items.push_back({rect, rect->Size()});
  }
}

void LayoutGroup::ArrangeIfChanged() {
  Gather(present_);
  // Positions are not compared, only the children, their order and sizes, and the group's own
  // rectangle.
  if (present_ != placed_ || RectTransform::Of(GetObject()).LocalRect() != placedIn_) Arrange();
}

Vec2 LayoutGroup::LineSize(std::size_t first, std::size_t end) const {
  // Starts one spacing short, so that the first item adds none: widths 30 and 50 with a spacing of
  // 10 give -10 + 40 + 60 = 90.
  Vec2 size{-options.spacing.x, 0};
  for (std::size_t i = first; i < end; ++i) {
    size = {size.x + options.spacing.x + placed_[i].size.x, std::max(size.y, placed_[i].size.y)};
  }
  return size;
}

void LayoutGroup::Arrange() {
  Gather(placed_);
  if (cell_ != Vec2(0)) {
    for (Item& item : placed_) item.size = item.rect->SetSize(cell_).Size();
  }
  const std::size_t count = placed_.size();
  // With no children this can be 0, but then the loops that step by it do not run.
  const std::size_t perLine = columns_ > 0 ? columns_ : count;
  Vec2 block{0};
  for (std::size_t first = 0; first < count; first += perLine) {
    const Vec2 line = LineSize(first, std::min(first + perLine, count));
    block = {std::max(block.x, line.x), block.y + line.y + (first > 0 ? options.spacing.y : 0)};
  }

  RectTransform& own = RectTransform::Of(GetObject());
  const Vec2 padMin{options.padding.left, options.padding.bottom};
  const Vec2 padMax{options.padding.right, options.padding.top};
  if (options.fitContent) {
    const Vec2 needed = block + padMin + padMax;
    own.SetSize(columns_ == 0 ? Vec2(needed.x, own.Size().y) : Vec2(own.Size().x, needed.y));
  }
  // Read after the fitting above, so that the group's own resize does not count as a change next
  // time.
  placedIn_ = own.LocalRect();

  const Rect area{placedIn_.min + padMin, placedIn_.max - padMax};
  // Lines go down from here: in an area from 0 to 100, a block of 40 has its top at 40 with an
  // align.y of 0, at 70 with 0.5 and at 100 with 1.
  float top = area.min.y + (area.Size().y - block.y) * options.align.y + block.y;
  for (std::size_t first = 0; first < count; first += perLine) {
    const std::size_t end = std::min(first + perLine, count);
    const Vec2 line = LineSize(first, end);
    float left = area.min.x + (area.Size().x - line.x) * options.align.x;
    for (std::size_t i = first; i < end; ++i) {
      const auto& [rect, size] = placed_[i];
      const Vec2 corner{left, top - line.y + (line.y - size.y) * options.align.y};
      rect->GetObject().SetLocalPosition({corner + size * rect->Pivot(), 0});
      left += size.x + options.spacing.x;
    }
    top -= line.y + options.spacing.y;
  }
}

}  // namespace engine
