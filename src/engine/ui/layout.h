// Rows, columns and grids. A group places its active children that have a rectangle, at the end of a frame in which
// they or their sizes changed; between such changes they are free to be moved.
#pragma once

#include <vector>

#include "engine/scene/registry.h"
#include "engine/ui/rect_transform.h"

namespace engine {

struct LayoutOptions {
  Vec2 spacing{0};
  Insets padding;
  // Where the children sit in the group, as an anchor.
  Vec2 align = anchor::kCenter;
  // Sizes the group to its children: a row's width, the height of a column or grid.
  bool fitContent = false;
};

class LayoutGroup : public Registered<LayoutGroup> {
 public:
  // Places the children now, even while the group is inactive.
  void Arrange();
  void ArrangeIfChanged();
  void OnEnable() override;

  LayoutOptions options;

 protected:
  // Without a cell size, children keep their own. 0 columns is one endless row.
  LayoutGroup(LayoutOptions options, int columns, Vec2 cell) : options(options), columns_(columns), cell_(cell) {}

 private:
  struct Item {
    Ref<RectTransform> rect;
    Vec2 size;
    bool operator==(const Item&) const = default;
  };

  void Gather(std::vector<Item>& items) const;
  Vec2 LineSize(std::size_t first, std::size_t end) const;

  int columns_;
  Vec2 cell_;
  std::vector<Item> placed_;
  std::vector<Item> present_;
  Rect placedIn_;
};

class RowLayout : public LayoutGroup {
 public:
  explicit RowLayout(LayoutOptions options = {}) : LayoutGroup(options, 0, Vec2(0)) {}
};

class ColumnLayout : public LayoutGroup {
 public:
  explicit ColumnLayout(LayoutOptions options = {}) : LayoutGroup(options, 1, Vec2(0)) {}
};

// A last row that is not full is aligned by itself.
class GridLayout : public LayoutGroup {
 public:
  GridLayout(int columns, Vec2 cell, LayoutOptions options = {}) : LayoutGroup(options, columns, cell) {}
};

// Brings every canvas and layout group up to date at once.
void UpdateLayout();
// Has the groups look at their children again at the end of the frame.
void RequestLayout();

}  // namespace engine
