#include "platform/sqlite_key_value_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/log.h"

namespace sk {

// Statements are prepared once at open; Commit() only binds and steps them.
struct SqliteKeyValueStore::Connection {
  sqlite3* db = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* eraseAll = nullptr;

  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    for (sqlite3_stmt* s : {begin, commit, rollback, upsert, erase, eraseAll}) sqlite3_finalize(s);
    sqlite3_close(db);
  }
  const char* Error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }
};

namespace {

// The stored kind of a value; the value column has no declared type, so SQLite keeps the
// storage class it was given (a string "42" stays text).
enum E_ValueKind { KindInt = 0, KindFloat = 1, KindString = 2 };

constexpr const char* kCreateSchema =
    "CREATE TABLE IF NOT EXISTS store_values ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK (kind BETWEEN 0 AND 2),"  // not IN (...): that builds a temp table per row
    " value"  // NULL only for a float NaN, which SQLite cannot store as a number
    ") WITHOUT ROWID";

enum class E_Setup { Ok, Unreadable, Busy, Failed };

E_Setup Classify(int code) {
  switch (code & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return E_Setup::Ok;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return E_Setup::Unreadable;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return E_Setup::Busy;
    default: return E_Setup::Failed;
  }
}

struct SetupOutcome {
  E_Setup kind = E_Setup::Ok;
  std::string detail;
};

SetupOutcome Fail(int code, const SqliteKeyValueStore::Connection& c) { return {Classify(code), c.Error()}; }

// Runs a one-row PRAGMA and returns its text in `text`.
int QueryText(sqlite3* db, const char* sql, std::string& text) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(stmt, 0);
      text = t ? reinterpret_cast<const char*>(t) : "";
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  return rc;
}

// A connection to a bad file is closed without the checkpoint SQLite would otherwise run, so the
// file is moved aside exactly as it was found.
void CloseUntouched(std::unique_ptr<SqliteKeyValueStore::Connection>& c) {
  if (c && c->db) sqlite3_db_config(c->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  c.reset();
}

SetupOutcome Abandon(SetupOutcome outcome, std::unique_ptr<SqliteKeyValueStore::Connection>& c) {
  CloseUntouched(c);
  return outcome;
}

int Prepare(sqlite3* db, const char* sql, sqlite3_stmt** stmt) {
  return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
}

// Opens the file, checks that it is a sound database, creates the table and prepares the
// statements. Does not read the values.
SetupOutcome Connect(const std::string& path, std::unique_ptr<SqliteKeyValueStore::Connection>& out) {
  auto c = std::make_unique<SqliteKeyValueStore::Connection>();
  int rc = sqlite3_open_v2(path.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return Abandon(Fail(rc, *c), c);
  sqlite3_extended_result_codes(c->db, 0);

  // The first read of the header: a file that is not a database fails here.
  std::string mode;
  rc = QueryText(c->db, "PRAGMA journal_mode = WAL", mode);
  if (rc != SQLITE_OK) return Abandon(Fail(rc, *c), c);
  if (mode != "wal") LogWarning("KeyValueStore: '%s' cannot use WAL mode (journal mode is '%s')", path.c_str(), mode.c_str());
  rc = sqlite3_exec(c->db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Abandon(Fail(rc, *c), c);

  std::string check;
  rc = QueryText(c->db, "PRAGMA quick_check(1)", check);
  if (rc != SQLITE_OK) return Abandon(Fail(rc, *c), c);
  if (check != "ok") return Abandon({E_Setup::Unreadable, check}, c);

  // Opening writes only to a new file, so a program reading the store does not stop the game.
  rc = sqlite3_exec(c->db, kCreateSchema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Abandon(Fail(rc, *c), c);
  std::string version;
  rc = QueryText(c->db, "PRAGMA user_version", version);
  if (rc == SQLITE_OK && version == "0") rc = sqlite3_exec(c->db, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Abandon(Fail(rc, *c), c);

  const std::pair<const char*, sqlite3_stmt**> statements[] = {
      {"BEGIN IMMEDIATE", &c->begin},
      {"COMMIT", &c->commit},
      {"ROLLBACK", &c->rollback},
      {"INSERT INTO store_values (key, kind, value) VALUES (?1, ?2, ?3)"
       " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
       &c->upsert},
      {"DELETE FROM store_values WHERE key = ?1", &c->erase},
      {"DELETE FROM store_values", &c->eraseAll},
  };
  for (const auto& [sql, stmt] : statements) {
    rc = Prepare(c->db, sql, stmt);
    if (rc != SQLITE_OK) return Abandon(Fail(rc, *c), c);
  }
  out = std::move(c);
  return {};
}

// Reads every row into `values`. A row this build cannot read is skipped with one log line and
// left on disk untouched, so nothing is lost for a build that can.
SetupOutcome Load(SqliteKeyValueStore::Connection& c, const std::string& path,
                  std::map<std::string, KeyValueStore::Value, std::less<>>& values) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(c.db, "SELECT key, kind, value FROM store_values", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return Fail(rc, c);
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    const int kind = sqlite3_column_int(stmt, 1);
    const int storage = sqlite3_column_type(stmt, 2);
    if (kind == KindInt && storage == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        values.insert_or_assign(std::move(key), KeyValueStore::Value(static_cast<int>(v)));
        continue;
      }
    } else if (kind == KindFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
      values.insert_or_assign(std::move(key), KeyValueStore::Value(static_cast<float>(sqlite3_column_double(stmt, 2))));
      continue;
    } else if (kind == KindFloat && storage == SQLITE_NULL) {
      values.insert_or_assign(std::move(key), KeyValueStore::Value(std::numeric_limits<float>::quiet_NaN()));
      continue;
    } else if (kind == KindString && storage == SQLITE_TEXT) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
      values.insert_or_assign(std::move(key), KeyValueStore::Value(std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 2)))));
      continue;
    }
    Log("KeyValueStore: '%s': key '%s' holds an unreadable value (kind %d, storage %d); ignored", path.c_str(),
        key.c_str(), kind, storage);
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return Fail(rc, c);
  return {};
}

