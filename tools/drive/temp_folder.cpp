/*
 * Makes a uniquely named folder, with mkdtemp filling in the X's of path_ in place, and removes it
 * later.
 */
#include "drive/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "purrking-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TempFolder::~TempFolder() {
  // Takes the error instead of a throw, which must not leave a destructor.
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}
