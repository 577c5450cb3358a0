#include "platform/sqlite_key_value_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/log.h"
#include "platform/sqlite_wal_check.h"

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

// The format this build writes; older stores are brought up to it, newer ones are not touched.
constexpr int kFormatVersion = 1;

// Start-up may wait for another program reading the store; a frame's commit barely waits (a
// failed one is retried a frame or more later).
constexpr int kOpenBusyMs = 3000;
constexpr int kFrameBusyMs = 10;

// Past about 4 MiB of log SQLite folds it in by itself; after a fold the file is cut back to 1 MiB.
constexpr const char* kLogLimit = "PRAGMA journal_size_limit = 1048576";

enum class E_Setup { Ok, Unreadable, Foreign, Newer, Busy, Failed };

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

// Names of what the file holds besides our table, or the reason our table is not ours.
int ForeignContent(sqlite3* db, std::string& what) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_schema WHERE name <> 'store_values'", -1, &stmt, nullptr);
  int found = 0;
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    if ((rc = sqlite3_step(stmt)) != SQLITE_ROW) break;
    if (found++ < 3) {
      what += what.empty() ? "" : ", ";
      what += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      what += " '";
      what += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
      what += "'";
    }
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE && rc != SQLITE_OK) return rc;
  if (found > 3) what += " and " + std::to_string(found - 3) + " more";
  if (found > 0) return SQLITE_OK;
  // Our table's name with other columns is someone else's table too.
  std::string columns;
  rc = sqlite3_prepare_v2(db, "SELECT group_concat(name, ',') FROM pragma_table_info('store_values')", -1, &stmt, nullptr);
  if (rc == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
    columns = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  if (!columns.empty() && columns != "key,kind,value") what = "a table 'store_values' with columns " + columns;
  return SQLITE_OK;
}

