// Durability of the SQLite store beyond a kill: a power cut at any moment never loses a save point
// the store reported committed, never leaves a frame half-written and never breaks the store; a
// damaged log loses nothing that a save point folded into the main file, and the damage is told.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/sqlite_key_value_store.h"
#include "power_loss_vfs.h"

namespace sk {
namespace {

namespace fs = std::filesystem;
using Status = SqliteKeyValueStore::E_OpenStatus;

class StoreDurabilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/sk-durable-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    path_ = dir_ + "/steel-karma.db";
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string dir_;
  std::string path_;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A frame writes "frame" and three more keys with its number; a save point also sets "saved".
constexpr const char* kFrameKeys[] = {"a", "b", "c"};

void WriteFrame(KeyValueStore& s, int n, bool savePoint) {
  s.SetInt("frame", n);
  for (const char* k : kFrameKeys) s.SetString(k, "frame " + std::to_string(n) + std::string(static_cast<size_t>(n % 9) * 40, '.'));
  if (savePoint) {
    s.SetInt("saved", n);
    s.RequestSavePoint();
  }
}

void ExpectWholeFrame(const KeyValueStore& s) {
  const int n = s.GetInt("frame", 0);
  if (n == 0) return;
  for (const char* k : kFrameKeys)
    EXPECT_EQ(s.GetString(k), "frame " + std::to_string(n) + std::string(static_cast<size_t>(n % 9) * 40, '.')) << k;
  EXPECT_LE(s.GetInt("saved", 0), n);
}

TEST_F(StoreDurabilityTest, APowerCutNeverLosesASavePointTheStoreReportedCommitted) {
  test::PowerLossVfs vfs;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);

