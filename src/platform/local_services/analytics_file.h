// Analytics that stay on the machine: one JSON line per event in analytics.jsonl of the data folder. When the file
// passes its limit it becomes analytics.1.jsonl, replacing the one before, so the two never hold more than twice it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/ports/analytics.h"

namespace platform {

class AnalyticsFile final : public engine::AnalyticsLog {
 public:
  static constexpr std::uintmax_t kDefaultLimit = 2 << 20;

  // Without a folder the lines go nowhere.
  AnalyticsFile(const std::filesystem::path& dataDir, std::string installId, std::uintmax_t limit = kDefaultLimit);

  void Event(const std::string& sink, const std::string& name, const std::string& params) override;
  void UserProperty(const std::string& name, const std::string& value) override;
  std::string InstallId() override { return installId_; }

 private:
  void Write(const std::string& line);

  std::filesystem::path file_;
  std::string installId_;
  std::uintmax_t limit_;
  std::uintmax_t size_ = 0;
  std::ofstream out_;
};

}  // namespace platform
