/*
 * Turns waypoints into a chain of short straight pieces and stores the distance travelled up to
 * each sample. At then finds the piece that holds a given distance, so equal steps of distance
 * give equal steps along the path.
 */
#include "engine/tween/path.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

namespace engine {

MeasuredPath::MeasuredPath(const std::vector<Vec3>& points, PathType type)
    : samplesPerSpan_(type == PathType::Linear ? 1 : 16) {
  if (points.empty()) return;
  const std::size_t last = points.size() - 1;
  samples_.push_back(points.front());
  for (std::size_t span = 0; span < last; ++span) {
    const Vec3 before = points[span == 0 ? 0 : span - 1];
    const Vec3 after = points[std::min(span + 2, last)];
    for (std::size_t step = 1; step < samplesPerSpan_; ++step) {
      // Each span adds 15 points between its ends and then the exact waypoint. Waypoint n is
      // therefore sample 16 * n, which DistanceOf relies on.
      const float along = float(step) / float(samplesPerSpan_);
      samples_.push_back(glm::catmullRom(before, points[span], points[span + 1], after, along));
    }
    samples_.push_back(points[span + 1]);
  }
  distances_.push_back(0);
  for (std::size_t i = 1; i < samples_.size(); ++i) {
    distances_.push_back(distances_.back() + glm::distance(samples_[i - 1], samples_[i]));
  }
}

Vec3 MeasuredPath::At(float distance) const {
  if (samples_.empty()) return Vec3(0);
  // With distances 0, 3, 7 and a distance of 5, next is 2 and `along` is (5 - 3) / (7 - 3) = 0.5.
  // The search goes past equal distances, so repeated points do not lead to a division by zero.
  const auto next = std::size_t(std::ranges::upper_bound(distances_, distance) - distances_.begin());
  if (next == 0) return samples_.front();
  if (next == samples_.size()) return samples_.back();
  const float along = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
  return glm::mix(samples_[next - 1], samples_[next], along);
}

}  // namespace engine
