/*
 * Reads and writes decibel levels through the engine's current store, fetched anew on every call,
 * and turns a level into linear gain.
 */
#include "audio/stored_volume.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/key_value_store.h"

namespace sk {
namespace {
KeyValueStore* Store() { return Engine::CurrentStore(); }
}  // namespace

float StoredVolume::Read(std::string_view key) {
  KeyValueStore* store = Store();
  return store ? store->ReadFloat(key, 0.0f, kMinDb, kMaxDb) : 0.0f;
}

void StoredVolume::Write(std::string_view key, float db) {
  if (KeyValueStore* store = Store()) store->SetFloat(key, db);
}

float StoredVolume::DbToLinear(float db) {
  if (!(db > kMinDb)) return 0;  // NaN too
  if (db >= kMaxDb) return 1;
  // Twenty decibels are a factor of ten: -20 gives 0.1, -6 about 0.5.
  return std::pow(10.0f, db / 20.0f);
}

}  // namespace sk
