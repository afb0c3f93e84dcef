/*
 * Keeps the scene tree, with its active states, lifetimes and transforms. A parent owns its
 * children and the world owns the roots, so a move takes the owning pointer out with Detach and
 * puts it into another list. Activation first settles flags through the subtree, then runs hooks.
 * World matrices are computed on demand: a setter only marks the subtree as moved. Destruction
 * runs the hooks, ends the lives that references watch, and leaves the memory to the world's
 * graveyard.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 by) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = by[axis] == 0 ? 0 : value[axis] / by[axis];
  return value;
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}
Object::~Object() = default;

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
  Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(childName)));
  child.parent_ = this;
  child.position_ = localPosition;
  // Copied without running hooks, as the child has no components yet. Beneath an object under
  // construction it starts inactive, and the later refresh reaches it.
  child.activeInHierarchy_ = activeInHierarchy_;
  ++World::Current().hierarchyVersion_;
  return child;
}

Object& Object::AddChild(std::string childName, const Template& build) {
  return World::Current().Instantiate(std::move(childName), build, this);
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
  return parent_ ? parent_->children_ : World::Current().roots_;
}

std::unique_ptr<Object> Object::Detach() {
  auto& siblings = Siblings();
  // The list and the index are both found through parent_, so that is cleared only after the
  // erase.
  const auto place = siblings.begin() + SiblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  ++World::Current().hierarchyVersion_;
  return self;
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
  if (parent == parent_ || dying_) return;
  if (parent && parent->IsChildOf(*this)) throw std::logic_error(name + " cannot be placed beneath itself");
  // The world pose is read while the old parent still applies; after Detach it would be computed
  // as for a root.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  auto self = Detach();
  parent_ = parent;
  Siblings().push_back(std::move(self));
  MarkMoved();
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // World scale is a per-axis product, so division undoes it: a world scale of 6 beneath a
    // parent of 2 becomes a local 3.
    SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
  }
  if (parent && !parent->Lifetime().Alive()) return DestroyImmediate();
  RefreshActive();
}

Object* Object::Find(std::string_view path) {
  if (path.empty()) return this;
  const auto slash = path.find('/');
  for (const auto& child : children_) {
    // "Body/Lid" finds the child "Body" and passes "Lid" on to it. The first child of that name
    // decides; a later namesake is not tried.
    if (child->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

int Object::SiblingIndex() const {
  const auto& siblings = Siblings();
  return int(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (dying_) return;
  Object* parent = parent_;
  auto self = Detach();
  // Detach cleared the parent, and Siblings needs it to find the right list. The index counts
  // without this object: moving A to 1 in A, B, C gives B, A, C.
  parent_ = parent;
  auto& siblings = Siblings();
  siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), std::move(self));
}

bool Object::IsChildOf(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  ++World::Current().hierarchyVersion_;
  RefreshActive();
}

void Object::RefreshActive() {
  const bool wasActive = activeInHierarchy_;
  RefreshActiveFlags();
  if (wasActive != activeInHierarchy_) RunActivationHooks();
}

// The whole subtree changes state before any hook runs, so that a hook finds its children as they will be.
void Object::RefreshActiveFlags() {
  const bool active = activeSelf_ && !underConstruction_ && !dying_ && (!parent_ || parent_->activeInHierarchy_);
  // Descendants depend on this object only through this flag, so if it stays the same, theirs do
  // too.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  if (!active) {
    for (const auto& component : components_) component->StopAllRoutines();
  }
  for (const auto& child : children_) child->RefreshActiveFlags();
}

void Object::RunActivationHooks() {
  // Hooks may rearrange the subtree. The pointers stay good: memory is only freed between frames. A hook that
  // activates another object lists that one's components past the end of these, so one list serves every nesting,
  // and an object taken from a pool costs no new memory.
  std::vector<Component*>& components = World::Current().activating_;
  const std::size_t first = components.size();
  CollectComponents(components);
  for (std::size_t i = first, end = components.size(); i < end; ++i) components[i]->RunActivationHooks();
  components.resize(first);
}

void Object::CollectComponents(std::vector<Component*>& out) const {
  for (const auto& component : components_) out.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(out);
}

void Object::Attach(std::unique_ptr<Component> component, bool updates, bool lateUpdates) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  added.wantsTick_ = {updates, lateUpdates};
  ++World::Current().hierarchyVersion_;
  // On an active object, Awake and OnEnable run before Add returns. During construction the object
  // is inactive, so they wait.
  added.RunActivationHooks();
}

void Object::Destroy() { World::Current().doomed_.emplace_back(this); }

void Object::DestroyChildren() {
  while (!children_.empty()) {
    // A dying child stays in the list until its own destruction detaches it, and DestroyImmediate
    // skips it, so going on would loop forever.
    if (children_.back()->dying_) return;
    children_.back()->DestroyImmediate();
  }
}

void Object::DestroyImmediate() {
  if (dying_) return;
  dying_ = true;
  // With dying_ set, this turns the subtree inactive and runs OnDisable where due. The components
  // are collected afterwards, to include any that those hooks added. Lives end only after
  // OnDestroy, so hooks can still follow references into the subtree.
  RefreshActive();
  std::vector<Component*> components;
  CollectComponents(components);
  for (Component* component : components) component->RunDestroyHook();
  EndSubtree();
  World::Current().graveyard_.push_back(Detach());
}

void Object::EndSubtree() {
  dying_ = true;
  EndLife();
  for (const auto& component : components_) component->EndLife();
  for (const auto& child : children_) child->EndSubtree();
}

// A moved object's descendants are always marked too, so the walk can stop at the first one that is.
void Object::MarkMoved() {
  if (moved_) return;
  moved_ = true;
  for (const auto& child : children_) child->MarkMoved();
}

void Object::UpdateWorldMatrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation_);
  const Mat4 local(Vec4(axes[0] * scale_.x, 0), Vec4(axes[1] * scale_.y, 0), Vec4(axes[2] * scale_.z, 0),
                   Vec4(position_, 1));
  // Asking the parent for its matrix refreshes that first. So an up-to-date object never has a
  // marked ancestor, which the early stop in MarkMoved relies on.
  world_ = parent_ ? parent_->WorldMatrix() * local : local;
  moved_ = false;
  ++poseVersion_;
}

void Object::SetLocalPosition(Vec3 position) {
  position_ = position;
  MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  rotation_ = rotation;
  MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  MarkMoved();
}

Vec3 Object::Position() const { return parent_ ? Vec3(WorldMatrix()[3]) : position_; }
Quat Object::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }
Vec3 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
  // The conjugate inverts a unit quaternion; normalizing keeps rounding errors from building up
  // over repeated calls.
  SetLocalRotation(parent_ ? glm::normalize(glm::conjugate(parent_->Rotation()) * rotation) : rotation);
}

Vec3 Object::Right() const { return Rotation() * Vec3(1, 0, 0); }
Vec3 Object::Up() const { return Rotation() * Vec3(0, 1, 0); }
Vec3 Object::Forward() const { return Rotation() * Vec3(0, 0, 1); }

Vec3 Object::TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  // Undoes translation, rotation and scale, in the reverse of the order in which the matrix
  // applies them. For a root at x = 10 with scale 2 and no rotation, world x = 14 gives (14 - 10)
  // / 2 = 2.
  return DivideOrZero(glm::conjugate(rotation_) * (inParent - position_), scale_);
}

}  // namespace engine
