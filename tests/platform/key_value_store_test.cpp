// The SQLite store: values and their kinds survive a restart, each frame is one transaction,
// a kill -9 never leaves a broken or half-written store, unreadable files are moved aside, and a
// second running copy is refused. Child processes are forked so that "restart" and "kill" are
// real process deaths, not destructor calls.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/sqlite_key_value_store.h"

namespace sk {
namespace {

namespace fs = std::filesystem;
using Status = SqliteKeyValueStore::E_OpenStatus;

// Gives each test a directory of its own, removed afterwards with everything the store left in it,
// such as the log, the lock file and files moved aside.
class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the generated name over the X characters, so this has to be a writable array
    // and not a string literal.
    char pattern[] = "/tmp/sk-store-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    path_ = dir_ + "/steel-karma.db";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Hands the open store to the caller, who keeps the file locked for as long as the pointer
  // lives. Other tests must reset it before opening the same path again. A failed open is reported
  // here, and the pointer may then be null.
  std::unique_ptr<SqliteKeyValueStore> OpenOk() {
    SqliteKeyValueStore::OpenResult r = SqliteKeyValueStore::Open(path_);
    EXPECT_EQ(r.status, Status::Ok) << r.message;
    return std::move(r.store);
  }

  // Runs `body` in a forked child that dies with _exit (no destructors: the store is never
  // closed, as in a crash right after the last commit). Returns the child's exit code.
  static int RunInChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    // Exit codes run from 0 to 255, so -1 can only mean that the child did not exit by itself.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string dir_;
  std::string path_;
};

// Reads raw bytes, so files can be compared exactly. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file. The stream closes on return, so the bytes are in place before a store
// is opened on them.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Storage class SQLite keeps for a key, read with a connection of the test's own.
std::string StoredKind(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* stmt = nullptr;
  // Joins the store's own kind number and SQLite's type: 0.1f gives "1:real" and the text "42"
  // gives "2:text".
  sqlite3_prepare_v2(db, "SELECT kind || ':' || typeof(value) FROM store_values WHERE key = ?1", -1, &stmt, nullptr);
  sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  // Stays when no row has the key, so a lost key shows up as a readable mismatch.
  std::string kind = "missing";
  if (sqlite3_step(stmt) == SQLITE_ROW) kind = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return kind;
}

TEST_F(SqliteStoreTest, ValuesAndKindsSurviveAProcessRestart) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* key;
    KeyValueStore::Value value;
    const char* stored;
  };
  // The whole float 3.0 and the text "42" are values that a column with numeric affinity would
  // turn into integers. NaN is the other odd one: SQLite stores it as NULL, so only the kind
  // number still tells that it was a float.
  const std::vector<Case> cases = {
      {"zero", 0, "0:integer"},
      {"max", INT_MAX, "0:integer"},
      {"min", INT_MIN, "0:integer"},
      {"tenth", 0.1f, "1:real"},
      {"whole float", 3.0f, "1:real"},
      {"negative", -2.5f, "1:real"},
      {"infinite", inf, "1:real"},
      {"nan", nan, "1:null"},
      {"empty", std::string(), "2:text"},
      {"digits", std::string("42"), "2:text"},
      {"Language", std::string("Türkçe"), "2:text"},
      {"quote'; DROP TABLE store_values; --", std::string("it's \"quoted\""), "2:text"},
  };
  // The child tells its failures apart by exit code: 1 when the store did not open, 2 when the
  // commit failed.
  const int code = RunInChild([&] {
    SqliteKeyValueStore::OpenResult r = SqliteKeyValueStore::Open(path_);
    if (!r.store) return 1;
    for (const Case& c : cases) {
      // A value holds one kind at a time, so just one of these three setters runs for a case.
      if (const int* i = std::get_if<int>(&c.value)) r.store->SetInt(c.key, *i);
      if (const float* f = std::get_if<float>(&c.value)) r.store->SetFloat(c.key, *f);
      if (const std::string* s = std::get_if<std::string>(&c.value)) r.store->SetString(c.key, *s);
    }
    return r.store->Commit() ? 0 : 2;
  });
  ASSERT_EQ(code, 0);

  auto store = OpenOk();
  ASSERT_TRUE(store);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(store->HasKey(c.key));
    if (const int* i = std::get_if<int>(&c.value)) {
      EXPECT_EQ(store->GetInt(c.key, 7), *i);
      // Reading a key as another kind gives the caller's default, not a converted value.
      EXPECT_EQ(store->GetString(c.key, "not a string"), "not a string");
    } else if (const float* f = std::get_if<float>(&c.value)) {
      // NaN is not equal even to itself, so it needs its own check.
      if (std::isnan(*f)) {
        EXPECT_TRUE(std::isnan(store->GetFloat(c.key)));
      } else {
        EXPECT_EQ(store->GetFloat(c.key, 7.0f), *f);
      }
      EXPECT_EQ(store->GetString(c.key, "not a string"), "not a string");
    } else {
      EXPECT_EQ(store->GetString(c.key, "default"), std::get<std::string>(c.value));
      EXPECT_EQ(store->GetInt(c.key, -7), -7);  // "42" stays text
    }
  }
  // Closes the store first; the kinds are then read from what is on disk, without the store's
  // help.
  store.reset();
  for (const Case& c : cases) EXPECT_EQ(StoredKind(path_, c.key), c.stored) << c.key;
}