// Returns 0 with the descriptor of the held lock in `fd`, or the errno that stopped it
// (EWOULDBLOCK: someone else holds it).
int TakeLock(const std::string& lockPath, int& fd) {
  fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    fd = -1;
    return error;
  }
  return 0;
}

bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

std::string AsideName(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path + ".corrupt-" + stamp;
  std::string name = base;
  for (int n = 2; Exists(name) || Exists(name + "-wal"); ++n) name = base + "-" + std::to_string(n);
  return name;
}

// Moves the database and its journals aside together, so the fresh file never replays an old
// log and the moved copy stays openable for inspection. The shared-memory index is derived data.
bool MoveAside(const std::string& path, const std::string& aside, std::string& error) {
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    error = std::strerror(errno);
    return false;
  }
  for (const char* suffix : {"-wal", "-journal"}) {
    const std::string from = path + suffix;
    if (Exists(from) && std::rename(from.c_str(), (aside + suffix).c_str()) != 0) ::unlink(from.c_str());
  }
  ::unlink((path + "-shm").c_str());
  return true;
}

}  // namespace

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::Open(const std::string& path) {
  OpenResult result;
  int lockFd = -1;
  const int lockError = TakeLock(path + ".lock", lockFd);
  if (lockError == EWOULDBLOCK) {
    result.status = E_OpenStatus::Locked;
    result.message = "Steel Karma is already running: its save file '" + path +
                     "' is in use. Close the other copy and start again.";
    return result;
  }
  if (lockError != 0) {
    result.message = "Steel Karma cannot open its save file '" + path + "': " + std::strerror(lockError) + ".";
    return result;
  }

  std::unique_ptr<Connection> c;
  std::map<std::string, Value, std::less<>> values;
  SetupOutcome outcome = Connect(path, c);
  if (outcome.kind == E_Setup::Ok) outcome = Load(*c, path, values);
  if (outcome.kind == E_Setup::Unreadable) {
    CloseUntouched(c);
    values.clear();
    const std::string aside = AsideName(path);
    std::string error;
    if (!MoveAside(path, aside, error)) {
      ::close(lockFd);
      result.message = "Steel Karma cannot read its save file '" + path + "' (" + outcome.detail +
                       ") nor move it aside: " + error + ".";
      return result;
    }
    Log("KeyValueStore: '%s' is corrupt or not a database (%s); moved aside to '%s', starting on defaults",
        path.c_str(), outcome.detail.c_str(), aside.c_str());
    result.movedAsideTo = aside;
    outcome = Connect(path, c);
    if (outcome.kind == E_Setup::Ok) result.status = E_OpenStatus::Recovered;
  }
  if (outcome.kind != E_Setup::Ok) {
    CloseUntouched(c);
    ::close(lockFd);
    if (outcome.kind == E_Setup::Busy) {
      result.status = E_OpenStatus::Locked;
      result.message = "Steel Karma's save file '" + path + "' is in use by another program (" + outcome.detail +
                       "). Close it and start again.";
    } else {
      result.status = E_OpenStatus::Failed;
      result.message = "Steel Karma cannot open its save file '" + path + "': " + outcome.detail + ".";
    }
    return result;
  }
  if (result.status != E_OpenStatus::Recovered) result.status = E_OpenStatus::Ok;
  result.store.reset(new SqliteKeyValueStore(path, lockFd, std::move(c)));
  result.store->values_ = std::move(values);
  return result;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::string path, int lockFd, std::unique_ptr<Connection> connection)
    : path_(std::move(path)), lockFd_(lockFd), db_(std::move(connection)) {
  sqlite3_commit_hook(db_->db, &SqliteKeyValueStore::OnBackendCommit, this);
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
  db_.reset();  // closes the database before the lock is released
  if (lockFd_ >= 0) ::close(lockFd_);
}

