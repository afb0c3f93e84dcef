// An analytics port that keeps what reaches it, as "sink name params" lines.
#pragma once

#include <string>
#include <vector>

#include "engine/ports/analytics.h"

class RecordingAnalytics : public engine::AnalyticsLog {
 public:
  void Event(const std::string& sink, const std::string& name, const std::string& params) override {
    lines.push_back(sink + " " + name + (params == "{}" ? "" : " " + params));
  }
  void UserProperty(const std::string& name, const std::string& value) override {
    lines.push_back("property " + name + "=" + value);
  }
  std::string InstallId() override { return "install-1"; }

  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
};
