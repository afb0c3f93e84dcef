// Files under the player's data folder, and texts passed through the save cipher on their way to and from them.
// Platform errors (a locked or unwritable file) reach the caller as std::filesystem::filesystem_error.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/storage/encryption.h"

namespace GFramework::Utils {

class FileUtilities {
 public:
  static inline bool IS_ENCYPT_GAME = true;
  // The cipher's pass phrase, the `ENCYPT_GAME_KEY` of config/file_utilities.json.
  static const std::string& ENCYPT_GAME_KEY();

  static std::string GetWritableFolder();
  static std::string GetWritablePath(std::string_view relativeFilePath);
  // An existing folder is kept, or emptied when `replace` is set.
  static void CreateDirectory(std::string_view folder, bool replace);

  // Nothing for an empty path or a missing file.
  static std::optional<Bytes> LoadFile(std::string_view filePath, bool isAbsolutePath = false);
  static std::optional<std::vector<std::string>> LoadTextFile(std::string_view filePath, bool isAbsolutePath = false);
  static std::optional<std::vector<std::string>> GetFiles(std::string_view directoryPath, bool isAbsolutePath = false);
  // Makes the file's folder when it is missing.
  static bool IsFileExist(std::string_view filePath, bool isAbsolutePath = false);

  // The full path written, or nothing for an empty path.
  static std::optional<std::string> SaveFile(const Bytes& bytes, std::string_view filePath, bool isAbsolutePath = false,
                                             bool isSaveResource = false);
  // With `isSaveResource` the text goes to the shipped assets' Resources folder too, as a designer's tool wants.
  static std::optional<std::string> SaveTextFile(std::string_view text, std::string_view filePath,
                                                 bool isAbsolutePath = false, bool isSaveResource = false);
  // Touches no port, so that a worker thread may call it.
  static std::optional<std::string> SaveFileOtherThread(const Bytes& bytes, std::string_view absoluteFilePath);
  static bool DeleteFile(std::string_view filePath, bool isAbsolutePath = false);

  static std::string EncodeData(std::string_view rawText);
  // A text that cannot be decrypted comes back unchanged, so that plain texts written before still load.
  static std::string DecodeData(std::string_view encodeText);
};

}  // namespace GFramework::Utils
