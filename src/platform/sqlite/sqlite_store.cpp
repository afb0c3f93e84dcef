/*
 * Answers reads from a map in memory and notes which keys changed, so that Save writes only those.
 * Loading tries up to three ways of opening the file and keeps the rows it got before a failure.
 * When a damaged file has been renamed, each value in memory is marked as changed, which makes the
 * next save build a whole new file. Keys stay marked until a commit succeeds.
 */
#include "platform/sqlite/sqlite_store.h"

#include <filesystem>

#include "engine/log.h"
#include "engine/scene/world.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool HasContents(const std::string& path) {
  std::error_code error;
  // On failure file_size returns a huge number, so the size alone would not do and the error is
  // asked first.
  const auto size = fs::file_size(path, error);
  return !error && size > 0;
}

}  // namespace

// lock_ is the first member, so the folder is locked before the file is read and stays locked
// until the writer is closed.
SqliteStore::SqliteStore(const std::string& folder) : lock_(folder), path_(folder + "/prefs.db") {
  if (HasContents(path_)) Load();
}

std::optional<SqliteStore::Value> SqliteStore::Get(std::string_view key) const {
  const auto entry = values_.find(key);
  if (entry == values_.end()) return std::nullopt;
  return entry->second;
}

void SqliteStore::Set(std::string_view key, Value value) {
  if (Get(key) == value) return;
  values_[std::string(key)] = std::move(value);
  changedKeys_.emplace(key);
}

void SqliteStore::Delete(std::string_view key) {
  // A marked key without a value tells WriteChanges to delete its row.
  if (values_.erase(std::string(key))) changedKeys_.emplace(key);
}

void SqliteStore::DeleteAll() {
  for (const auto& [key, value] : values_) changedKeys_.insert(key);
  values_.clear();
}

bool SqliteStore::Save() {
  if (changedKeys_.empty()) return true;
  if (holdsUnreadValues_) {
    Report("not saved, as it could not be read at the start");
    return false;
  }
  try {
    WriteChanges();
    changedKeys_.clear();
    return true;
  } catch (const DatabaseError& error) {
    writer_.reset();  // Rolls the transaction back.
    Report(fmt::format("not saved: {}", error.what()));
    if (error.isDamage) SetAside(error);
    return false;
  }
}

void SqliteStore::Load() {
  using enum Database::Mode;
  for (Database::Mode mode : {ReadWrite, Exclusive, Frozen}) {
    try {
      ReadValues(mode);
      holdsUnreadValues_ = mode == Frozen && HasContents(path_ + "-wal");
      return;
    } catch (const DatabaseError& error) {
      // Damage met in this last mode moves nothing; saving is blocked instead, so the file stays
      // as it was.
      if (mode == Frozen) {
        holdsUnreadValues_ = true;
        Report(fmt::format("cannot be read: {}", error.what()));
      } else if (error.isDamage) {
        SetAside(error);
        Save();
        return;
      }
    }
  }
}

void SqliteStore::ReadValues(Database::Mode mode) {
  Database database(path_, mode);
  // A first save that was cut short leaves a file without tables.
  bool hasTables = false;
  database.Run("SELECT 1 FROM sqlite_schema", {}, [&hasTables](const Database::Row&) { hasTables = true; });
  if (!hasTables) return;

  database.Run("SELECT CAST(key AS TEXT), value FROM prefs", {}, [this](Database::Row row) {
    if (row[0] && row[1]) values_[std::get<std::string>(*row[0])] = std::move(*row[1]);
  });
  // This comes after the reading, so that the rows are already in values_ when it throws and
  // SetAside can mark them.
  database.Run("PRAGMA integrity_check(1)", {}, [](Database::Row row) {
    if (row[0] != Value("ok")) throw DatabaseError("its integrity check fails", /*isDamage=*/true);
  });
}

void SqliteStore::SetAside(const DatabaseError& damage) {
  std::error_code error;
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", path_, number);
  }
  fs::rename(path_, aside, error);
  if (error) return Report(fmt::format("is damaged ({}) and cannot be moved: {}", damage.what(), error.message()));

  // SQLite finds a log by the database's name, so the companions must take the new name too. They
  // may not exist, and a failure here is ignored.
  for (const char* companion : {"-wal", "-shm"}) fs::rename(path_ + companion, aside + companion, error);
  Report(fmt::format("is damaged ({}) and was set aside as {}", damage.what(), aside));
  for (const auto& [key, value] : values_) changedKeys_.insert(key);
}

void SqliteStore::WriteChanges() {
  if (!writer_) {
    writer_.emplace(path_, Database::Mode::ReadWrite);
    writer_->Run("PRAGMA journal_mode = WAL");
    writer_->Run("PRAGMA synchronous = FULL");
    writer_->Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  }
  // Takes the write lock at once, so a busy file fails before any row is touched.
  writer_->Run("BEGIN IMMEDIATE");
  for (const std::string& key : changedKeys_) {
    // Not a replace: a table that another program made without a primary key would gain a row at every save.
    writer_->Run("DELETE FROM prefs WHERE key = ?", {key});
    if (const auto value = Get(key)) writer_->Run("INSERT INTO prefs(key, value) VALUES(?, ?)", {key, *value});
  }
  writer_->Run("COMMIT");
}

void SqliteStore::Report(const std::string& problem) const {
  // The store is opened before there is a world with a log.
  if (engine::World::Exists()) {
    engine::Log("{}: {}", path_, problem);
  } else {
    fmt::print(stderr, "{}: {}\n", path_, problem);
  }
}

}  // namespace platform
