// Facts fade out of memory, the pool lends and takes them back, and the queue under the pool.
#include <gtest/gtest.h>

#include "ai/facts_factory.h"
#include "ai/memory.h"
#include "ai/queue.h"

#include <cstdio>
#include "platform/game_time.h"
#include "support/engine_fixture.h"

namespace sk {
namespace {

class MemoryTest : public test::EngineTest {
 protected:
  // Memory updates run once per physics step.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      GameClock& c = engine->Clock();
      c.inFixedStep = true;
      memory.Update();
      c.inFixedStep = false;
    }
  }
  Memory memory;
};

TEST_F(MemoryTest, HitFactIsHeldAFifthOfASecondThenGone) {
  memory.AddFact(E_EventTypes::Hit, 1.0f);
  Fact query(Fact::E_FactType::E_EVENT);
  query.SetEventType(E_EventTypes::Hit);
  Fact* fact = memory.GetFact(query);
  ASSERT_NE(fact, nullptr);
  Steps(5);  // 0.1 s
  EXPECT_EQ(memory.GetFact(query), fact);
  EXPECT_NEAR(fact->Belief, 0.5f, 1e-4f);
  Steps(6);  // past 0.2 s, allowing for float steps
  EXPECT_EQ(memory.GetFact(query), nullptr);
  EXPECT_TRUE(fact->Deleted);
  EXPECT_FALSE(fact->MatchesQuery(query));
}

TEST_F(MemoryTest, QueryWithoutEventFindsTheNewestOfItsType) {
  memory.AddFact(E_EventTypes::Hit, 1.0f);
  memory.AddFact(E_EventTypes::Knockdown, 1.0f);
  Fact any(Fact::E_FactType::E_EVENT);
  ASSERT_NE(memory.GetFact(any), nullptr);
  EXPECT_EQ(memory.GetFact(any)->EventType(), E_EventTypes::Knockdown);
  Fact enemy(Fact::E_FactType::E_ENEMY);
  EXPECT_EQ(memory.GetFact(enemy), nullptr);
  Fact seen(Fact::E_FactType::E_EVENT);
  seen.SetEventType(E_EventTypes::EnemySee);
  EXPECT_EQ(memory.GetFact(seen), nullptr);
}

TEST_F(MemoryTest, ResetHandsEveryFactBackToThePool) {
  Memory untouched;
  untouched.Reset();  // lists never made: nothing happens
  EXPECT_EQ(untouched.Count(Fact::E_FactType::E_EVENT), 0);

  size_t lent = FactsFactory::InActionCount();
  memory.AddFact(E_EventTypes::Hit, 1.0f);
  memory.AddFact(E_EventTypes::Hit, 1.0f);
  EXPECT_EQ(FactsFactory::InActionCount(), lent + 2);
  memory.Reset();
  EXPECT_EQ(memory.Count(Fact::E_FactType::E_EVENT), 0);
  EXPECT_EQ(FactsFactory::InActionCount(), lent);
  EXPECT_GE(FactsFactory::UnusedCount(), 2u);
  // A reused fact keeps its old belief until its creator sets one.
  Fact* again = FactsFactory::Create(Fact::E_FactType::E_ENEMY);
  EXPECT_EQ(again->FactType, Fact::E_FactType::E_ENEMY);
  EXPECT_EQ(again->Belief, 1.0f);
  FactsFactory::Return(again);
}

TEST(QueueTest, FirstInFirstOutAndReuseAfterRunningEmpty) {
  Queue<int*> q;
  int a = 1, b = 2, c = 3;
  EXPECT_EQ(q.Dequeue(), nullptr);
  q.Enqueue(&a);
  q.Enqueue(&b);
  EXPECT_EQ(q.Count(), 2u);
  EXPECT_EQ(q.Dequeue(), &a);
  EXPECT_EQ(q.Dequeue(), &b);
  EXPECT_TRUE(q.IsEmpty());
  q.Enqueue(&c);  // the stale tail of the emptied queue must not be linked to
  q.Enqueue(&a);
  EXPECT_EQ(q.Dequeue(), &c);
  EXPECT_EQ(q.Dequeue(), &a);
  EXPECT_EQ(q.Dequeue(), nullptr);

  Queue<int> numbers;
  for (int i = 1; i <= 3; ++i) numbers.Enqueue(i);
  char text[32];
  numbers.WriteText(text, sizeof text, [](int v, char* out, size_t n) {
    return static_cast<size_t>(std::snprintf(out, n, "%d", v));
  });
  EXPECT_STREQ(text, "(1, 2, 3)");
}

}  // namespace
}  // namespace sk
