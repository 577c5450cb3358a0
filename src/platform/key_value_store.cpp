/*
 * Answers reads from an in-memory map and queues changes for a backend to persist. A setter that
 * changes something updates values_ for readers and pending_ for the backend. Commit and Flush
 * both go through Attempt, which passes the queue to the subclass's WriteChanges and clears it
 * only on success. After a failure Commit skips some frames, while Flush tries at once. The Read
 * methods add type and range checks to the plain lookups.
 */
#include "platform/key_value_store.h"

#include <cmath>
#include <string>

#include "platform/log.h"

namespace sk {

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  // The cast drops the fraction towards zero: 2.9 reads as 2 and -2.9 as -2.
  if (const float* f = std::get_if<float>(&it->second)) return static_cast<int>(*f);
  return defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const float* v = std::get_if<float>(&it->second)) return *v;
  if (const int* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
  return defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  auto it = values_.find(key);
  // Type and value must both match to skip the write: int 1 over a stored float 1.0 still replaces
  // it and changes its type. Skipping equal values keeps pending_ empty, so Commit has nothing to
  // do.
  if (it != values_.end() && std::holds_alternative<int>(it->second) && std::get<int>(it->second) == value) return;
  values_.insert_or_assign(std::string(key), Value(value));
  pending_.insert_or_assign(std::string(key), Value(value));
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
  auto it = values_.find(key);
  if (it != values_.end() && std::holds_alternative<float>(it->second) && std::get<float>(it->second) == value) return;
  values_.insert_or_assign(std::string(key), Value(value));
  pending_.insert_or_assign(std::string(key), Value(value));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it != values_.end() && std::holds_alternative<std::string>(it->second) && std::get<std::string>(it->second) == value) return;
  values_.insert_or_assign(std::string(key), Value(std::string(value)));
  pending_.insert_or_assign(std::string(key), Value(std::string(value)));
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

KeyValueStore::E_ValueType KeyValueStore::TypeOf(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return E_ValueType::None;
  if (std::holds_alternative<int>(it->second)) return E_ValueType::Int;
  if (std::holds_alternative<float>(it->second)) return E_ValueType::Float;
  return E_ValueType::String;
}

void KeyValueStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  // The empty entry replaces a value queued earlier for this key, so a set followed by a delete
  // reaches the backend as one deletion.
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

void KeyValueStore::DeleteAll() {
  values_.clear();
  // Changes queued before the wipe no longer matter. Those queued after it must survive, so a
  // backend has to apply pendingDeleteAll_ before the entries of pending_.
  pending_.clear();
  pendingDeleteAll_ = true;
}

int KeyValueStore::ReadInt(std::string_view key, int defaultValue, int lo, int hi) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int k = static_cast<int>(key.size());
  if (const std::string* text = std::get_if<std::string>(&it->second)) {
    Log("save: \"%.*s\" holds text \"%s\" where a number belongs; using %d", k, key.data(), text->c_str(), defaultValue);
    return defaultValue;
  }
  // Wider than int, so that a large float can be compared with the bounds before it is narrowed:
  // 3e9 with hi 100 gives 100.
  long long v = 0;
  if (const int* i = std::get_if<int>(&it->second)) {
    v = *i;
  } else {
    // Casting NaN or a float beyond the range of long long is undefined, so NaN leaves early and
    // the rest is capped at 1e18 either way. Infinity therefore ends up at hi.
    const double f = std::get<float>(it->second);
    if (std::isnan(f)) {
      Log("save: \"%.*s\" holds no number (NaN); using %d", k, key.data(), defaultValue);
      return defaultValue;
    }
    // Whole-number reads of a float truncate, as GetInt does; far values clamp below.
    v = f < -1e18 ? static_cast<long long>(-1e18) : f > 1e18 ? static_cast<long long>(1e18) : static_cast<long long>(f);
  }
  if (v < lo || v > hi) {
    const int fixed = v < lo ? lo : hi;
    Log("save: \"%.*s\" = %lld is out of range %d..%d; using %d", k, key.data(), v, lo, hi, fixed);
    return fixed;
  }
  return static_cast<int>(v);
}

