// The shipped files with some assets' texts stood in for, by asset name ("config/levels.json"): a level being tried, or
// a test's own table and map. Everything else, the player's data included, goes to the files beneath.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/ports/files.h"

namespace platform {

using AssetTexts = std::map<std::string, std::string, std::less<>>;

class ReplacedFiles final : public engine::Files {
 public:
  ReplacedFiles(std::shared_ptr<engine::Files> shipped, AssetTexts replaced)
      : shipped_(std::move(shipped)), replaced_(std::move(replaced)) {}

  std::optional<std::string> FindAsset(std::string_view name) const override {
    if (const auto found = replaced_.find(name); found != replaced_.end()) return found->second;
    return shipped_->FindAsset(name);
  }
  bool HasAsset(std::string_view name) const override { return replaced_.contains(name) || shipped_->HasAsset(name); }
  std::vector<std::string> ListAssets(std::string_view folder) const override { return shipped_->ListAssets(folder); }
  std::string AssetPath(std::string_view name) const override { return shipped_->AssetPath(name); }
  std::optional<std::string> ReadData(std::string_view name) const override { return shipped_->ReadData(name); }
  bool WriteData(std::string_view name, std::string_view text) override { return shipped_->WriteData(name, text); }
  bool RemoveData(std::string_view name) override { return shipped_->RemoveData(name); }
  std::string DataFolder() const override { return shipped_->DataFolder(); }

 private:
  std::shared_ptr<engine::Files> shipped_;
  AssetTexts replaced_;
};

}  // namespace platform
