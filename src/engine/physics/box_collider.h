// Oriented boxes, and rays cast against them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/registry.h"

namespace engine {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask(0);
constexpr LayerMask MaskOf(int layer) { return LayerMask(1) << layer; }

// Takes its layer and tag from its object.
class BoxCollider : public Registered<BoxCollider> {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : size(size), center(center) {}

  // How far along the ray (of unit direction) the box begins. Nothing for a ray that starts inside it.
  std::optional<float> Intersect(const Ray& ray, float maxDistance) const;

  // In the object's own space.
  Vec3 size;
  Vec3 center;

 private:
  mutable Mat4 toLocal_{1};
  mutable unsigned poseVersion_ = 0;
  mutable bool flat_ = false;
};

struct RayHit {
  Ref<Object> object;
  Vec3 point{0};
  float distance = 0;
};

// The nearest hit.
std::optional<RayHit> Raycast(Ray ray, float maxDistance, LayerMask mask = kAllLayers);
// Every hit, nearest first.
std::vector<RayHit> RaycastAll(Ray ray, float maxDistance, LayerMask mask = kAllLayers);

}  // namespace engine
