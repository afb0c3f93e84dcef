// One connection to an SQLite file. Every failure is thrown as DatabaseError.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/ports/key_value_store.h"

struct sqlite3;

namespace platform {

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), isDamage(isDamage) {}

  // The fault lies in the file's contents, not in the disk or its permissions.
  bool isDamage;
};

class Database {
 public:
  using Value = engine::KeyValueStore::Value;
  // A column that is null reads as nothing, and a blob as a text of its bytes.
  using Row = std::vector<std::optional<Value>>;

  enum class Mode {
    ReadWrite,
    // Needs no room for a shared index, so it works on a full disk.
    Exclusive,
    // Creates nothing, so it works in a read-only folder, but it does not see the write-ahead log.
    Frozen,
  };

  Database(const std::string& path, Mode mode);

  void Run(const char* sql, const std::vector<Value>& parameters = {}, const std::function<void(Row)>& onRow = {});

 private:
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace platform
