// The key-value store in <folder>/prefs.db. Values live in memory, so play goes on whatever happens to the disk, and
// each save is one transaction. A damaged file is set aside as prefs.db.damaged-N, and what can be read of it is kept.
#pragma once

#include <map>
#include <set>

#include "platform/sqlite/database.h"
#include "platform/sqlite/folder_lock.h"

namespace platform {

class SqliteStore : public engine::KeyValueStore {
 public:
  // Throws FolderInUse while another store is open on the folder.
  explicit SqliteStore(const std::string& folder);

  std::optional<Value> Get(std::string_view key) const override;
  void Set(std::string_view key, Value value) override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;
  bool Save() override;

 private:
  void Load();
  void ReadValues(Database::Mode mode);
  void SetAside(const DatabaseError& damage);
  void WriteChanges();
  void Report(const std::string& problem) const;

  FolderLock lock_;
  std::string path_;
  std::optional<Database> writer_;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string> changedKeys_;
  // The file may hold progress that this run could not read, and a save would overwrite it.
  bool holdsUnreadValues_ = false;
};

}  // namespace platform
