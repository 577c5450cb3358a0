#pragma once
// The native KeyValueStore: one SQLite file in WAL mode holding one table of typed values. Open()
// loads every value into memory, so reads never touch the disk; a commit writes the frame's
// changes in one transaction (none when nothing changed) through statements prepared at open. A
// kill at any moment leaves the last committed frame on disk whole, never a mix of two frames.
// Ordinary frames commit at synchronous=NORMAL (about 85 us): a power cut may drop the newest of
// them. A save point commits at FULL and then checkpoints the log into the main file (a few
// fsyncs), so what the player was shown as saved survives a power cut and a lost or damaged log.
//
// Open() refuses to write into what is not ours: a corrupt file, another program's database and
// a store written by a newer version of the game are moved aside untouched with one log line and
// the game starts on defaults. A log whose frames are damaged past the last good one is copied
// aside with one line; SQLite keeps the good frames and the store folds them in at once.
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
    std::string damagedLogCopy;                  // where a damaged log was copied (else empty)
    std::string message;                         // Locked and Failed: a sentence for the player
    // Locked: what the saves held, read without writing, for a copy that plays on without them.
    std::map<std::string, Value, std::less<>> snapshot;
  };

  // Costs one integrity check of the file and a read of every row; meant for start-up. Locked
  // and Failed are not logged: the caller shows `message` and decides whether the game starts.
  // `vfs` names a registered SQLite VFS (tests simulate power cuts with one); null for the default.
  static OpenResult Open(const std::string& path, const char* vfs = nullptr);

  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  const std::string& Path() const { return path_; }

  // Transactions the backend committed since open, counted by SQLite itself (test hook: a write
  // that escaped the frame's transaction would show up here as an extra commit).
  int BackendCommits() const { return backendCommits_; }

  struct Connection;  // SQLite handles; defined in the .cpp

 protected:
  bool WriteChanges(bool savePoint, std::string& error) override;
  std::string Describe() const override { return "'" + path_ + "'"; }

 private:
  SqliteKeyValueStore(std::string path, int lockFd, std::unique_ptr<Connection> connection);
  bool WritePending();
  void Checkpoint();
  static int OnBackendCommit(void* self);

  std::string path_;
  int lockFd_ = -1;
  std::unique_ptr<Connection> db_;
  int backendCommits_ = 0;
};

}  // namespace sk
