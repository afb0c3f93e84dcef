// Keeps other copies of the game out of a data folder. The system lifts it however the process ends.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

struct FolderInUse : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class FolderLock {
 public:
  // Throws FolderInUse. The lock is on the folder itself, so it needs no right to write there.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

}  // namespace platform
