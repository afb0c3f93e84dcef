/*
 * Builds the picture as one SVG string from back to front: grid with both axes' labels, then the
 * bars, then the win-rate lines, so that later layers cover earlier ones. Grid, bars and lines
 * take their places from the same two scales, which is what makes them line up. The points must
 * come in ascending order of level, since the last one sets the width of the level scale; with
 * none, the empty grid is still drawn.
 */
#include "levels/plot.h"

#include <fmt/format.h>

namespace levels {

namespace {

constexpr int kWidth = 960, kHeight = 420;
constexpr int kLeft = 50, kRight = 50, kTop = 40, kBottom = 50;
constexpr int kMaxCars = 60;

// The half puts a level at the middle of its slot: level 1 of 100 lands at 50 + 860 * 0.5 / 100 =
// 54.3.
double X(int level, int levels) { return kLeft + (kWidth - kLeft - kRight) * (level - 0.5) / std::max(1, levels); }
// SVG counts y downwards, hence the 1 - fraction: 0 gives 370, the bottom of the plot, and 1 gives
// 40, its top.
double Y(double fraction) { return kTop + (kHeight - kTop - kBottom) * (1 - fraction); }

}  // namespace

std::string DifficultyCurve(const std::vector<CurvePoint>& points) {
  const int levels = points.empty() ? 1 : points.back().level;
  const double bar = double(kWidth - kLeft - kRight) / std::max(1, levels) * 0.7;
  std::string svg = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
      "font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"{0}\" height=\"{1}\" fill=\"#fffaf0\"/>\n",
      kWidth, kHeight);
  svg += fmt::format(
      "<text x=\"{}\" y=\"22\" font-size=\"15\" font-weight=\"bold\">Cars per level (bars, right "
      "axis; hard levels red) and win rates (lines, left axis)</text>\n",
      kLeft);
  for (int percent = 0; percent <= 100; percent += 25) {
    const double y = Y(percent / 100.0);
    svg += fmt::format("<line x1=\"{}\" x2=\"{}\" y1=\"{:.1f}\" y2=\"{:.1f}\" stroke=\"#ddd\"/>\n", kLeft,
                       kWidth - kRight, y, y);
    svg += fmt::format("<text x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\">{}%</text>\n", kLeft - 6, y + 4, percent);
    // Multiplied before dividing, so that whole numbers suffice: 25% stands beside 60 * 25 / 100 =
    // 15 cars.
    svg += fmt::format("<text x=\"{}\" y=\"{:.1f}\">{}</text>\n", kWidth - kRight + 6, y + 4, kMaxCars * percent / 100);
  }
  for (const CurvePoint& point : points) {
    const double top = Y(double(point.cars) / kMaxCars);
    svg += fmt::format("<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"{}\"/>\n",
                       X(point.level, levels) - bar / 2, top, bar, Y(0) - top, point.hard ? "#f4a3a3" : "#cfd8e6");
  }
  const auto line = [&](int CurvePoint::*rate, const char* color, const char* name, int slot) {
    std::string path;
    for (const CurvePoint& point : points) {
      // An unmeasured level is left out rather than drawn as 0%, and the line runs straight
      // between its measured neighbours.
      if (point.*rate < 0) continue;
      path +=
          fmt::format("{}{:.1f},{:.1f} ", path.empty() ? "M" : "L", X(point.level, levels), Y((point.*rate) / 100.0));
    }
    svg += fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"1.8\"/>\n", path, color);
    const int x = kLeft + 20 + slot * 110;
    svg += fmt::format("<line x1=\"{}\" x2=\"{}\" y1=\"{}\" y2=\"{}\" stroke=\"{}\" stroke-width=\"3\"/>\n", x, x + 20,
                       kHeight - 14, kHeight - 14, color);
    svg += fmt::format("<text x=\"{}\" y=\"{}\">{}</text>\n", x + 26, kHeight - 10, name);
  };
  line(&CurvePoint::planner, "#2a9d4b", "planner", 0);
  line(&CurvePoint::greedy, "#e08a1e", "greedy", 1);
  line(&CurvePoint::random, "#7b4fc9", "random", 2);
  for (int level = 10; level <= levels; level += 10) {
    svg += fmt::format("<text x=\"{:.1f}\" y=\"{}\" text-anchor=\"middle\">{}</text>\n", X(level, levels),
                       kHeight - kBottom + 16, level);
  }
  svg +=
      fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">level</text>\n", kWidth / 2, kHeight - kBottom + 30);
  return svg + "</svg>\n";
}

}  // namespace levels
