// The difficulty curve of the campaign as a picture: cars per level, and the bots' win rates.
#pragma once

#include <string>
#include <vector>

namespace levels {

struct CurvePoint {
  int level = 0;
  int cars = 0;
  bool hard = false;
  // Per cent; below 0 when not measured.
  int planner = -1, greedy = -1, random = -1;
};

// An SVG document.
std::string DifficultyCurve(const std::vector<CurvePoint>& points);

}  // namespace levels
