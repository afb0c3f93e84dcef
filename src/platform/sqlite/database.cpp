#include "platform/sqlite/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace platform {
namespace {

// Enough for another program's brief look at the file, and short enough to pass as a slow frame.
constexpr int kBusyMilliseconds = 100;

std::string Uri(const std::string& path, Database::Mode mode) {
  std::string uri = "file:";
  for (unsigned char letter : path) uri += fmt::format("%{:02X}", letter);
  return mode == Database::Mode::Frozen ? uri + "?mode=ro&immutable=1" : uri;
}

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *whole);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
  const auto& text = std::get<std::string>(value);
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::optional<Database::Value> Column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
      return std::int64_t(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, index);
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
      return std::string(text, sqlite3_column_bytes(statement, index));
    }
    case SQLITE_BLOB: {
      // Another program may have stored a text as bytes; it is still the player's.
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
      return std::string(bytes ? bytes : "", sqlite3_column_bytes(statement, index));
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

Database::Database(const std::string& path, Mode mode) : connection_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int flags = SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int result = sqlite3_open_v2(Uri(path, mode).c_str(), &opened, flags, nullptr);
  connection_.reset(opened);
  Check(result);
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
  if (mode == Mode::Exclusive) Run("PRAGMA locking_mode = EXCLUSIVE");
}

void Database::Run(const char* sql, const std::vector<Value>& parameters, const std::function<void(Row)>& onRow) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
  for (int i = 0; i < std::ssize(parameters); ++i) Check(Bind(statement, i + 1, parameters[i]));

  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    if (!onRow) continue;
    Row row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(Column(statement, i));
    onRow(std::move(row));
  }
  Check(result);
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  // Our statements are fixed, so a plain error means that the file holds other tables than ours.
  const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  // Closing would otherwise fold the log into the damaged file and delete it.
  if (isDamage) sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  throw DatabaseError(sqlite3_errmsg(connection_.get()), isDamage);
}

}  // namespace platform