// Opens the file, checks that it is a sound database of ours in a format this build reads,
// creates the table and prepares the statements. Does not read the values. Nothing is written
// to a file that fails a check.
SetupOutcome Connect(const std::string& path, const char* vfs, std::unique_ptr<SqliteKeyValueStore::Connection>& out) {
  auto c = std::make_unique<SqliteKeyValueStore::Connection>();
  int rc = sqlite3_open_v2(path.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
  if (rc != SQLITE_OK) return Abandon(Fail(rc, *c), c);
  sqlite3_extended_result_codes(c->db, 0);
  sqlite3_busy_timeout(c->db, kOpenBusyMs);

  // The first read of the header: a file that is not a database fails here.
  std::string check;
  rc = QueryText(c->db, "PRAGMA quick_check(1)", check);
  if (rc != SQLITE_OK) return Abandon(Fail(rc, *c), c);
  if (check != "ok") return Abandon({E_Setup::Unreadable, check}, c);

  std::string foreign;
  rc = ForeignContent(c->db, foreign);
  if (rc != SQLITE_OK) return Abandon(Fail(rc, *c), c);
  if (!foreign.empty()) return Abandon({E_Setup::Foreign, foreign}, c);
  std::string version;
  rc = QueryText(c->db, "PRAGMA user_version", version);
  if (rc != SQLITE_OK) return Abandon(Fail(rc, *c), c);
  const long stored = std::strtol(version.c_str(), nullptr, 10);
  if (stored > kFormatVersion) return Abandon({E_Setup::Newer, "format " + version}, c);
  if (stored < 0) return Abandon({E_Setup::Foreign, "format " + version}, c);
  // A file SQLite reads but will not write (its header asks for a newer writer) is a newer format
  // too; a file the permissions keep read-only stays ours: saving fails, says so and retries.
  if (sqlite3_db_readonly(c->db, "main") == 1 && (vfs || ::access(path.c_str(), W_OK) == 0))
    return Abandon({E_Setup::Newer, "its SQLite header asks for a newer writer"}, c);

  std::string mode;
  rc = QueryText(c->db, "PRAGMA journal_mode = WAL", mode);
  if (rc != SQLITE_OK) return Abandon(Fail(rc, *c), c);
  if (mode != "wal") LogWarning("KeyValueStore: '%s' cannot use WAL mode (journal mode is '%s')", path.c_str(), mode.c_str());
  for (const char* pragma : {"PRAGMA synchronous = NORMAL", kLogLimit}) {
    rc = sqlite3_exec(c->db, pragma, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Abandon(Fail(rc, *c), c);
  }

  // Opening writes only to a new or older file, so a program reading the store does not stop
  // the game. Format 0 (no version yet) is this table as format 1 defines it.
  rc = sqlite3_exec(c->db, kCreateSchema, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK && stored < kFormatVersion) {
    const std::string bump = "PRAGMA user_version = " + std::to_string(kFormatVersion);
    rc = sqlite3_exec(c->db, bump.c_str(), nullptr, nullptr, nullptr);
  }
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
  sqlite3_busy_timeout(c->db, kFrameBusyMs);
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

// Every row of a store another copy owns, through a read-only connection: nothing is written, and
// in WAL mode the owner's writes go on. Empty when the file cannot be read.
void ReadSnapshot(const std::string& path, std::map<std::string, KeyValueStore::Value, std::less<>>& values) {
  SqliteKeyValueStore::Connection c;
  if (sqlite3_open_v2(path.c_str(), &c.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return;
  sqlite3_busy_timeout(c.db, kOpenBusyMs);
  if (Load(c, path, values).kind != E_Setup::Ok) values.clear();
}

// Returns 0 with the descriptor of the held lock in `fd`, or the errno that stopped it
// (EWOULDBLOCK: someone else holds it). A link at the lock path is refused, not followed.
int TakeLock(const std::string& lockPath, int& fd) {
  fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return errno == ELOOP ? ELOOP : errno;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    fd = -1;
    return error;
  }
  return 0;
}

bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// "<path>.<why>-<timestamp>", numbered when taken.
std::string AsideName(const std::string& path, const char* why) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path + "." + why + "-" + stamp;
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

// Writes a copy of a damaged log as it was found, beside the store, never over another file.
bool CopyAside(const std::string& to, const std::string& bytes) {
  const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool ok = done == bytes.size() && ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

const char* AsideTag(E_Setup kind) {
  switch (kind) {
    case E_Setup::Foreign: return "foreign";
    case E_Setup::Newer: return "newer";
    default: return "corrupt";
  }
}

std::string MovedAsideLine(E_Setup kind, const std::string& path, const std::string& detail, const std::string& aside) {
  switch (kind) {
    case E_Setup::Foreign:
      return "KeyValueStore: '" + path + "' is another program's database (it holds " + detail +
             "); moved aside untouched to '" + aside + "', starting on defaults";
    case E_Setup::Newer:
      return "KeyValueStore: '" + path + "' is in a newer format than this version of the game writes (" + detail +
             "; this one writes format " + std::to_string(kFormatVersion) + "); moved aside untouched to '" + aside +
             "', starting on defaults";
    default:
      return "KeyValueStore: '" + path + "' is corrupt or not a database (" + detail + "); moved aside to '" + aside +
             "', starting on defaults";
  }
}

}  // namespace

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::Open(const std::string& path, const char* vfs) {
  OpenResult result;
  int lockFd = -1;
  const std::string lockPath = path + ".lock";
  const int lockError = TakeLock(lockPath, lockFd);
  if (lockError == EWOULDBLOCK) {
    result.status = E_OpenStatus::Locked;
    result.message = "Steel Karma is already running: its save file '" + path + "' is in use.";
    ReadSnapshot(path, result.snapshot);
    return result;
  }
  if (lockError != 0) {
    result.message = "Steel Karma cannot take the lock file '" + lockPath + "' beside its save file (" +
                     (lockError == ELOOP ? std::string("it is a symbolic link") : std::strerror(lockError)) + ").";
    return result;
  }

  // Read the log before SQLite does: recovery drops damaged frames without a word. It is told
  // (and copied aside as found) once the main file proves readable; else all of it goes aside.
  WalCheck wal = CheckWal(path + "-wal");

  std::unique_ptr<Connection> c;
  std::map<std::string, Value, std::less<>> values;
  SetupOutcome outcome = Connect(path, vfs, c);
  if (outcome.kind == E_Setup::Ok) outcome = Load(*c, path, values);
  if (outcome.kind == E_Setup::Unreadable || outcome.kind == E_Setup::Foreign || outcome.kind == E_Setup::Newer) {
    CloseUntouched(c);
    values.clear();
    const std::string aside = AsideName(path, AsideTag(outcome.kind));
    std::string error;
    if (!MoveAside(path, aside, error)) {
      ::close(lockFd);
      result.message = "Steel Karma cannot use its save file '" + path + "' (" + outcome.detail +
                       ") nor move it aside (" + error + ").";
      return result;
    }
    LogLine(MovedAsideLine(outcome.kind, path, outcome.detail, aside));
    result.movedAsideTo = aside;
    outcome = Connect(path, vfs, c);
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
      result.message = "Steel Karma cannot open its save file '" + path + "' (" + outcome.detail + ").";
    }
    return result;
  }
  if (result.status != E_OpenStatus::Recovered) result.status = E_OpenStatus::Ok;
  if (wal.damaged && result.movedAsideTo.empty()) {
    const std::string copy = AsideName(path + "-wal", "damaged");
    const bool copied = CopyAside(copy, wal.bytes);
    Log("KeyValueStore: the log of '%s' is damaged (%s); keeping the saves before the damage, %s", path.c_str(),
        wal.what.c_str(),
        copied ? ("the log as found is copied to '" + copy + "'").c_str() : "and it could not be copied aside");
    if (copied) result.damagedLogCopy = copy;
  }
  result.store.reset(new SqliteKeyValueStore(path, lockFd, std::move(c)));
  result.store->values_ = std::move(values);
  // What a damaged log still held goes into the main file at once.
  if (wal.damaged) result.store->Checkpoint();
  return result;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::string path, int lockFd, std::unique_ptr<Connection> connection)
    : path_(std::move(path)), lockFd_(lockFd), db_(std::move(connection)) {
  sqlite3_commit_hook(db_->db, &SqliteKeyValueStore::OnBackendCommit, this);
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
  db_.reset();  // closes the database (folding the log in) before the lock is released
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

void SqliteKeyValueStore::Checkpoint() {
  // Passive: never waits for a reader; what a reader still needs is folded in at the next one.
  sqlite3_wal_checkpoint_v2(db_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

bool SqliteKeyValueStore::WriteChanges(bool savePoint, std::string& error) {
  Connection& c = *db_;
  // Run afresh each time: SQLite applies this pragma when it is prepared, not when it is stepped.
  if (savePoint) sqlite3_exec(c.db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  const bool ok = !HasPendingWrites() || WritePending();
  if (!ok) {
    error = c.Error();  // copied before the rollback replaces it
    if (!sqlite3_get_autocommit(c.db)) Step(c.rollback);
  }
  if (savePoint) {
    sqlite3_exec(c.db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (ok) Checkpoint();
  }
  return ok;
}

}  // namespace sk
