/*
 * Casts rays by moving them into each box's own space, where the box is axis-aligned. Both
 * raycasts share one loop that normalizes the direction, filters by layer and passes hits to a
 * callback. One keeps the nearest hit, the other collects and sorts them.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <limits>

namespace engine {
namespace {

template <class Visit>
void ForEachHit(Ray ray, float maxDistance, LayerMask mask, const Visit& visit) {
  if (ray.direction == Vec3(0)) return;
  ray.direction = glm::normalize(ray.direction);
  for (const BoxCollider* box : BoxCollider::All()) {
    if (!(mask & MaskOf(box->GetObject().layer))) continue;
    if (const auto distance = box->Intersect(ray, maxDistance)) {
      visit(RayHit{box->GetObject(), ray.origin + ray.direction * *distance, *distance});
    }
  }
}

}  // namespace

std::optional<float> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
  const Object& object = GetObject();
  if (std::exchange(poseVersion_, object.PoseVersion()) != object.PoseVersion()) {
    // A box scaled to nothing along an axis has no inverse, so rays miss it.
    flat_ = std::abs(glm::determinant(glm::mat3(object.WorldMatrix()))) < 1e-12f;
    if (!flat_) toLocal_ = glm::affineInverse(object.WorldMatrix());
  }
  if (flat_) return std::nullopt;

  const Vec3 origin = Vec3(toLocal_ * Vec4(ray.origin, 1)) - center;
  // Left unnormalized, so that distances stay in world units when the object is scaled.
  const Vec3 direction = toLocal_ * Vec4(ray.direction, 0);
  const Vec3 half = size * 0.5f;
  float enter = -std::numeric_limits<float>::infinity();
  float leave = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these two faces can only hit if it starts between them; dividing would
    // blow up.
    if (std::abs(direction[axis]) < 1e-9f) {
      if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float toLow = (-half[axis] - origin[axis]) / direction[axis];
    const float toHigh = (half[axis] - origin[axis]) / direction[axis];
    // For a box of size 2 at the origin and a ray from z = -5 along +z, enter becomes 4 and leave
    // at most 6.
    enter = std::max(enter, std::min(toLow, toHigh));
    leave = std::min(leave, std::max(toLow, toHigh));
  }
  // A negative entry means that the ray starts inside the box or has it behind.
  if (enter < 0 || enter > leave) return std::nullopt;
  return enter;
}

std::optional<RayHit> Raycast(Ray ray, float maxDistance, LayerMask mask) {
  std::optional<RayHit> nearest;
  ForEachHit(ray, maxDistance, mask, [&nearest](RayHit hit) {
    if (!nearest || hit.distance < nearest->distance) nearest = std::move(hit);
  });
  return nearest;
}

std::vector<RayHit> RaycastAll(Ray ray, float maxDistance, LayerMask mask) {
  std::vector<RayHit> hits;
  ForEachHit(ray, maxDistance, mask, [&hits](RayHit hit) { hits.push_back(std::move(hit)); });
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

}  // namespace engine
