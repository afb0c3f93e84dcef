/*
 * Maps asset and data names onto paths in two folders. Names go through Inside first, which
 * answers an empty path for one it refuses; reads, listings and writes then fail as they would for
 * a missing file. File system errors come back as empty results or false, and only a missing asset
 * folder throws here.
 */
#include "platform/disk_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Empty when the name would lead out of the folder.
fs::path Inside(const std::string& folder, std::string_view name) {
  const fs::path relative(name);
  // Whole steps are compared, so "a..b" passes, while "a/../b" is refused although it would end up
  // inside.
  const bool climbs = std::any_of(relative.begin(), relative.end(), [](const fs::path& step) { return step == ".."; });
  // An empty folder would leave the name relative to the working directory, and a null character
  // would cut the path short in system calls.
  if (folder.empty() || name.empty() || name.find('\0') != name.npos || relative.is_absolute() || climbs) return {};
  return folder / relative;
}

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::optional<std::string> Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  // Some systems let a folder be opened like a file, so the kind is checked as well.
  if (!file || !IsFile(path)) return std::nullopt;
  std::ostringstream text;
  // An empty file copies nothing and gives an empty string, not nullopt.
  text << file.rdbuf();
  return std::move(text).str();
}

}  // namespace

DiskFiles::DiskFiles(std::string assetFolder, std::string dataFolder)
    : assetFolder_(std::move(assetFolder)), dataFolder_(std::move(dataFolder)) {
  std::error_code error;
  if (!fs::is_directory(assetFolder_, error)) throw engine::AssetError(assetFolder_ + ": no such asset folder");
  // A folder that cannot be made shows in the writes that fail; the game is still playable.
  fs::create_directories(dataFolder_, error);
}

std::optional<std::string> DiskFiles::FindAsset(std::string_view name) const {
  return Read(Inside(assetFolder_, name));
}
bool DiskFiles::HasAsset(std::string_view name) const { return IsFile(Inside(assetFolder_, name)); }
std::string DiskFiles::AssetPath(std::string_view name) const { return Inside(assetFolder_, name); }

std::vector<std::string> DiskFiles::ListAssets(std::string_view folder) const {
  std::vector<std::string> names;
  std::error_code error;
  // On an error the iterator equals the end, so a missing folder lists as empty. Subfolders are
  // listed too, by bare name.
  for (const auto& entry : fs::directory_iterator(Inside(assetFolder_, folder), error)) {
    names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

std::optional<std::string> DiskFiles::ReadData(std::string_view name) const { return Read(Inside(dataFolder_, name)); }

bool DiskFiles::WriteData(std::string_view name, std::string_view text) {
  const fs::path path = Inside(dataFolder_, name);
  if (path.empty()) return false;
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  // The text goes to a draft that then replaces the target, so a failed write leaves the old file
  // as it was.
  const fs::path draft = path.string() + ".writing";
  std::ofstream file(draft, std::ios::binary);
  file << text;
  // Closing flushes, so a full disk shows in the stream's state before the rename.
  file.close();
  if (file) fs::rename(draft, path, error);
  if (file && !error) return true;
  fs::remove(draft, error);
  return false;
}

bool DiskFiles::RemoveData(std::string_view name) {
  std::error_code error;
  // False both when nothing was there and when the removal failed.
  return fs::remove(Inside(dataFolder_, name), error);
}

}  // namespace platform
