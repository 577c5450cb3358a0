#pragma once
// The persistent preference store: int, float and string values by key, with defaults.
// Reads see every write at once; writes are buffered and made durable by Commit(), which the
// engine calls once at the end of every frame (one transaction per frame at most, none when
// nothing changed). Keys written together in one frame therefore land together or not at all.
// The native store is SQLite (sqlite_key_value_store.h); MemoryKeyValueStore serves tests and
// runs without a data directory.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <optional>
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

  // Makes the buffered writes durable. Returns false (after one log line) when the backend
  // failed; the writes stay buffered and are retried on the next commit.
  virtual bool Commit() = 0;
  bool HasPendingWrites() const { return !pending_.empty() || pendingDeleteAll_; }

  using Value = std::variant<int, float, std::string>;

 protected:
  // Backends fill values_ when opened and persist the pending changes in Commit().
  std::map<std::string, Value, std::less<>> values_;
  // A pending entry without a value is a deletion.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  bool pendingDeleteAll_ = false;
};

// Keeps everything in memory; Commit() just forgets the pending list.
class MemoryKeyValueStore : public KeyValueStore {
 public:
  bool Commit() override;
  int commits = 0;  // transactions that would have been written
};

}  // namespace sk
