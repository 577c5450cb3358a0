/*
 * Keeps SQLite's files in memory and imitates a power cut. Writes change one image of a file and a
 * sync copies it to a second, which is what Reboot restores. Writes, truncations, syncs and
 * deletions pass through PowerOn, which counts them and fails them once the armed count is used
 * up. The callbacks share their state through the global g, so only one PowerLossVfs may exist at
 * a time, and its connections must be closed before it is destroyed.
 */
#include "power_loss_vfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace sk::test {
namespace {

struct Image {
  std::string written;  // what reads see
  std::string synced;   // what survives a power cut
  // Kept apart from the contents, because a file synced while empty survives but one never synced
  // does not.
  bool syncedExists = false;
  // Each region has its own allocation, so growing the vector does not move memory that SQLite
  // already points to.
  std::vector<std::unique_ptr<char[]>> shm;  // lost with the power
  int shmRegionSize = 0;
};

struct State {
  sqlite3_vfs vfs{};
  sqlite3_vfs* base = nullptr;
  std::map<std::string, Image> files;
  long operations = 0;
  // Absolute value of operations at which the power fails; -1 means no cut is armed.
  long cutAt = -1;
  bool cut = false;
  bool full = false;
  int tempNames = 0;
};
State* g = nullptr;

// Counts a write or sync; false once the power is off.
bool PowerOn() {
  if (g->cut) return false;
  if (g->cutAt >= 0 && g->operations >= g->cutAt) {
    g->cut = true;
    return false;
  }
  ++g->operations;
  return true;
}

// SQLite allocates szOsFile raw bytes and runs no constructor, so the members are plain pointers
// and flags. The base must stay first for the casts from sqlite3_file to hold.
struct File {
  sqlite3_file base;
  std::string* name;  // key into g->files (stable: map nodes do not move)
  bool deleteOnClose;
};

// Looks the file up by name on each call; an entry erased while its handle is open comes back as
// an empty Image.
Image& ImageOf(sqlite3_file* f) { return g->files[*reinterpret_cast<File*>(f)->name]; }

int Close(sqlite3_file* f) {
  File* file = reinterpret_cast<File*>(f);
  if (file->deleteOnClose) g->files.erase(*file->name);
  delete file->name;
  return SQLITE_OK;
}

// Works even when the power is off. SQLite requires the missing tail of a short read to be zeroed:
// reading 40 bytes at offset 80 of a 100 byte file copies 20 and clears 20.
int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  const std::string& data = ImageOf(f).written;
  const size_t at = static_cast<size_t>(offset);
  const size_t have = at < data.size() ? std::min(data.size() - at, static_cast<size_t>(amount)) : 0;
  if (have) std::memcpy(out, data.data() + at, have);
  if (have < static_cast<size_t>(amount)) {
    std::memset(static_cast<char*>(out) + have, 0, static_cast<size_t>(amount) - have);
    return SQLITE_IOERR_SHORT_READ;
  }
  return SQLITE_OK;
}

int Write(sqlite3_file* f, const void* in, int amount, sqlite3_int64 offset) {
  // Checked before PowerOn, so a write refused for lack of space is not counted.
  if (g->full) return SQLITE_FULL;
  if (!PowerOn()) return SQLITE_IOERR_WRITE;
  std::string& data = ImageOf(f).written;
  const size_t end = static_cast<size_t>(offset) + static_cast<size_t>(amount);
  // A write past the end fills the gap with zeros.
  if (data.size() < end) data.resize(end, '\0');
  std::memcpy(data.data() + offset, in, static_cast<size_t>(amount));
  return SQLITE_OK;
}

int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (!PowerOn()) return SQLITE_IOERR_TRUNCATE;
  std::string& data = ImageOf(f).written;
  if (data.size() > static_cast<size_t>(size)) data.resize(static_cast<size_t>(size));
  return SQLITE_OK;
}

int Sync(sqlite3_file* f, int) {
  if (!PowerOn()) return SQLITE_IOERR_FSYNC;
  Image& image = ImageOf(f);
  image.synced = image.written;
  image.syncedExists = true;
  return SQLITE_OK;
}

int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  *size = static_cast<sqlite3_int64>(ImageOf(f).written.size());
  return SQLITE_OK;
}

// Stands for both xLock and xUnlock in kMethods. No lock state is kept, so CheckReservedLock
// reports none.
int Lock(sqlite3_file*, int) { return SQLITE_OK; }
int CheckReservedLock(sqlite3_file*, int* out) {
  *out = 0;
  return SQLITE_OK;
}
int FileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int SectorSize(sqlite3_file*) { return 4096; }
int DeviceCharacteristics(sqlite3_file*) { return 0; }  // no guarantees: SQLite is at its most careful

