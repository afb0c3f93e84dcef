#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "drive/temp_folder.h"
#include "platform/local_services/analytics_file.h"

namespace {

namespace fs = std::filesystem;

TEST(AnalyticsFileTest, LinesStayWithinTwiceTheLimit) {
  TempFolder folder;
  platform::AnalyticsFile file(folder.Path(), "install", /*limit=*/1000);
  for (int i = 0; i < 200; ++i) file.Event("backend", "level_win", R"({"level":)" + std::to_string(i) + "}");
  const fs::path current = fs::path(folder.Path()) / "analytics.jsonl";
  const fs::path older = fs::path(folder.Path()) / "analytics.1.jsonl";
  EXPECT_LE(fs::file_size(current), 1000u);
  EXPECT_LE(fs::file_size(older), 1000u);
  std::ifstream in(current);
  std::string last;
  for (std::string line; std::getline(in, line);) last = line;
  EXPECT_EQ(last, R"({"sink":"backend","name":"level_win","params":{"level":199}})");
}

TEST(AnalyticsFileTest, ParametersThatAreNoJsonBecomeAnEmptyObject) {
  TempFolder folder;
  platform::AnalyticsFile file(folder.Path(), "install");
  file.Event("engine", "x", "{broken");
  file.UserProperty("level_reach", "3");
  std::ifstream in(fs::path(folder.Path()) / "analytics.jsonl");
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_EQ(first, R"({"sink":"engine","name":"x","params":{}})");
  EXPECT_EQ(second, R"({"sink":"backend","property":"level_reach","value":"3"})");
}

}  // namespace
