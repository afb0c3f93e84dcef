// A node of the scene: a name, a transform, children and components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;
class Object;

// Fills a fresh object. No hook of its components runs until it has returned, so it can wire them in any order.
using Template = std::function<void(Object&)>;

class Object final : public Tracked {
 public:
  explicit Object(std::string name);
  ~Object();

  std::string name;
  std::string tag;
  int layer = 0;

  // Hierarchy. Root objects are made by World::Create and World::Instantiate.
  Object& AddChild(std::string childName = {}, Vec3 localPosition = Vec3(0));
  Object& AddChild(std::string childName, const Template& build);
  Object* Parent() const { return parent_; }
  // Null makes it a root. The world position, rotation and scale are kept unless `keepWorldPose` is false.
  void SetParent(Object* parent, bool keepWorldPose = true);
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  int ChildCount() const { return int(children_.size()); }
  Object& Child(int index) const { return *children_.at(index); }
  // The descendant at a path such as "Body/Lid"; an empty path is this object.
  Object* Find(std::string_view path);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsChildOf(const Object& ancestor) const;

  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }

  // At the end of the frame.
  void Destroy();
  void DestroyImmediate();
  void DestroyChildren();
  // Keeps a root object, with all beneath it, when another scene is loaded.
  void DontDestroyOnLoad() { survives_ = true; }

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  template <class T>
  T* Get() const;
  // These three include this object, and inactive ones.
  template <class T>
  T* GetInParent() const;
  template <class T>
  T* GetInChildren() const;
  template <class T, class Visit>
  void ForEachInChildren(const Visit& visit) const;

  // Transform.
  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEulerAngles() const { return ToEuler(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const;
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  Vec3 Right() const;
  Vec3 Up() const;
  Vec3 Forward() const;
  Vec3 TransformPoint(Vec3 local) const;
  // An axis that is scaled to zero maps to 0.
  Vec3 InverseTransformPoint(Vec3 world) const;
  const Mat4& WorldMatrix() const {
    if (moved_) UpdateWorldMatrix();
    return world_;
  }
  // Changes whenever WorldMatrix() does, so that what is derived from it can be cached.
  unsigned PoseVersion() const {
    WorldMatrix();
    return poseVersion_;
  }

 private:
  friend class World;

  void Attach(std::unique_ptr<Component> component, bool updates, bool lateUpdates);
  std::vector<std::unique_ptr<Object>>& Siblings() const;
  std::unique_ptr<Object> Detach();
  void MarkMoved();
  void UpdateWorldMatrix() const;
  void RefreshActive();
  void RefreshActiveFlags();
  void RunActivationHooks();
  void CollectComponents(std::vector<Component*>& out) const;
  void EndSubtree();

  Vec3 position_{0};
  mutable bool moved_ = true;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool underConstruction_ = false;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  Quat rotation_{1, 0, 0, 0};
  Vec3 scale_{1};
  mutable unsigned poseVersion_ = 0;
  mutable Mat4 world_{1};
  std::vector<std::unique_ptr<Component>> components_;
  bool survives_ = false;
  bool dying_ = false;
};

template <class T, class... Args>
T& Object::Add(Args&&... args) {
  // A hook that T inherits from Component still has Component's member type, and need not be called each frame.
  using Inherited = void (Component::*)();
  constexpr bool kNoUpdate = requires { requires std::same_as<decltype(&T::Update), Inherited>; };
  constexpr bool kNoLateUpdate = requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& added = *component;
  Attach(std::move(component), !kNoUpdate, !kNoLateUpdate);
  return added;
}

template <class T>
T* Object::Get() const {
  for (const auto& component : components_) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
T* Object::GetInParent() const {
  if (T* found = Get<T>()) return found;
  return parent_ ? parent_->GetInParent<T>() : nullptr;
}

template <class T>
T* Object::GetInChildren() const {
  if (T* found = Get<T>()) return found;
  for (const auto& child : children_) {
    if (T* found = child->GetInChildren<T>()) return found;
  }
  return nullptr;
}

template <class T, class Visit>
void Object::ForEachInChildren(const Visit& visit) const {
  // By index, since a visit may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (auto* found = dynamic_cast<T*>(components_[i].get())) visit(*found);
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInChildren<T>(visit);
}

}  // namespace engine