// Regions belong to the file's Image, so handles on the same name get the same memory. A missing
// region without extend gives a null pointer and SQLITE_OK, as SQLite expects.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  Image& image = ImageOf(f);
  image.shmRegionSize = size;
  if (static_cast<size_t>(region) >= image.shm.size()) {
    if (!extend) {
      *out = nullptr;
      return SQLITE_OK;
    }
    image.shm.resize(static_cast<size_t>(region) + 1);
  }
  auto& slot = image.shm[static_cast<size_t>(region)];
  if (!slot) {
    slot = std::make_unique<char[]>(static_cast<size_t>(size));
    std::memset(slot.get(), 0, static_cast<size_t>(size));
  }
  *out = slot.get();
  return SQLITE_OK;
}
int ShmLock(sqlite3_file*, int, int, int) { return SQLITE_OK; }
void ShmBarrier(sqlite3_file*) {}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  if (deleteFlag) ImageOf(f).shm.clear();
  return SQLITE_OK;
}

// Filled by position. Version 2 includes the shared memory calls that WAL mode needs; the two
// nulls belong to version 3 and are not used.
const sqlite3_io_methods kMethods = {
    2,        Close,     Read,         Write,      Truncate,   Sync,       FileSize,
    Lock,     Lock,      CheckReservedLock, FileControl, SectorSize, DeviceCharacteristics,
    ShmMap,   ShmLock,   ShmBarrier,   ShmUnmap,   nullptr,    nullptr,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = reinterpret_cast<File*>(f);
  // SQLite calls xClose whenever pMethods is set, even after a failed open, so it stays null until
  // name is valid.
  file->base.pMethods = nullptr;
  const std::string key = name ? name : "temp-" + std::to_string(++g->tempNames);
  auto it = g->files.find(key);
  if (it == g->files.end()) {
    if (!(flags & SQLITE_OPEN_CREATE)) return SQLITE_CANTOPEN;
    g->files[key];
  }
  file->name = new std::string(key);
  file->deleteOnClose = (flags & SQLITE_OPEN_DELETEONCLOSE) != 0;
  file->base.pMethods = &kMethods;
  if (outFlags) *outFlags = flags;
  return SQLITE_OK;
}

// Drops both images at once, so a deletion needs no sync to outlast a cut. Deleting an unknown
// name succeeds.
int Delete(sqlite3_vfs*, const char* name, int) {
  if (!PowerOn()) return SQLITE_IOERR_DELETE;
  g->files.erase(name);
  return SQLITE_OK;
}

int Access(sqlite3_vfs*, const char* name, int, int* out) {
  *out = g->files.count(name) ? 1 : 0;
  return SQLITE_OK;
}

// Names are used unchanged as keys, so SyncedImage needs the same spelling that was opened.
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  std::snprintf(out, static_cast<size_t>(size), "%s", name);
  return SQLITE_OK;
}

int Randomness(sqlite3_vfs*, int n, char* out) { return g->base->xRandomness(g->base, n, out); }
// Claims the full wait without waiting, so busy retries cost no real time.
int Sleep(sqlite3_vfs*, int micros) { return micros; }
int CurrentTime(sqlite3_vfs*, double* out) { return g->base->xCurrentTime(g->base, out); }
int LastError(sqlite3_vfs*, int, char*) { return 0; }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g->base->xCurrentTimeInt64(g->base, out); }

}  // namespace

PowerLossVfs::PowerLossVfs() {
  g = new State;
  g->base = sqlite3_vfs_find(nullptr);
  sqlite3_vfs& v = g->vfs;
  v.iVersion = 2;
  v.szOsFile = sizeof(File);
  v.mxPathname = 1024;
  v.zName = kName;
  v.xOpen = Open;
  v.xDelete = Delete;
  v.xAccess = Access;
  v.xFullPathname = FullPathname;
  v.xRandomness = Randomness;
  v.xSleep = Sleep;
  v.xCurrentTime = CurrentTime;
  v.xGetLastError = LastError;
  v.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 0 leaves the default VFS in place; a connection must ask for kName.
  sqlite3_vfs_register(&v, 0);
}

PowerLossVfs::~PowerLossVfs() {
  // SQLite holds a pointer into g, so it must let go before the delete.
  sqlite3_vfs_unregister(&g->vfs);
  delete g;
  g = nullptr;
}

void PowerLossVfs::SetDiskFull(bool full) { g->full = full; }
// With 10 operations done, ArmCut(3) sets cutAt to 13: three more succeed and the fourth cuts the
// power. A negative count disarms.
void PowerLossVfs::ArmCut(long operations) { g->cutAt = operations < 0 ? -1 : g->operations + operations; }
bool PowerLossVfs::PowerIsCut() const { return g->cut; }
long PowerLossVfs::Operations() const { return g->operations; }

// Restores the last synced contents and drops files that were never synced. The disk-full flag and
// the operation count carry on unchanged.
void PowerLossVfs::Reboot() {
  for (auto it = g->files.begin(); it != g->files.end();) {
    Image& image = it->second;
    if (!image.syncedExists) {
      it = g->files.erase(it);
      continue;
    }
    image.written = image.synced;
    image.shm.clear();
    ++it;
  }
  g->cut = false;
  g->cutAt = -1;
}

std::string PowerLossVfs::SyncedImage(const std::string& path) const {
  auto it = g->files.find(path);
  // An empty result can mean an unknown file, one never synced, or one synced while empty.
  return it != g->files.end() && it->second.syncedExists ? it->second.synced : std::string();
}

}  // namespace sk::test
