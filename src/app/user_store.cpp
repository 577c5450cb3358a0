// The desktop's save store (the browser build keeps its saves in the page's storage instead).
#include "platform/data_dir.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/sqlite_key_value_store.h"
#include "registration.h"

namespace sk {

std::unique_ptr<KeyValueStore> OpenUserStore(const std::string& dataDirOption) {
  std::optional<std::string> dir = PrepareDataDir(dataDirOption);
  if (!dir) {
    // No place for saves: play on, but nothing will be kept.
    LogWarning("no data directory: progress will not be saved this run");
    return std::make_unique<MemoryKeyValueStore>();
  }
  SqliteKeyValueStore::OpenResult r = SqliteKeyValueStore::Open(StoreFilePath(*dir));
  switch (r.status) {
    case SqliteKeyValueStore::E_OpenStatus::Ok:
    case SqliteKeyValueStore::E_OpenStatus::Recovered:
      return std::move(r.store);
    case SqliteKeyValueStore::E_OpenStatus::Locked:
      // Another running copy owns the saves: this one plays on what they held, in memory, and
      // writes nothing, so neither copy's progress is lost to the other.
      LogWarning("%s This copy plays on with what they held and keeps nothing.", r.message.c_str());
      return MemoryStoreOf(r.snapshot);
    case SqliteKeyValueStore::E_OpenStatus::Failed:
      // The file cannot be opened at all (permissions, I/O): play on, say that nothing is kept.
      Log("%s This run's progress will not be saved.", r.message.c_str());
      break;
  }
  return std::make_unique<MemoryKeyValueStore>();
}

}  // namespace sk