  constexpr int kRounds = 1000;
  constexpr int kFramesPerRound = 40;
  int durable = 0;       // the newest save point reported committed
  int frame = 0;
  int cutsDuringWork = 0;
  int savePointsLostBySyncs = 0;  // ordinary frames newer than the last save point that did not survive
  for (int round = 0; round < kRounds; ++round) {
    vfs.Reboot();
    SqliteKeyValueStore::OpenResult r = SqliteKeyValueStore::Open(path_, test::PowerLossVfs::kName);
    ASSERT_EQ(r.status, Status::Ok) << "round " << round << ": " << r.message;
    ASSERT_GE(r.store->GetInt("saved", 0), durable) << "round " << round << ": a reported save point was lost";
    ExpectWholeFrame(*r.store);
    if (HasFailure()) return;
    if (r.store->GetInt("frame", 0) < frame) ++savePointsLostBySyncs;
    frame = r.store->GetInt("frame", 0);

    // Each round's work takes a few hundred writes and syncs; the cut lands anywhere in it.
    vfs.ArmCut(std::uniform_int_distribution<long>(0, 250)(random));
    LogCapture quiet;  // failed commits after the cut say so; that is expected here
    for (int i = 0; i < kFramesPerRound && !vfs.PowerIsCut(); ++i) {
      const bool savePoint = random() % 4 == 0;
      WriteFrame(*r.store, ++frame, savePoint);
      if (r.store->Flush() && savePoint) durable = frame;
    }
    if (vfs.PowerIsCut()) ++cutsDuringWork;
    r.store.reset();  // the close cannot write either once the power is off
  }
  EXPECT_GT(cutsDuringWork, kRounds / 2);
  // Ordinary frames are allowed to go; that some did shows the cut really drops unsynced writes.
  EXPECT_GT(savePointsLostBySyncs, 0);
}

// A store whose main file holds the save point's keys and whose log holds later ordinary frames
// as well, left by a process that died without closing (as after a crash).
void MakeStoreWithLog(const std::string& path) {
  const pid_t pid = fork();
  if (pid == 0) {
    SqliteKeyValueStore::OpenResult r = SqliteKeyValueStore::Open(path);
    if (!r.store) _exit(1);
    for (int i = 0; i < 33; ++i) r.store->SetInt("kept" + std::to_string(i), i);
    r.store->RequestSavePoint();
    if (!r.store->Commit()) _exit(2);
    for (int f = 0; f < 6; ++f) {
      for (int i = 0; i < 40; ++i) r.store->SetString("late" + std::to_string(i), std::string(60, static_cast<char>('a' + f)));
      if (!r.store->Commit()) _exit(3);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(StoreDurabilityTest, ADamagedLogLosesNothingASavePointFoldedInAndIsToldWhereItCanBe) {
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;  // on the log's bytes
    bool deleteLog;
    bool detectable;
  };
  const std::vector<Case> cases = {
      {"intact", [](std::string&) {}, false, false},
      {"garbage", [](std::string& b) { b.assign(b.size(), '\x6b'); }, false, true},
      {"flipped header byte", [](std::string& b) { b[17] ^= 0x01; }, false, true},
      {"flipped byte in the first frame", [](std::string& b) { b[32 + 24 + 100] ^= 0x10; }, false, true},
      {"cut in half", [](std::string& b) { b.resize(b.size() / 2); }, false, false},
      {"deleted", [](std::string&) {}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    MakeStoreWithLog(path_);
    const std::string wal = path_ + "-wal";
    std::string bytes = ReadFile(wal);
    ASSERT_GT(bytes.size(), 6 * 4096u);
    c.damage(bytes);
    const std::string damaged = bytes;
    if (c.deleteLog) fs::remove(wal);
    else WriteFile(wal, bytes);

    LogCapture log;
    SqliteKeyValueStore::OpenResult r = SqliteKeyValueStore::Open(path_);
    ASSERT_EQ(r.status, Status::Ok) << r.message;
    for (int i = 0; i < 33; ++i) EXPECT_EQ(r.store->GetInt("kept" + std::to_string(i), -1), i) << i;
    if (c.detectable) {
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_TRUE(log.Contains(path_));
      EXPECT_TRUE(log.Contains("damaged"));
      ASSERT_FALSE(r.damagedLogCopy.empty());
      EXPECT_TRUE(log.Contains(r.damagedLogCopy));
      EXPECT_EQ(ReadFile(r.damagedLogCopy), damaged);  // kept as found
    } else {
      EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
      EXPECT_TRUE(r.damagedLogCopy.empty());
    }
    if (!c.detectable && !c.deleteLog && std::string(c.what) == "intact") {
      EXPECT_EQ(r.store->GetString("late0"), std::string(60, 'f'));
    }
    // The store goes on working and reopens clean.
    r.store->SetInt("after", 1);
    r.store->RequestSavePoint();
    ASSERT_TRUE(r.store->Commit());
    r.store.reset();
    log.Clear();
    SqliteKeyValueStore::OpenResult again = SqliteKeyValueStore::Open(path_);
    ASSERT_EQ(again.status, Status::Ok);
    EXPECT_EQ(again.store->GetInt("after"), 1);
    EXPECT_EQ(again.store->GetInt("kept32"), 32);
    EXPECT_TRUE(log.Lines().empty());
  }
}

TEST_F(StoreDurabilityTest, ASaveThatKeepsFailingSaysSoOnceRetriesWithBackoffAndLosesNothing) {
  test::PowerLossVfs vfs;
  SqliteKeyValueStore::OpenResult r = SqliteKeyValueStore::Open(path_, test::PowerLossVfs::kName);
  ASSERT_EQ(r.status, Status::Ok);
  KeyValueStore& store = *r.store;
  store.SetInt("coins", 10);
  ASSERT_TRUE(store.Commit());

  LogCapture log;
  vfs.SetDiskFull(true);
  constexpr int kFrames = 5000;
  for (int frame = 0; frame < kFrames; ++frame) {
    store.SetInt("coins", 11 + frame % 50);  // play goes on writing
    if (frame == 100) {
      store.SetString("bought", "sword");
      store.RequestSavePoint();
    }
    EXPECT_FALSE(store.Commit());
    ASSERT_TRUE(store.SaveFailing());
  }
  ASSERT_EQ(log.Lines().size(), 1u);  // once, not once per frame
  EXPECT_TRUE(log.Contains(path_));
  EXPECT_TRUE(log.Contains("database or disk is full"));
  // Retries thin out to one every kMaxRetryGap frames.
  EXPECT_LT(store.FailedAttempts(), kFrames / KeyValueStore::kMaxRetryGap + 12);
  EXPECT_GT(store.FailedAttempts(), kFrames / KeyValueStore::kMaxRetryGap);

  vfs.SetDiskFull(false);  // space comes back
  int framesToRecover = 0;
  while (!store.Commit() && framesToRecover <= KeyValueStore::kMaxRetryGap) ++framesToRecover;
  EXPECT_LE(framesToRecover, KeyValueStore::kMaxRetryGap);
  EXPECT_FALSE(store.SaveFailing());
  EXPECT_FALSE(store.HasPendingWrites());
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.Contains("works again"));
  EXPECT_EQ(store.DurableCommits(), 1);  // the save point waited for the disk, and went with it

  r.store.reset();
  SqliteKeyValueStore::OpenResult again = SqliteKeyValueStore::Open(path_, test::PowerLossVfs::kName);
  ASSERT_EQ(again.status, Status::Ok);
  EXPECT_EQ(again.store->GetInt("coins"), 11 + (kFrames - 1) % 50);
  EXPECT_EQ(again.store->GetString("bought"), "sword");
}

TEST(MemoryStoreFailure, AFailingStoreToldAtShutDownSaysWhatIsLost) {
  LogCapture log;
  MemoryKeyValueStore store;
  store.failWith = "no space";
  store.SetInt("a", 1);
  EXPECT_FALSE(store.Commit());
  EXPECT_FALSE(store.Flush());
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.Contains("closing with 1 change(s) not saved"));
  store.failWith.clear();
  EXPECT_TRUE(store.Flush());  // a last attempt ignores the retry gap
  EXPECT_EQ(store.commits, 1);
}

}  // namespace
}  // namespace sk