float KeyValueStore::ReadFloat(std::string_view key, float defaultValue, float lo, float hi) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int k = static_cast<int>(key.size());
  if (const std::string* text = std::get_if<std::string>(&it->second)) {
    Log("save: \"%.*s\" holds text \"%s\" where a number belongs; using %g", k, key.data(), text->c_str(),
        static_cast<double>(defaultValue));
    return defaultValue;
  }
  const float v = GetFloat(key, defaultValue);
  // This test has to come before the range check: NaN compares false with both bounds and would be
  // returned as valid.
  if (std::isnan(v)) {
    Log("save: \"%.*s\" holds no number (NaN); using %g", k, key.data(), static_cast<double>(defaultValue));
    return defaultValue;
  }
  if (v < lo || v > hi) {
    const float fixed = v < lo ? lo : hi;
    Log("save: \"%.*s\" = %g is out of range %g..%g; using %g", k, key.data(), static_cast<double>(v),
        static_cast<double>(lo), static_cast<double>(hi), static_cast<double>(fixed));
    return fixed;
  }
  return v;
}

std::string KeyValueStore::ReadChoice(std::string_view key, std::string_view defaultValue,
                                      std::initializer_list<std::string_view> allowed) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const int k = static_cast<int>(key.size());
  const int d = static_cast<int>(defaultValue.size());
  const std::string* text = std::get_if<std::string>(&it->second);
  if (!text) {
    Log("save: \"%.*s\" holds a number where a text belongs; using \"%.*s\"", k, key.data(), d, defaultValue.data());
    return std::string(defaultValue);
  }
  // The match is exact, including case. The default is not checked against the list, so the caller
  // must pass a usable one.
  for (std::string_view a : allowed)
    if (*text == a) return *text;
  Log("save: \"%.*s\" = \"%s\" is not a known choice; using \"%.*s\"", k, key.data(), text->c_str(), d,
      defaultValue.data());
  return std::string(defaultValue);
}

bool KeyValueStore::Attempt() {
  const bool savePoint = savePointRequested_;
  const size_t changes = pending_.size() + (pendingDeleteAll_ ? 1 : 0);
  std::string error;
  if (!WriteChanges(savePoint, error)) {
    // Only the first failure of a streak is logged; later ones just raise the counter.
    if (failedAttempts_ == 0) {
      Log("KeyValueStore: could not save %zu change(s) to %s (%s); keeping them and retrying", changes,
          Describe().c_str(), error.c_str());
    }
    ++failedAttempts_;
    // The gap doubles up to the cap: 1, 2, 4 and so on to 128. One frame is taken off because the
    // Commit that finds framesToWait_ at 0 makes the attempt itself. After a second failure the
    // gap is 2, so one Commit is skipped and the next one tries.
    retryGap_ = retryGap_ == 0 ? 1 : (retryGap_ * 2 > kMaxRetryGap ? kMaxRetryGap : retryGap_ * 2);
    framesToWait_ = retryGap_ - 1;
    return false;
  }
  if (failedAttempts_ > 0) {
    LogInfo("KeyValueStore: saving to %s works again after %d failed attempt(s); %zu change(s) written",
        Describe().c_str(), failedAttempts_, changes);
  }
  failedAttempts_ = 0;
  retryGap_ = 0;
  framesToWait_ = 0;
  // The queue and the save point request are dropped only here, after the write succeeded, so a
  // failed attempt leaves both for the retry.
  pending_.clear();
  pendingDeleteAll_ = false;
  savePointRequested_ = false;
  if (savePoint) ++durableCommits_;
  return true;
}

bool KeyValueStore::Commit() {
  // A requested save point goes through even without changes, because the backend still has to
  // sync.
  if (!HasPendingWrites() && !savePointRequested_) return true;
  if (framesToWait_ > 0) {
    --framesToWait_;
    return false;
  }
  return Attempt();
}

bool KeyValueStore::Flush() {
  if (!HasPendingWrites() && !savePointRequested_) return true;
  const size_t changes = pending_.size() + (pendingDeleteAll_ ? 1 : 0);
  // Calls Attempt directly, so framesToWait_ is not consulted.
  if (Attempt()) return true;
  Log("KeyValueStore: closing with %zu change(s) not saved to %s", changes, Describe().c_str());
  return false;
}

bool MemoryKeyValueStore::WriteChanges(bool savePoint, std::string& error) {
  if (!failWith.empty()) {
    error = failWith;
    return false;
  }
  // Attempt clears the queue only after this returns, so it still shows whether there was anything
  // to write. A save point alone raises savePoints but not commits.
  if (HasPendingWrites()) ++commits;
  if (savePoint) ++savePoints;
  return true;
}

}  // namespace sk
