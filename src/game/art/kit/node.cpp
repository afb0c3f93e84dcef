/*
 * Carries out the chained calls that place, restyle and animate an object while it is built. Each
 * call changes the shared object and returns a copy of the handle, so calls can be strung together
 * on a temporary. Placement goes through the RectTransform, colour through the first Graphic
 * found, text through the Label's style, and motion through a component added to the object.
 */
#include "game/art/kit/node.h"

#include "engine/ui/label.h"
#include "game/art/kit/idle_motion.h"

using namespace engine;

namespace ui {
namespace {

using Kind = IdleMotion::Kind;

Node WithMotion(Node node, Kind kind, float amount, float seconds, float phase = 0) {
  node.Add<IdleMotion>(kind, amount, seconds, phase);
  return node;
}

// Edits a copy of the label's style and hands it back whole through SetStyle. Get also searches
// beneath the object, so a button's node restyles its caption.
template <class Change>
Node Restyled(Node node, Change change) {
  Label& label = node.Get<Label>();
  TextStyle style = label.Style();
  change(style);
  label.SetStyle(style);
  return node;
}

}  // namespace

Node Node::At(float x, float y) const { return At(anchor::kCenter, x, y); }

Node Node::At(Vec2 anchor, float x, float y) const {
  GetRect().Place({x, y}, GetRect().Size(), anchor);
  return *this;
}

Node Node::Size(float width, float height) const {
  GetRect().SetSize({width, height});
  return *this;
}

Node Node::Stretch(Insets insets) const {
  GetRect().Stretch(insets);
  return *this;
}

Node Node::StretchX(float margin) const {
  RectTransform& rect = GetRect();
  const Rect parent = RectTransform::Of(*object_->Parent()).LocalRect();
  const float level = rect.AnchoredPosition().y;
  // Works back from the present position to the anchor's height as a fraction of the parent. In a
  // parent from -100 to 100, a local y of 30 at level 30 gives (30 - 30 + 100) / 200 = 0.5. The
  // lower bound of 1 avoids a division by zero in a parent without height.
  const float anchorY = (object_->LocalPosition().y - level - parent.min.y) / std::max(parent.Size().y, 1.f);
  // Between anchors at both sides the size delta counts from the parent's width, so -2 * margin
  // leaves one margin at either side.
  rect.SetSizeDelta({-2 * margin, rect.Size().y}).SetAnchors({0, anchorY}, {1, anchorY});
  rect.SetAnchoredPosition({0, level});
  return *this;
}

Node Node::Scale(float scale) const {
  object_->SetLocalScale(scale);
  return *this;
}

Node Node::Rotate(float degrees) const {
  object_->SetLocalEulerAngles({0, 0, degrees});
  return *this;
}

Node Node::Tint(Color color) const {
  Get<Graphic>().SetColor(color);
  return *this;
}

Node Node::Alpha(float alpha) const {
  Get<Graphic>().SetAlpha(alpha);
  return *this;
}

Node Node::Align(Vec2 anchor) const {
  return Restyled(*this, [anchor](TextStyle& style) { style.align = anchor; });
}

Node Node::Wrap() const {
  return Restyled(*this, [](TextStyle& style) { style.wrap = true; });
}

Node Node::Named(std::string name) const {
  object_->name = std::move(name);
  return *this;
}

Node Node::Hidden() const {
  object_->SetActive(false);
  return *this;
}

Node Node::Behind() const {
  object_->SetSiblingIndex(0);
  return *this;
}

Node Node::Unarranged() const {
  GetRect().ignoreLayout = true;
  return *this;
}

Node Node::Pulse(float amount, float seconds) const { return WithMotion(*this, Kind::Pulse, amount, seconds); }

Node Node::Bob(float distance, float seconds, float phase) const {
  return WithMotion(*this, Kind::Bob, distance, seconds, phase);
}

Node Node::Sway(float degrees, float seconds, float phase) const {
  return WithMotion(*this, Kind::Sway, degrees, seconds, phase);
}

Node Node::Spin(float seconds) const { return WithMotion(*this, Kind::Spin, -360, seconds); }

Node Node::Twinkle(float phase) const { return WithMotion(*this, Kind::Twinkle, 0.85f, 1.5f, phase); }

Node Node::PopIn(float delay) const {
  Add<Entrance>(delay);
  return *this;
}

}  // namespace ui
