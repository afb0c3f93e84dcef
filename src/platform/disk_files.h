// Assets and player data as folders on disk.
#pragma once

#include "engine/ports/files.h"

namespace platform {

class DiskFiles : public engine::Files {
 public:
  // Throws AssetError when the asset folder is not there. The data folder is made.
  DiskFiles(std::string assetFolder, std::string dataFolder);

  std::optional<std::string> FindAsset(std::string_view name) const override;
  bool HasAsset(std::string_view name) const override;
  std::vector<std::string> ListAssets(std::string_view folder) const override;
  std::string AssetPath(std::string_view name) const override;

  std::optional<std::string> ReadData(std::string_view name) const override;
  bool WriteData(std::string_view name, std::string_view text) override;
  bool RemoveData(std::string_view name) override;
  std::string DataFolder() const override { return dataFolder_; }

 private:
  std::string assetFolder_;
  std::string dataFolder_;
};

}  // namespace platform
