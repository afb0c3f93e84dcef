/*
 * Each event or user property becomes one line of compact JSON and goes through Write, which
 * appends it, moves a full file aside and keeps the byte count by addition after one look at the
 * disk at construction.
 */
#include "platform/local_services/analytics_file.h"

#include <nlohmann/json.hpp>

namespace platform {

AnalyticsFile::AnalyticsFile(const std::filesystem::path& dataDir, std::string installId, std::uintmax_t limit)
    : installId_(std::move(installId)), limit_(limit) {
  if (dataDir.empty()) return;
  file_ = dataDir / "analytics.jsonl";
  std::error_code error;
  size_ = std::filesystem::exists(file_, error) ? std::filesystem::file_size(file_, error) : 0;
  if (error) size_ = 0;
}

void AnalyticsFile::Event(const std::string& sink, const std::string& name, const std::string& params) {
  nlohmann::ordered_json line{{"sink", sink}, {"name", name}};
  line["params"] = nlohmann::ordered_json::parse(params, nullptr, /*allow_exceptions=*/false);
  // Params that do not parse become an empty object, so the event is still logged and its line
  // stays valid JSON.
  if (line["params"].is_discarded()) line["params"] = nlohmann::ordered_json::object();
  Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AnalyticsFile::UserProperty(const std::string& name, const std::string& value) {
  const nlohmann::ordered_json line{{"sink", "backend"}, {"property", name}, {"value", value}};
  Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AnalyticsFile::Write(const std::string& line) {
  if (file_.empty()) return;
  // With a limit of 100 and 90 bytes held, a 10-byte line needs 11 with its newline, so the file
  // is moved aside first. A line longer than the limit still goes into an empty file.
  if (size_ + line.size() + 1 > limit_ && size_ > 0) {
    out_.close();
    std::error_code ignored;
    std::filesystem::rename(file_, file_.parent_path() / "analytics.1.jsonl", ignored);
    size_ = 0;
  }
  if (!out_.is_open()) out_.open(file_, std::ios::app);
  out_ << line << '\n';
  out_.flush();
  size_ += line.size() + 1;
}

}  // namespace platform