TEST_F(SqliteStoreTest, DeletionsPersistAndDeleteAllClearsOnlyWhatCameBefore) {
  {
    // The store closes at the end of each block, so the next one has to load its values from disk.
    auto store = OpenOk();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetString("c", "three");
    ASSERT_TRUE(store->Commit());
    store->DeleteKey("b");
    ASSERT_TRUE(store->Commit());
  }
  {
    auto store = OpenOk();
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetString("c"), "three");
    // Order matters within the frame: the erase covers "a" and "c" from the earlier run but not
    // "d", which is set after it.
    store->DeleteAll();
    store->SetInt("d", 4);  // written after the erase in the same frame: kept
    ASSERT_TRUE(store->Commit());
  }
  auto store = OpenOk();
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("c"));
  EXPECT_EQ(store->GetInt("d"), 4);
}

TEST_F(SqliteStoreTest, OneTransactionPerChangedFrameAndNoneOtherwise) {
  auto store = OpenOk();
  struct Frame {
    const char* what;
    std::function<void(KeyValueStore&)> writes;
    int transactions;
  };
  // The frames run in this order on one store and build on each other: "same values again" needs
  // the twenty keys to be there already, and the mixed frame deletes one of them.
  const std::vector<Frame> frames = {
      {"nothing written", [](KeyValueStore&) {}, 0},
      {"twenty keys",
       [](KeyValueStore& s) {
         for (int i = 0; i < 20; ++i) s.SetInt("key" + std::to_string(i), i);
       },
       1},
      {"same values again",
       [](KeyValueStore& s) {
         for (int i = 0; i < 20; ++i) s.SetInt("key" + std::to_string(i), i);
       },
       0},
      {"deleting a missing key", [](KeyValueStore& s) { s.DeleteKey("never set"); }, 0},
      {"mixed sets and deletes",
       [](KeyValueStore& s) {
         s.SetFloat("f", 1.5f);
         s.SetString("s", "x");
         s.DeleteKey("key3");
       },
       1},
      {"erase all and a set",
       [](KeyValueStore& s) {
         s.DeleteAll();
         s.SetInt("after", 1);
       },
       1},
  };
  for (const Frame& f : frames) {
    // The counter runs over the whole life of the store, so each frame is judged by the
    // difference.
    const int before = store->BackendCommits();
    f.writes(*store);
    EXPECT_TRUE(store->Commit()) << f.what;
    EXPECT_EQ(store->BackendCommits() - before, f.transactions) << f.what;
    // A frame that caused no transaction must not leave anything pending either.
    EXPECT_FALSE(store->HasPendingWrites()) << f.what;
  }
}

