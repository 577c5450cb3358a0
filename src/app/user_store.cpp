// The desktop's save store (the browser build keeps its saves in the page's storage instead).
#include "platform/data_dir.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/sqlite_key_value_store.h"
#include "registration.h"

namespace sk {

bool OpenUserStore(const std::string& dataDirOption, std::unique_ptr<KeyValueStore>& out, std::string& error) {
  std::optional<std::string> dir = PrepareDataDir(dataDirOption);
  if (!dir) {
    // No place for saves: play on, but nothing will be kept.
    LogWarning("no data directory: progress will not be saved this run");
    out = std::make_unique<MemoryKeyValueStore>();
    return true;
  }
  SqliteKeyValueStore::OpenResult r = SqliteKeyValueStore::Open(StoreFilePath(*dir));
  switch (r.status) {
    case SqliteKeyValueStore::E_OpenStatus::Ok:
    case SqliteKeyValueStore::E_OpenStatus::Recovered:
      out = std::move(r.store);
      return true;
    case SqliteKeyValueStore::E_OpenStatus::Locked:
      // Another running copy owns the saves: touch nothing and let the player know.
      error = r.message;
      return false;
    case SqliteKeyValueStore::E_OpenStatus::Failed:
      // The file cannot be opened at all (permissions, I/O): play on, say that nothing is kept.
      Log("%s This run's progress will not be saved.", r.message.c_str());
      out = std::make_unique<MemoryKeyValueStore>();
      return true;
  }
  return false;
}

}  // namespace sk
