#pragma once
// The native KeyValueStore: one SQLite file in WAL mode (synchronous=NORMAL) holding one table of
// typed values. Open() loads every value into memory, so reads never touch the disk; Commit()
// writes the frame's changes in one transaction (none when nothing changed) through statements
// prepared at open. A kill at any moment leaves the last committed frame on disk whole, never a
// mix of two frames; a power loss may drop the newest frames (NORMAL), but never corrupts the file.
//
// One running copy of the game owns the store: an exclusive advisory lock on "<file>.lock" is
// taken before the database is read and held while the store lives. The kernel drops it when the
// process dies, so a crash leaves no stale lock behind. Main thread only; only the hosts and the
// app create it (game code sees the KeyValueStore interface).
#include <memory>
#include <string>

#include "platform/key_value_store.h"

namespace sk {

class SqliteKeyValueStore final : public KeyValueStore {
 public:
  enum class E_OpenStatus {
    Ok,         // opened, or created when missing
    Recovered,  // the file was corrupt or not a database: moved aside, fresh store on defaults
    Locked,     // another running copy (or program) holds the store: nothing was touched
    Failed,     // the file cannot be opened or created (permissions, I/O): nothing was touched
  };

  struct OpenResult {
    E_OpenStatus status = E_OpenStatus::Failed;
    std::unique_ptr<SqliteKeyValueStore> store;  // set for Ok and Recovered
    std::string movedAsideTo;                    // Recovered: where the unreadable file went
    std::string message;                         // Locked and Failed: a sentence for the player
  };

  // Costs one integrity check of the file and a read of every row; meant for start-up. Locked
  // and Failed are not logged: the caller shows `message` and decides whether the game starts.
  static OpenResult Open(const std::string& path);

  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  bool Commit() override;

  const std::string& Path() const { return path_; }

  // Transactions the backend committed since open, counted by SQLite itself (test hook: a write
  // that escaped the frame's transaction would show up here as an extra commit).
  int BackendCommits() const { return backendCommits_; }

  struct Connection;  // SQLite handles; defined in the .cpp

 private:
  SqliteKeyValueStore(std::string path, int lockFd, std::unique_ptr<Connection> connection);
  bool WritePending();
  static int OnBackendCommit(void* self);

  std::string path_;
  int lockFd_ = -1;
  std::unique_ptr<Connection> db_;
  int backendCommits_ = 0;
};

}  // namespace sk
