/*
 * Loads, saves, lists and deletes files, and passes texts through the cipher. Relative paths go
 * through FullPath to the data folder that the files port names, while absolute ones are used as
 * given. Every save ends in Write, which makes missing folders and replaces the old contents.
 * Loading and saving do not encrypt: a caller runs EncodeData before a save and DecodeData after a
 * load. These two share the pass phrase that ENCYPT_GAME_KEY reads once and keeps.
 */
#include "framework/storage/file_utilities.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/ports/files.h"
#include "framework/prelude.h"
#include "framework/storage/config_reader.h"

using namespace engine;

namespace GFramework::Utils {

namespace fs = std::filesystem;

namespace {

// The field's name is also its key in the JSON, so the two must be renamed together. An empty
// phrase is refused while loading, before anything is encrypted with it.
struct Settings {
  std::string ENCYPT_GAME_KEY;
  void Read(const ConfigReader& in) {
    READ_FIELDS(in, ENCYPT_GAME_KEY);
    in.Check(!ENCYPT_GAME_KEY.empty(), "the pass phrase is empty");
  }
};

fs::path FullPath(std::string_view path, bool isAbsolutePath) {
  return isAbsolutePath ? fs::path(path) : fs::path(FileUtilities::GetWritablePath(path));
}

// Stream exceptions are switched on so that a failed open or write is not passed over, and are
// rethrown as the filesystem_error that callers expect. Binary mode keeps line ends as they are
// given.
std::optional<std::string> Write(std::string_view contents, const fs::path& path) {
  // A bare file name has no parent folder to make.
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream file;
  file.exceptions(std::ios::failbit | std::ios::badbit);
  try {
    file.open(path, std::ios::binary | std::ios::trunc);
    file.write(contents.data(), std::streamsize(contents.size()));
  } catch (const std::ios::failure& error) {
    throw fs::filesystem_error(error.what(), path, std::make_error_code(std::errc::io_error));
  }
  return path.string();
}

// A view into `bytes`, not a copy, so the bytes must outlive it.
std::string_view AsText(const Bytes& bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

}  // namespace

const std::string& FileUtilities::ENCYPT_GAME_KEY() {
  struct Cached {
    std::optional<std::string> key;
  };
  auto& cached = World::Local<Cached>().key;
  // The slot is filled only after the file has been read and checked, so if that throws, the next
  // call tries again. The returned reference points into the slot.
  if (!cached) cached = ConfigReader::Open("config/file_utilities.json").As<Settings>().ENCYPT_GAME_KEY;
  return *cached;
}

std::string FileUtilities::GetWritableFolder() { return Ports().files->DataFolder(); }

std::string FileUtilities::GetWritablePath(std::string_view relativeFilePath) {
  return GetWritableFolder() + "/" + std::string(relativeFilePath);
}

void FileUtilities::CreateDirectory(std::string_view folder, bool replace) {
  const fs::path path = GetWritablePath(folder);
  // Removes the whole tree, and does nothing when the path is missing.
  if (replace) fs::remove_all(path);
  fs::create_directories(path);
}

std::optional<Bytes> FileUtilities::LoadFile(std::string_view filePath, bool isAbsolutePath) {
  if (filePath.empty()) return std::nullopt;
  std::ifstream file(FullPath(filePath, isAbsolutePath), std::ios::binary);
  if (!file) return std::nullopt;
  // The buffer iterator takes every byte as it is, blanks included. An empty file gives empty
  // Bytes, not nothing.
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

std::optional<std::vector<std::string>> FileUtilities::LoadTextFile(std::string_view filePath, bool isAbsolutePath) {
  if (filePath.empty()) return std::nullopt;
  std::ifstream file(FullPath(filePath, isAbsolutePath));
  if (!file) return std::nullopt;
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    // Files with Windows line ends give the same lines as others: "a\r\nb\n" gives "a" and "b",
    // with no empty line at the end.
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<std::vector<std::string>> FileUtilities::GetFiles(std::string_view directoryPath, bool isAbsolutePath) {
  if (directoryPath.empty()) return std::nullopt;
  const fs::path folder = FullPath(directoryPath, isAbsolutePath);
  if (!fs::is_directory(folder)) return std::nullopt;
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Subfolders are neither listed nor entered, and an empty folder gives an empty list.
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  }
  // A directory iterator promises no order, so sorting keeps the result the same from run to run.
  std::ranges::sort(files);
  return files;
}

bool FileUtilities::IsFileExist(std::string_view filePath, bool isAbsolutePath) {
  const fs::path path = FullPath(filePath, isAbsolutePath);
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // A folder at this path does not count as a file.
  return fs::is_regular_file(path);
}

std::optional<std::string> FileUtilities::SaveFile(const Bytes& bytes, std::string_view filePath, bool isAbsolutePath,
                                                   bool) {
  if (filePath.empty()) return std::nullopt;
  return Write(AsText(bytes), FullPath(filePath, isAbsolutePath));
}

std::optional<std::string> FileUtilities::SaveTextFile(std::string_view text, std::string_view filePath,
                                                       bool isAbsolutePath, bool isSaveResource) {
  if (filePath.empty()) return std::nullopt;
  // The asset copy is written first, so if it throws, the data folder's file is left untouched.
  // The path returned is that of the second write.
  if (isSaveResource) Write(text, Ports().files->AssetPath("Resources/" + std::string(filePath)));
  return Write(text, FullPath(filePath, isAbsolutePath));
}

std::optional<std::string> FileUtilities::SaveFileOtherThread(const Bytes& bytes, std::string_view absoluteFilePath) {
  if (absoluteFilePath.empty()) return std::nullopt;
  // FullPath is passed by because it may ask Ports() for the data folder.
  return Write(AsText(bytes), fs::path(absoluteFilePath));
}

bool FileUtilities::DeleteFile(std::string_view filePath, bool isAbsolutePath) {
  // Returns false when there was nothing to delete. A folder is removed only if it is empty, and
  // otherwise throws.
  return fs::remove(FullPath(filePath, isAbsolutePath));
}

std::string FileUtilities::EncodeData(std::string_view rawText) {
  // With the flag off, the key is not asked for, so its config file is not opened.
  return IS_ENCYPT_GAME ? Encryption::Encrypt(rawText, ENCYPT_GAME_KEY()) : std::string(rawText);
}

std::string FileUtilities::DecodeData(std::string_view encodeText) {
  if (!IS_ENCYPT_GAME) return std::string(encodeText);
  // The callback sets this during Decrypt. Testing `plain` for emptiness instead would return the
  // encrypted form of a text that was empty.
  bool readable = false;
  std::string plain = Encryption::Decrypt(encodeText, ENCYPT_GAME_KEY(), [&](bool ok) { readable = ok; });
  return readable ? plain : std::string(encodeText);
}

}  // namespace GFramework::Utils
