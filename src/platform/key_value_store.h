#pragma once
// The persistent preference store: int, float and string values by key, with defaults.
// Reads see every write at once; writes are buffered and made durable by Commit(), which the
// engine calls once at the end of every frame (one transaction per frame at most, none when
// nothing changed). Keys written together in one frame therefore land together or not at all.
//
// A frame's ordinary writes may be lost to a power cut (never half of them). What the player is
// shown as saved (a zone-entry save, a purchase, an unlock, a setting) and the game's safe points
// (level end, the menus) call RequestSavePoint(): that frame's commit is synced to the disk in
// full and the backend folds its log into the main file.
//
// A commit that fails keeps every change pending: one log line when saving starts failing, retries
// with a growing gap (1, 2, 4 ... kMaxRetryGap frames), one line when it works again. SaveFailing()
// tells the HUD, which shows the player that progress is not being saved. Nothing pending is
// dropped while the game runs; Flush() makes a last attempt at shut-down.
//
// The native store is SQLite (sqlite_key_value_store.h); MemoryKeyValueStore serves tests and
// runs without a data directory.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace sk {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  enum class E_ValueType { None, Int, Float, String };
  // What is stored under the key (None when nothing is), for callers that check saved data.
  E_ValueType TypeOf(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Checked reads of saved data: nothing stored gives the default; a value of the wrong type (text
  // for a number, NaN) gives the default and one log line; a number outside [lo, hi] gives the
  // nearest bound and one log line. The stored value is left for the next save to overwrite.
  int ReadInt(std::string_view key, int defaultValue, int lo, int hi) const;
  float ReadFloat(std::string_view key, float defaultValue, float lo, float hi) const;
  // A text that must be one of `allowed` (or nothing stored): anything else gives the default.
  std::string ReadChoice(std::string_view key, std::string_view defaultValue,
                         std::initializer_list<std::string_view> allowed) const;

  // Called by the engine once per frame: writes the pending changes, or waits out the retry gap
  // while saving fails. False while the changes are not on disk.
  bool Commit();
  // One attempt now, whatever the retry gap (shut-down); logs what could not be kept.
  bool Flush();
  // The next commit is a save point: synced in full, the backend's log folded in after it.
  void RequestSavePoint() { savePointRequested_ = true; }
  bool SavePointRequested() const { return savePointRequested_; }
  bool HasPendingWrites() const { return !pending_.empty() || pendingDeleteAll_; }
  // From the first failed commit to the next one that works.
  bool SaveFailing() const { return failedAttempts_ > 0; }
  int FailedAttempts() const { return failedAttempts_; }
  // Save points committed since the store was made (they are on disk for good).
  int DurableCommits() const { return durableCommits_; }

  static constexpr int kMaxRetryGap = 128;  // frames, about two seconds

  using Value = std::variant<int, float, std::string>;
  // Everything stored, as reads see it (buffered writes included).
  const std::map<std::string, Value, std::less<>>& Values() const { return values_; }

 protected:
  // Writes the pending changes (possibly none, for a save point alone) in one transaction, synced
  // in full and followed by a log fold when `savePoint`. On failure returns false with the reason
  // in `error` and leaves the disk as before.
  virtual bool WriteChanges(bool savePoint, std::string& error) = 0;
  // The store's name in log lines (its file).
  virtual std::string Describe() const = 0;

  // Backends fill values_ when opened; pending_ is what WriteChanges persists.
  std::map<std::string, Value, std::less<>> values_;
  // A pending entry without a value is a deletion.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  bool pendingDeleteAll_ = false;

 private:
  bool Attempt();

  bool savePointRequested_ = false;
  int failedAttempts_ = 0;
  int retryGap_ = 0;    // frames to wait after the latest failure
  int framesToWait_ = 0;
  int durableCommits_ = 0;
};

// Keeps everything in memory; a commit just forgets the pending list.
class MemoryKeyValueStore : public KeyValueStore {
 public:
  int commits = 0;     // transactions that would have been written
  int savePoints = 0;  // of which save points (or save points alone)
  std::string failWith;  // test hook: while set, commits fail with this reason

 protected:
  bool WriteChanges(bool savePoint, std::string& error) override;
  std::string Describe() const override { return "the in-memory store"; }
};

// A memory store that starts out holding `values` (key and Value pairs), committed.
template <class Pairs>
std::unique_ptr<MemoryKeyValueStore> MemoryStoreOf(const Pairs& values) {
  auto store = std::make_unique<MemoryKeyValueStore>();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) store->SetInt(key, *i);
    else if (const float* f = std::get_if<float>(&value)) store->SetFloat(key, *f);
    else store->SetString(key, std::get<std::string>(value));
  }
  store->Commit();
  return store;
}

}  // namespace sk
