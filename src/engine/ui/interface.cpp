/*
 * Turns the tree of canvases into one flat list of widgets, each with the context it is drawn in,
 * and answers from that list. Flattener brings the layout up to date, then walks canvas by canvas
 * from back to front. Drawing and the visible texts read the list forwards, while a touch searches
 * it backwards for the frontmost widget. The list is shared memory that the next Flatten
 * overwrites, so a span must be used up before another query runs.
 */
#include "engine/ui/interface.h"

#include <algorithm>
#include <span>
#include <tuple>

#include "engine/ports/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_math.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch_router.h"

namespace engine {
namespace {

struct Placed {
  Widget* widget;
  DrawContext context;
};

// Flattens the canvases into their widgets, back to front. It runs only for a picture or a touch, never in a frame
// that has neither, and keeps its memory between runs.
class Flattener {
 public:
  // Good until the next call.
  std::span<const Placed> Run(bool drawing) {
    UpdateLayout();
    placed_.clear();
    picture_ = {Vec2(0), Ports().device->ScreenSize()};
    for (Canvas* canvas : Canvas::All()) {
      if (!canvas->IsRoot()) continue;
      Defer(*canvas,
            {.worldToScreen = canvas->WorldToScreen(), .pixelsPerUnit = canvas->PixelsPerUnit(), .drawing = drawing});
    }
    VisitDeferred(0);
    return placed_;
  }

 private:
  struct Deferred {
    Canvas* canvas;
    std::tuple<bool, int, std::size_t> order;
    DrawContext context;
  };

  void Defer(Canvas& canvas, DrawContext context) {
    // False sorts before true, so canvases in the world lie behind those on the screen; then a
    // lower sortingOrder is further back, and equal ones keep the order in which they were found.
    deferred_.push_back({&canvas, {!canvas.InWorld(), canvas.sortingOrder, deferred_.size()}, std::move(context)});
    // A nested canvas starts again with the whole screen as its clip, whatever clips its parent.
    deferred_.back().context.clip = picture_;
  }

  void VisitDeferred(std::size_t first) {
    const std::size_t end = deferred_.size();
    std::ranges::sort(std::span(deferred_).subspan(first), {}, &Deferred::order);
    for (std::size_t i = first; i < end; ++i) {
      // Visit takes its own copy of the context, as it can grow deferred_ and so move the
      // elements.
      Visit(deferred_[i].canvas->GetObject(), deferred_[i].context);
      // The visit may have appended nested canvases from index end on. They are sorted and visited
      // now, so they lie over their parent canvas but beneath its next sibling, and the call
      // shrinks the list back to end.
      VisitDeferred(end);
    }
    deferred_.resize(first);
  }

  void Visit(Object& object, DrawContext context) {
    const auto* rect = object.Get<RectTransform>();
    context.rect = rect ? rect->LocalRect() : Rect();
    context.localToScreen = context.worldToScreen * object.WorldMatrix();
    const std::size_t first = placed_.size();
    for (const auto& component : object.Components()) {
      auto* widget = component.get() != rect && component->Enabled() ? dynamic_cast<Widget*>(component.get()) : nullptr;
      if (!widget) continue;
      widget->Shape(context);
      placed_.push_back({widget, {}});
    }
    // When drawing, an object faded to nothing drops its own widgets and its whole branch, nested
    // canvases included; for touches it stays in the list.
    if (context.drawing && context.tint.a <= 0) return placed_.resize(first);
    for (std::size_t i = first; i < placed_.size(); ++i) placed_[i].context = context;

    for (const auto& child : object.Children()) {
      if (!child->ActiveInHierarchy()) continue;
      auto* nested = child->Get<Canvas>();
      nested && nested->Enabled() ? Defer(*nested, context) : Visit(*child, context);
    }
  }

  Rect picture_;
  std::vector<Placed> placed_;
  std::vector<Deferred> deferred_;
};

std::span<const Placed> Flatten(bool drawing) { return World::Local<Flattener>().Run(drawing); }

TouchHit Hit(std::span<const Placed> widgets, Vec2 point) {
  for (auto i = widgets.size(); i-- > 0;) {
    const auto& [widget, context] = widgets[i];
    if (context.catchesTouches && widget->CatchesTouches() && context.Covers(point)) {
      return {widget->GetObject(), context.interactable};
    }
  }
  return {};
}

bool Reaches(const TouchHit& hit, const Object& target) {
  // An empty hit is not interactable, so PointerTarget is asked only after a real one.
  return hit.interactable && PointerTarget(hit.object.Get()) == &target;
}

}  // namespace

void DrawInterface(DrawList& list) {
  for (const auto& [widget, context] : Flatten(true)) widget->Draw(list, context);
}

TouchHit HitTest(Vec2 screenPoint) { return Hit(Flatten(false), screenPoint); }

std::vector<ControlOnScreen> ControlsOnScreen() {
  std::vector<ControlOnScreen> controls;
  // One list serves every hit test here; calling HitTest instead would flatten again and overwrite
  // the list being walked.
  const auto widgets = Flatten(false);
  for (const auto& [widget, context] : widgets) {
    auto* control = dynamic_cast<Control*>(widget);
    if (!control) continue;
    const Vec2 center = context.ToScreen(context.rect.Center());
    controls.push_back({control, center, Reaches(Hit(widgets, center), control->GetObject())});
  }
  return controls;
}

bool IsReachable(const Object& target) {
  const auto* rect = target.Get<RectTransform>();
  return rect && Reaches(HitTest(ScreenPointOf(target, {rect->LocalRect().Center(), 0})), target);
}

void ScrollIntoView(const Object& target) {
  // The walk starts at the parent, so a target that is itself a list is not scrolled, and inner
  // lists move before outer ones.
  for (const Object* at = target.Parent(); at; at = at->Parent()) {
    if (auto* list = at->Get<ScrollView>(); list && list->draggable) list->ScrollTo(target);
  }
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const auto& [widget, context] : Flatten(true)) {
    const auto* label = dynamic_cast<Label*>(widget);
    if (!label || label->Text().empty() || label->Alpha() <= 0) continue;
    // A label without a size is not limited to one, and still shows.
    const Rect box{context.rect.min - 1.f, context.rect.max + 1.f};
    if (IsEmpty(Intersection(ScreenBounds(context.localToScreen, box), context.clip))) continue;
    texts.push_back(label->richText ? PlainText(label->Text()) : label->Text());
  }
  return texts;
}

bool IsTyping() { return World::Local<TouchRouter>().IsTyping(); }

}  // namespace engine