TEST_F(SqliteStoreTest, AFailedCommitKeepsTheWritesForTheNextFrame) {
  auto store = OpenOk();
  store->SetInt("coins", 10);
  ASSERT_TRUE(store->Commit());

  // Another connection holds the write lock, so the backend refuses the frame.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for its first write and block
  // nobody here.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->SetInt("coins", 20);
  {
    LogCapture log;
    EXPECT_FALSE(store->Commit());
    // A refused frame is worth one line that names the file, not one for each key.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(path_));
  }
  EXPECT_TRUE(store->HasPendingWrites());
  EXPECT_EQ(store->GetInt("coins"), 20);  // reads still see the write
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // Nothing new was written since the failure, so this commit succeeds with the kept write alone,
  // and the reopened store must show 20.
  EXPECT_TRUE(store->Commit());
  EXPECT_FALSE(store->HasPendingWrites());
  store.reset();
  EXPECT_EQ(OpenOk()->GetInt("coins"), 20);
}

TEST_F(SqliteStoreTest, AnUnreadableRowIsSkippedWithALogLineAndKeptOnDisk) {
  {
    auto store = OpenOk();
    store->SetInt("good", 5);
    ASSERT_TRUE(store->Commit());
  }
  sqlite3* db = nullptr;
  sqlite3_open(path_.c_str(), &db);
  // Kind 1 stands for a float, but the value is a blob, so the row contradicts itself and cannot
  // be loaded.
  ASSERT_EQ(sqlite3_exec(db, "INSERT INTO store_values VALUES ('odd', 1, x'00ff')", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  LogCapture log;
  auto store = OpenOk();
  EXPECT_EQ(store->GetInt("good"), 5);
  EXPECT_FALSE(store->HasKey("odd"));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains(path_));
  EXPECT_TRUE(log.Contains("'odd'"));
  store.reset();
  // Skipping the row on load must not delete it, not even when the store closes.
  EXPECT_EQ(StoredKind(path_, "odd"), "1:blob");
}

// Builds a real store with enough rows to span several pages, closed cleanly (WAL checkpointed).
void MakeStoreWithRows(const std::string& path) {
  SqliteKeyValueStore::OpenResult r = SqliteKeyValueStore::Open(path);
  ASSERT_TRUE(r.store);
  // 400 values of 100 bytes are 40,000 bytes, which takes at least ten pages of 4096 bytes.
  for (int i = 0; i < 400; ++i) r.store->SetString("key" + std::to_string(i), std::string(100, 'v'));
  ASSERT_TRUE(r.store->Commit());
}

TEST_F(SqliteStoreTest, AnUnreadableFileIsMovedAsideWithItsLogAndTheStoreStartsEmpty) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  };
  // The damage goes from files that were never a database to a real store with one bad page, which
  // still has a valid header and so gets past a look at the first bytes.
  const std::vector<Case> cases = {
      {"text file",
       [](const std::string& p) {
         WriteFile(p, "coins=500\nlanguage=English\n");
         // A log file next to the bad file has to move with it; left behind, it would sit beside
         // the new store under the name of that store's log.
         WriteFile(p + "-wal", std::string(4096, 'w'));
       }},
      {"zero-filled file", [](const std::string& p) { WriteFile(p, std::string(8192, '\0')); }},
      {"store with a smashed header",
       [](const std::string& p) {
         MakeStoreWithRows(p);
         std::string bytes = ReadFile(p);
         // An SQLite file starts with a fixed text of 16 bytes; the replacement is just as long,
         // so nothing after it shifts.
         bytes.replace(0, 16, "not a database!!");
         WriteFile(p, bytes);
       }},
      {"store with a smashed table page",
       [](const std::string& p) {
         MakeStoreWithRows(p);
         std::string bytes = ReadFile(p);
         // Makes sure that the page replaced below exists and is not the last one.
         ASSERT_GT(bytes.size(), 3 * 4096u);
         bytes.replace(4096, 4096, std::string(4096, '\x5a'));
         WriteFile(p, bytes);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the files that the previous case left, including those moved aside.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.make(path_);
    // Taken before Open, since afterwards the path holds the new store and no longer the bad file.
    const std::string original = ReadFile(path_);
    const bool hadWal = fs::exists(path_ + "-wal");
    const std::string originalWal = hadWal ? ReadFile(path_ + "-wal") : "";

    LogCapture log;
    SqliteKeyValueStore::OpenResult r = SqliteKeyValueStore::Open(path_);
    // Recovered still comes with a usable store; it only tells that the old content is now
    // elsewhere.
    ASSERT_EQ(r.status, Status::Recovered) << r.message;
    ASSERT_TRUE(r.store);
    EXPECT_FALSE(r.store->HasKey("key1"));
    EXPECT_FALSE(r.store->HasKey("coins"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(r.movedAsideTo));
    EXPECT_NE(r.movedAsideTo.find("steel-karma.db.corrupt-"), std::string::npos);
    EXPECT_EQ(ReadFile(r.movedAsideTo), original);  // moved exactly as found
    if (hadWal) {
      EXPECT_EQ(ReadFile(r.movedAsideTo + "-wal"), originalWal);
    }

    r.store->SetInt("coins", 3);
    ASSERT_TRUE(r.store->Commit());
    // The new store must be closed before it is opened again, or the second open would find it
    // locked. OpenOk then expects Ok, so the recovery happens once and not at each start.
    r.store.reset();
    auto reopened = OpenOk();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetInt("coins"), 3);
  }
}

TEST_F(SqliteStoreTest, AnEmptyFileIsAFreshStoreNotACorruptOne) {
  // SQLite itself takes a file of zero bytes as a new database. Nothing is lost, so there is no
  // move and no log line.
  WriteFile(path_, "");
  LogCapture log;
  auto store = OpenOk();
  ASSERT_TRUE(store);
  EXPECT_TRUE(log.Lines().empty());
  store->SetInt("x", 1);
  EXPECT_TRUE(store->Commit());
}

TEST_F(SqliteStoreTest, ASecondCopyIsToldTheStoreIsLockedReadsItAndTouchesNothing) {
  {
    auto first = OpenOk();
    first->SetInt("coins", 1);
    ASSERT_TRUE(first->Commit());
    // While the first copy is open its commit may exist only in the write-ahead log, so the
    // database file alone would not show all that a second copy could disturb.
    const std::vector<std::string> files = {path_, path_ + "-wal"};
    std::vector<std::string> before;
    for (const std::string& f : files) before.push_back(ReadFile(f));

    SqliteKeyValueStore::OpenResult second = SqliteKeyValueStore::Open(path_);
    EXPECT_EQ(second.status, Status::Locked);
    // The second copy gets no store to write through, only the values as a snapshot and a message
    // that names the file.
    EXPECT_FALSE(second.store);
    EXPECT_NE(second.message.find(path_), std::string::npos);
    ASSERT_EQ(second.snapshot.count("coins"), 1u) << "a copy that plays on reads what the saves hold";
    EXPECT_EQ(std::get<int>(second.snapshot.at("coins")), 1);
    for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(ReadFile(files[i]), before[i]) << files[i];

    first->SetInt("coins", 2);  // the owner is unaffected
    EXPECT_TRUE(first->Commit());
  }

  // Held by another process, then that process is killed: the kernel drops the lock with it.
  int ready[2];
  // The pipe tells the parent when the child has the store. Without it the parent could open first
  // and take the lock itself.
  ASSERT_EQ(pipe(ready), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    // The first store was closed at the end of the block above, so the child is expected to get
    // the lock and answer 'y'.
    SqliteKeyValueStore::OpenResult r = SqliteKeyValueStore::Open(path_);
    const char ok = r.store ? 'y' : 'n';
    if (write(ready[1], &ok, 1) != 1) _exit(1);
    // Keeps the process, and with it the open store, alive until the signal comes.
    pause();
    _exit(0);
  }
  // With the parent's write end closed, read returns 0 if the child dies early, where it would
  // otherwise wait forever.
  close(ready[1]);
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  close(ready[0]);
  EXPECT_EQ(ok, 'y');
  EXPECT_EQ(SqliteKeyValueStore::Open(path_).status, Status::Locked);
  kill(pid, SIGKILL);
  // Waits until the process is really gone; before that its lock could still be held.
  waitpid(pid, nullptr, 0);
  auto store = OpenOk();
  ASSERT_TRUE(store);
  // The value is from the second commit of the first owner, so neither the refused opens nor the
  // killed process lost it.
  EXPECT_EQ(store->GetInt("coins"), 2);
}

// Runs SQL on the file with a connection of the test's own (no store open).
void Exec(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

TEST_F(SqliteStoreTest, AnotherProgramsDatabaseOrANewerFormatIsMovedAsideUntouched) {
  struct Case {
    const char* what;
    const char* sql;
    const char* asideTag;
    const char* logWords;
    int writeVersion = 0;  // when set, the SQLite header's write-format byte
  };
  // The first two files are foreign, by their tables or by their columns. The last two have the
  // right table and are refused for a format number or a header byte from a later writer.
  const std::vector<Case> cases = {
      {"another program's tables", "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes VALUES (1, 'x')",
       ".foreign-", "another program's database"},
      {"our table name with other columns", "CREATE TABLE store_values (a, b)", ".foreign-", "columns a,b"},
      {"a newer format",
       "CREATE TABLE store_values (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
       " INSERT INTO store_values VALUES ('coins', 0, 5); PRAGMA user_version = 7",
       ".newer-", "newer format"},
      // SQLite opens such a file read-only: every save would fail.
      {"a header asking for a newer writer",
       "CREATE TABLE store_values (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
       " INSERT INTO store_values VALUES ('coins', 0, 5)",
       ".newer-", "newer writer", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Exec(path_, c.sql);
    if (c.writeVersion) {
      std::string bytes = ReadFile(path_);
      // Offset 18 of the SQLite header is the write version. SQLite knows 1 and 2, so with 3 it
      // can still read the file but not write it.
      bytes[18] = static_cast<char>(c.writeVersion);
      WriteFile(path_, bytes);
    }
    // Read after the header was changed, so it is the exact content that must be found again in
    // the file moved aside.
    const std::string original = ReadFile(path_);
    LogCapture log;
    SqliteKeyValueStore::OpenResult r = SqliteKeyValueStore::Open(path_);
    ASSERT_EQ(r.status, Status::Recovered) << r.message;
    // The newer files do hold "coins"; the new store must start empty and not take over values
    // from a format it does not know.
    EXPECT_FALSE(r.store->HasKey("coins"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(c.logWords)) << log.Lines()[0];
    EXPECT_TRUE(log.Contains(r.movedAsideTo));
    EXPECT_NE(r.movedAsideTo.find(c.asideTag), std::string::npos);
    EXPECT_EQ(ReadFile(r.movedAsideTo), original);  // never written into
  }
}

TEST_F(SqliteStoreTest, AStoreWithoutAFormatNumberIsTakenAsTheFirstFormat) {
  Exec(path_,
       "CREATE TABLE store_values (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
       " INSERT INTO store_values VALUES ('coins', 0, 5)");
  LogCapture log;
  auto store = OpenOk();
  EXPECT_EQ(store->GetInt("coins"), 5);
  EXPECT_TRUE(log.Lines().empty());
  store.reset();
  sqlite3* db = nullptr;
  sqlite3_open(path_.c_str(), &db);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  // A database that never set user_version reads as 0. Finding 1 shows that opening the old store
  // wrote the number into it.
  EXPECT_EQ(sqlite3_column_int(stmt, 0), 1);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

TEST_F(SqliteStoreTest, AProgramReadingTheStoreDoesNotStopTheGameStarting) {
  {
    // The block closes the store before the fork below, as an open SQLite connection must not be
    // carried into a child process.
    auto store = OpenOk();
    store->SetInt("coins", 4);
    ASSERT_TRUE(store->Commit());
  }
  // Another program opens the store, reads it and closes it every millisecond (a backup tool,
  // a save editor): its opens and closes take SQLite's locks for a moment each time.
  const pid_t reader = fork();
  if (reader == 0) {
    // Has no end of its own; the parent kills it once the starts are done.
    for (;;) {
      sqlite3* db = nullptr;
      if (sqlite3_open(path_.c_str(), &db) == SQLITE_OK)
        sqlite3_exec(db, "SELECT count(*) FROM store_values", nullptr, nullptr, nullptr);
      // Closes even after a failed open, because SQLite usually hands back a handle then as well.
      sqlite3_close(db);
      usleep(1000);
    }
  }
  int failures = 0;
  // Each round opens and closes the store once, giving the reader 100 chances to hold a lock at a
  // bad moment.
  for (int start = 0; start < 100; ++start) {
    SqliteKeyValueStore::OpenResult r = SqliteKeyValueStore::Open(path_);
    // Failures are counted and not asserted, so that the reader is killed before the test can end.
    // The store is touched only when the status is Ok, since it may be null otherwise.
    if (r.status != Status::Ok || r.store->GetInt("coins") != 4) ++failures;
  }
  kill(reader, SIGKILL);
  waitpid(reader, nullptr, 0);
  EXPECT_EQ(failures, 0);
}

TEST_F(SqliteStoreTest, ALockPathThatIsADirectoryOrALinkIsNamedAsTheLockFile) {
  // A directory cannot be opened as a lock file, which makes the failure certain without changing
  // permissions.
  fs::create_directory(path_ + ".lock");
  SqliteKeyValueStore::OpenResult r = SqliteKeyValueStore::Open(path_);
  EXPECT_EQ(r.status, Status::Failed);
  // The message has to name the lock file with its full path; the database's path alone would send
  // the user to the wrong file.
  EXPECT_NE(r.message.find("lock file '" + path_ + ".lock'"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("Is a directory"), std::string::npos) << r.message;
  fs::remove(path_ + ".lock");

  // A link there is not followed: the file it points at is not created.
  fs::create_symlink(dir_ + "/elsewhere", path_ + ".lock");
  r = SqliteKeyValueStore::Open(path_);
  EXPECT_EQ(r.status, Status::Failed);
  EXPECT_NE(r.message.find("symbolic link"), std::string::npos) << r.message;
  EXPECT_FALSE(fs::exists(dir_ + "/elsewhere"));
  // The message is put together from parts; a full stop right before a semicolon would show a bad
  // joint.
  EXPECT_EQ(r.message.find(".;"), std::string::npos);
}

// --- kill -9 during a save loop ---------------------------------------------------------------

constexpr int kFrameKeys = 18;

std::string FrameKey(int i) { return "k" + std::to_string(i); }

// Frame n writes every key from n (ints, floats and strings), keeps "odd" only on odd frames and
// erases everything first on every seventh frame, so a half-applied frame cannot look whole.
void WriteFrame(KeyValueStore& store, int n) {
  // On frames 7, 14 and so on the erase and the new values belong to one transaction. Were they
  // split, a kill between them would leave keys missing.
  if (n % 7 == 0) store.DeleteAll();
  store.SetInt("frame", n);
  // Frame 5 writes 5 to k0, 5.5 to k1 and "frame 5" to k2, then repeats this pattern for all 18
  // keys, six of each kind.
  for (int i = 0; i < kFrameKeys; ++i) {
    if (i % 3 == 0) store.SetInt(FrameKey(i), n);
    if (i % 3 == 1) store.SetFloat(FrameKey(i), static_cast<float>(n) + 0.5f);
    if (i % 3 == 2) store.SetString(FrameKey(i), "frame " + std::to_string(n));
  }
  if (n % 2) store.SetInt("odd", n);
  else store.DeleteKey("odd");
}

// Every key must come from the one frame the store says it holds.
void ExpectWholeFrame(const KeyValueStore& store, int n) {
  // Frame 0 is the default for a store that never finished a frame, so it must hold no frame keys
  // at all.
  if (n == 0) {
    EXPECT_FALSE(store.HasKey(FrameKey(0)));
    return;
  }
  for (int i = 0; i < kFrameKeys; ++i) {
    if (i % 3 == 0) {
      EXPECT_EQ(store.GetInt(FrameKey(i), -1), n) << FrameKey(i);
    }
    if (i % 3 == 1) {
      EXPECT_EQ(store.GetFloat(FrameKey(i), -1.0f), static_cast<float>(n) + 0.5f) << FrameKey(i);
    }
    if (i % 3 == 2) {
      EXPECT_EQ(store.GetString(FrameKey(i)), "frame " + std::to_string(n)) << FrameKey(i);
    }
  }
  // The default of -1 stands for a missing key: frame 5 must have "odd" as 5, and frame 6 must not
  // have it.
  EXPECT_EQ(store.GetInt("odd", -1), n % 2 ? n : -1);
}

// The writer: continues from the stored frame, reports 0 once open, then each frame once its
// Commit returned.
[[noreturn]] void SaveLoop(const std::string& path, int reportFd) {
  // The exit codes tell where the writer stopped: 3 for the open, 4 for a commit, 5 for the pipe.
  // The test wants none of them, since a good round ends by the signal.
  SqliteKeyValueStore::OpenResult r = SqliteKeyValueStore::Open(path);
  if (r.status != Status::Ok) _exit(3);
  int frame = r.store->GetInt("frame", 0);
  const int opened = 0;
  // Sends 0 even when the store already holds later frames, because the parent takes this first
  // number as the sign that the open worked.
  if (write(reportFd, &opened, sizeof opened) != sizeof opened) _exit(5);
  // Until killed; the limit only ends a writer whose test went away.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < giveUp) {
    WriteFrame(*r.store, ++frame);
    if (!r.store->Commit()) _exit(4);
    // The number goes out only after Commit returned true, so each frame read from the pipe is one
    // the store has promised to keep. Reporting before the commit would make the parent expect
    // frames that never landed.
    if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(5);
  }
  _exit(0);
}

TEST_F(SqliteStoreTest, KillDuringASaveLoopNeverBreaksTheStoreNorLosesAnAcknowledgedFrame) {
  const unsigned seed = std::random_device{}();
  // Shows the seed with a failure, so the same frame counts and delays can be drawn again; the
  // exact moment of the kill still depends on the machine.
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> framesFirst(1, 12);
  std::uniform_int_distribution<int> delayMicros(0, 3000);

  constexpr int kRounds = 60;
  int acknowledged = 0;
  int roundsWithProgress = 0;
  for (int round = 0; round < kRounds; ++round) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      close(report[0]);
      SaveLoop(path_, report[1]);
    }
    // The parent must give up its write end, or the reads after the kill would wait forever
    // instead of reaching the end of the pipe.
    close(report[1]);
    // The kill lands at a random moment once the writer has acknowledged a few frames of this
    // round: counted in frames, not in time, so a busy machine changes when it lands, never
    // whether the round made progress.
    int frame = -1;
    if (read(report[0], &frame, sizeof frame) != sizeof frame) frame = -1;
    const bool opened = frame == 0;
    int last = acknowledged;
    // With 12 frames acknowledged and a draw of 3, the parent reads until frame 15 is reported and
    // only then starts the delay.
    const int target = acknowledged + framesFirst(random);
    while (opened && last < target && read(report[0], &frame, sizeof frame) == sizeof frame) last = frame;
    // Up to three milliseconds more, so the kill can fall at different points of a later frame.
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // The writer must still have been running when the kill came; an exit of its own means that
    // its open, a commit or a report failed, or that it ran into its time limit.
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself, exit " << WEXITSTATUS(status);

    ASSERT_TRUE(opened) << "the writer did not open the store";
    while (read(report[0], &frame, sizeof frame) == sizeof frame) last = frame;
    close(report[0]);
    // The reports still in the pipe have been read by now, so last is the newest frame the writer
    // confirmed before it died.
    if (last > acknowledged) ++roundsWithProgress;
    acknowledged = last;

    // A killed writer must leave a store that opens as Ok; Recovered would mean that its file had
    // been given up. This store closes at the end of the round, before the next writer needs the
    // lock.
    SqliteKeyValueStore::OpenResult r = SqliteKeyValueStore::Open(path_);
    ASSERT_EQ(r.status, Status::Ok) << "round " << round << ": " << r.message;
    const int stored = r.store->GetInt("frame", 0);
    // The frame being written when the kill came may or may not have landed; nothing older may
    // be missing.
    ASSERT_GE(stored, acknowledged) << "round " << round;
    // The writer reports each frame before it starts the next, so at most one can be stored
    // without a report: after 15 acknowledged frames the store holds 15 or 16.
    ASSERT_LE(stored, acknowledged + 1) << "round " << round;
    ExpectWholeFrame(*r.store, stored);
    // ExpectWholeFrame only records its failures, so this stops at the first broken round and
    // later rounds do not write over it.
    if (HasFailure()) return;
    // Goes on from the stored frame, not the last reported one. If 16 landed without a report, the
    // next writer starts with 17, and the bounds have to count from there.
    acknowledged = stored;
  }
  EXPECT_EQ(roundsWithProgress, kRounds);  // every kill landed mid-loop, not before it
}

}  // namespace
}  // namespace sk
