// The shipped assets and the player's data folder.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A missing or malformed asset. Its message is the one line that the player or designer is shown.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Names are relative, such as "config/levels.json". One that would leave its folder names no file.
class Files {
 public:
  virtual ~Files() = default;

  virtual std::optional<std::string> FindAsset(std::string_view name) const = 0;
  virtual bool HasAsset(std::string_view name) const = 0;
  // The file names in an asset folder, sorted.
  virtual std::vector<std::string> ListAssets(std::string_view folder) const = 0;
  // For libraries that open the file themselves.
  virtual std::string AssetPath(std::string_view name) const = 0;

  virtual std::optional<std::string> ReadData(std::string_view name) const = 0;
  // Replaces the file as a whole, or leaves it as it was and answers false.
  virtual bool WriteData(std::string_view name, std::string_view text) = 0;
  virtual bool RemoveData(std::string_view name) = 0;
  virtual std::string DataFolder() const = 0;

  std::string ReadAsset(std::string_view name) const {
    if (auto text = FindAsset(name)) return std::move(*text);
    throw AssetError(AssetPath(name) + ": cannot be read");
  }
};

}  // namespace engine
