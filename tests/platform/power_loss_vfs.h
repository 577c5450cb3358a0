#pragma once
// A SQLite VFS for tests that keeps every file in memory twice: what the program has written and
// what a disk would hold after a power cut, which is only what was synced. PowerCut() stops all
// further writes (they fail, as on a dead disk) and Reboot() throws away everything not synced,
// the shared-memory index included. ArmCut(n) cuts the power at the n-th write or sync from now.
// SetDiskFull(true) makes every write fail as on a full disk until it is set back.
// Single connection, main thread; locking calls always succeed.
#include <string>

namespace sk::test {

class PowerLossVfs {
 public:
  static constexpr const char* kName = "sk-power-loss";

  PowerLossVfs();  // registers the VFS (not as the default)
  ~PowerLossVfs();
  PowerLossVfs(const PowerLossVfs&) = delete;
  PowerLossVfs& operator=(const PowerLossVfs&) = delete;

  void ArmCut(long operations);  // < 0: never
  bool PowerIsCut() const;
  void SetDiskFull(bool full);
  void Reboot();                 // back to the synced images; power on; cut disarmed
  long Operations() const;       // writes and syncs so far
  std::string SyncedImage(const std::string& path) const;  // empty when absent
};

}  // namespace sk::test
