// A player is told while saves keep failing (a full disk, a read-only store), and the notice goes
// once a save works again.
#include <gtest/gtest.h>

#include "level_fixture.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

class SaveFailingNoticeTest : public test::TestLevel {};

TEST_F(SaveFailingNoticeTest, TheHudSaysProgressIsNotSavedUntilASaveWorks) {
  Load("level01");
  auto* store = static_cast<MemoryKeyValueStore*>(engine->Store());
  auto notice = [&] {
    SceneNode* n = engine->FindNode("SaveFailedIndicator");
    return n && n->ActiveSelf();
  };
  EXPECT_FALSE(notice());
  store->failWith = "disk full";
  store->SetInt("Money", 5);  // anything to write
  Frames(3);
  EXPECT_TRUE(notice());
  store->failWith.clear();
  Frames(KeyValueStore::kMaxRetryGap + 2);
  EXPECT_FALSE(store->SaveFailing());
  EXPECT_FALSE(notice());
}

}  // namespace
}  // namespace sk