int SqliteKeyValueStore::OnBackendCommit(void* self) {
  ++static_cast<SqliteKeyValueStore*>(self)->backendCommits_;
  return 0;  // let the commit proceed
}

namespace {

bool Step(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  // SQLITE_STATIC: the text outlives the step (it belongs to the pending map).
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

bool SqliteKeyValueStore::WritePending() {
  Connection& c = *db_;
  if (!Step(c.begin)) return false;
  if (pendingDeleteAll_ && !Step(c.eraseAll)) return false;
  for (const auto& [key, value] : pending_) {
    if (!value) {
      BindText(c.erase, 1, key);
      if (!Step(c.erase)) return false;
      continue;
    }
    BindText(c.upsert, 1, key);
    if (const int* i = std::get_if<int>(&*value)) {
      sqlite3_bind_int(c.upsert, 2, KindInt);
      sqlite3_bind_int(c.upsert, 3, *i);
    } else if (const float* f = std::get_if<float>(&*value)) {
      sqlite3_bind_int(c.upsert, 2, KindFloat);
      sqlite3_bind_double(c.upsert, 3, static_cast<double>(*f));  // NaN binds as NULL
    } else {
      sqlite3_bind_int(c.upsert, 2, KindString);
      BindText(c.upsert, 3, std::get<std::string>(*value));
    }
    if (!Step(c.upsert)) return false;
  }
  return Step(c.commit);
}

bool SqliteKeyValueStore::Commit() {
  if (!HasPendingWrites()) return true;
  if (!WritePending()) {
    // Copy the reason before the rollback replaces it.
    char reason[256];
    std::snprintf(reason, sizeof reason, "%s", db_->Error());
    if (!sqlite3_get_autocommit(db_->db)) Step(db_->rollback);
    Log("KeyValueStore: could not save %zu change(s) to '%s' (%s); they stay pending", pending_.size(),
        path_.c_str(), reason);
    return false;
  }
  pending_.clear();
  pendingDeleteAll_ = false;
  return true;
}

}  // namespace sk
