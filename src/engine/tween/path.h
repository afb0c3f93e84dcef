// A line or a smooth curve through points, measured so that it can be travelled at an even speed.
#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class MeasuredPath {
 public:
  MeasuredPath() = default;
  MeasuredPath(const std::vector<Vec3>& points, PathType type);

  float Length() const { return distances_.empty() ? 0 : distances_.back(); }
  Vec3 At(float distance) const;
  // How far along the path the point of that index lies.
  float DistanceOf(std::size_t point) const { return distances_[point * samplesPerSpan_]; }

 private:
  std::size_t samplesPerSpan_ = 1;
  std::vector<Vec3> samples_;
  std::vector<float> distances_;
};

}  // namespace engine
