// One frame's store commit of 20 changed keys on the SQLite store, against the same frame as a
// save point, on the in-memory store (the bookkeeping every backend pays) and with no change.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>

#include "platform/key_value_store.h"
#include "platform/sqlite_key_value_store.h"

namespace sk {
namespace {

constexpr int kKeys = 20;

std::array<std::string, kKeys> MakeKeys() {
  std::array<std::string, kKeys> keys;
  for (int i = 0; i < kKeys; ++i) keys[i] = "T0Stat" + std::to_string(i);
  return keys;
}

// Ints, floats and strings, as a save frame mixes them; every value differs from the last frame.
void WriteFrame(KeyValueStore& store, const std::array<std::string, kKeys>& keys, int frame) {
  for (int i = 0; i < kKeys; ++i) {
    if (i % 4 == 3) store.SetString(keys[i], frame % 2 ? "English" : "Turkish");
    else if (i % 4 == 2) store.SetFloat(keys[i], static_cast<float>(frame) * 0.25f);
    else store.SetInt(keys[i], frame + i);
  }
}

class TempStore {
 public:
  TempStore() {
    char pattern[] = "/tmp/sk-store-bench-XXXXXX";
    dir_ = mkdtemp(pattern) ? pattern : "/tmp";
    store_ = SqliteKeyValueStore::Open(dir_ + "/steel-karma.db").store;
  }
  ~TempStore() {
    store_.reset();
    std::filesystem::remove_all(dir_);
  }
  SqliteKeyValueStore* Get() { return store_.get(); }

 private:
  std::string dir_;
  std::unique_ptr<SqliteKeyValueStore> store_;
};

void BM_SqliteCommit20ChangedKeys(benchmark::State& state) {
  TempStore temp;
  if (!temp.Get()) {
    state.SkipWithError("store did not open");
    return;
  }
  const auto keys = MakeKeys();
  int frame = 0;
  for (auto _ : state) {
    WriteFrame(*temp.Get(), keys, ++frame);
    if (!temp.Get()->Commit()) state.SkipWithError("commit failed");
  }
  state.counters["transactions"] =
      benchmark::Counter(static_cast<double>(temp.Get()->BackendCommits()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SqliteCommit20ChangedKeys);

// The same frame as a save point: a full sync at commit and a checkpoint after it. Read as a ratio
// to BM_SqliteCommit20ChangedKeys; it depends on the disk's sync time far more than on the CPU.
void BM_SqliteSavePoint20ChangedKeys(benchmark::State& state) {
  TempStore temp;
  if (!temp.Get()) {
    state.SkipWithError("store did not open");
    return;
  }
  const auto keys = MakeKeys();
  int frame = 0;
  for (auto _ : state) {
    WriteFrame(*temp.Get(), keys, ++frame);
    temp.Get()->RequestSavePoint();
    if (!temp.Get()->Commit()) state.SkipWithError("commit failed");
  }
}
BENCHMARK(BM_SqliteSavePoint20ChangedKeys);

void BM_SqliteCommitUnchangedFrame(benchmark::State& state) {
  TempStore temp;
  if (!temp.Get()) {
    state.SkipWithError("store did not open");
    return;
  }
  const auto keys = MakeKeys();
  WriteFrame(*temp.Get(), keys, 1);
  temp.Get()->Commit();
  for (auto _ : state) {
    WriteFrame(*temp.Get(), keys, 1);  // same values: nothing to write
    benchmark::DoNotOptimize(temp.Get()->Commit());
  }
}
BENCHMARK(BM_SqliteCommitUnchangedFrame);

void BM_MemoryCommit20ChangedKeys(benchmark::State& state) {
  MemoryKeyValueStore store;
  const auto keys = MakeKeys();
  int frame = 0;
  for (auto _ : state) {
    WriteFrame(store, keys, ++frame);
    benchmark::DoNotOptimize(store.Commit());
  }
}
BENCHMARK(BM_MemoryCommit20ChangedKeys);

}  // namespace
}  // namespace sk

BENCHMARK_MAIN();
