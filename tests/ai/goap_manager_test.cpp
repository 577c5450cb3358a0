// Goal choice and plan watching of the goal manager: ties, hysteresis, interruptible steps,
// critical goals, plans running out and re-planning.
#include <gtest/gtest.h>

#include <memory>

#include "ai/goap_manager.h"
#include "ai/goap_plan.h"
#include "platform/log.h"
#include "planner_support.h"

namespace sk::test {
namespace {

using K = E_PropKey;
using A = E_GOAPAction;

class GOAPManagerTest : public ::testing::Test {
 protected:
  GOAPManagerTest() {
    for (K k : {K::E_IN_BLOCK, K::E_ALERTED, K::E_IN_DODGE}) actor.worldState.SetWSProperty(k, false);
    block = &OneStep(A::block, K::E_IN_BLOCK);
    tount = &OneStep(A::tount, K::E_ALERTED);
    dodge = &OneStep(A::orderDodge, K::E_IN_DODGE);
    manager = std::make_unique<GOAPManager>(actor);
    blockGoal = AddGoal(E_GOAPGoals::E_DO_BLOCK, K::E_IN_BLOCK, 0.5f);
    alertGoal = AddGoal(E_GOAPGoals::E_ALERT, K::E_ALERTED, 0.4f);
    manager->Initialize();
  }

  GOAPActionGeneric& OneStep(A kind, K key) {
    GOAPActionGeneric& a = actor.Add(kind, 1);
    a.WorldEffects.SetWSProperty(key, true);
    a.Complete = false;
    return a;
  }
  WantedStateGoal* AddGoal(E_GOAPGoals type, K key, float relevancy) {
    auto g = std::make_unique<WantedStateGoal>(type, relevancy);
    g->wanted.SetWSProperty(key, true);
    return static_cast<WantedStateGoal*>(manager->AddGoal(std::move(g)));
  }
  void Update() {
    manager->UpdateCurrentGoal();
    manager->ManageGoals();
  }

  LogCapture log;
  PlannerActor actor;
  std::unique_ptr<GOAPManager> manager;
  GOAPActionGeneric *block, *tount, *dodge;
  WantedStateGoal *blockGoal, *alertGoal;
};

TEST_F(GOAPManagerTest, EqualRelevancyPicksTheGoalAddedFirst) {
  alertGoal->relevancy = 0.5f;
  Update();
  EXPECT_EQ(manager->CurrentGoal, blockGoal);
  EXPECT_TRUE(blockGoal->Active);
  EXPECT_EQ(block->Activations, 1);
  EXPECT_EQ(manager->AddGoal(std::make_unique<WantedStateGoal>(E_GOAPGoals::E_DO_BLOCK)), nullptr);
  EXPECT_TRUE(manager->IsGoalInGoalSet(E_GOAPGoals::E_ALERT));
}

struct ChallengeCase {
  const char* name;
  float challenger;
  bool interruptible;
  bool replaced;
};

TEST_F(GOAPManagerTest, ChallengerMustBeStrictlyMoreRelevantAndFindAnInterruptibleStep) {
  const ChallengeCase cases[] = {
      {"0.6, interruptible", 0.6f, true, true},
      {"0.6, not interruptible", 0.6f, false, false},
      {"exactly 0.5", 0.5f, true, false},
  };
  for (const ChallengeCase& c : cases) {
    manager->Reset();
    alertGoal->relevancy = 0.4f;
    Update();
    ASSERT_EQ(manager->CurrentGoal, blockGoal) << c.name;
    block->Interruptible = c.interruptible;
    alertGoal->relevancy = c.challenger;
    blockGoal->relevancy = 0.1f;  // an active goal is not re-scored: it keeps its 0.5
    Update();
    EXPECT_EQ(manager->CurrentGoal, c.replaced ? alertGoal : blockGoal) << c.name;
    EXPECT_EQ(blockGoal->Active, !c.replaced) << c.name;
    blockGoal->relevancy = 0.5f;
  }
}

TEST_F(GOAPManagerTest, CriticalGoalPreemptsANonInterruptibleStep) {
  Update();
  ASSERT_EQ(manager->CurrentGoal, blockGoal);
  block->Interruptible = false;
  WantedStateGoal* react = AddGoal(E_GOAPGoals::E_REACT_TO_DAMAGE, K::E_IN_DODGE, 1.0f);
  react->Critical = true;
  int deactivations = block->Deactivations;
  Update();
  EXPECT_EQ(manager->CurrentGoal, react);
  EXPECT_EQ(block->Deactivations, deactivations + 1);
  EXPECT_FALSE(blockGoal->Active);
  EXPECT_FALSE(manager->FindCriticalGoal()) << "already the current goal";
}

TEST_F(GOAPManagerTest, FinishedPlanEndsTheGoalAndTheSameUpdateChoosesAgain) {
  Update();
  ASSERT_EQ(manager->CurrentGoal, blockGoal);
  blockGoal->relevancy = 0.3f;
  block->Complete = true;
  Update();  // the step completes, the plan is done, the goal ends, the alert goal takes over
  EXPECT_FALSE(blockGoal->Active);
  EXPECT_EQ(manager->CurrentGoal, alertGoal);
  EXPECT_EQ(tount->Activations, 1);
}

TEST_F(GOAPManagerTest, GoalThatWantsANewPlanGetsOneEachUpdate) {
  Update();
  ASSERT_EQ(manager->CurrentGoal, blockGoal);
  blockGoal->replanRequired = true;
  manager->ManageGoals();
  EXPECT_EQ(manager->CurrentGoal, blockGoal);
  ASSERT_NE(blockGoal->Plan, nullptr);
  EXPECT_EQ(blockGoal->Plan->NumberOfSteps(), 1);
  EXPECT_EQ(block->Activations, 2);
}

// A goal that cannot be planned (a knocked-down actor without a knockdown action, say) fails
// once and says so once: while the world stays as it was, it is left out and the next goal runs;
// a changed world lets it try again, quietly.
TEST_F(GOAPManagerTest, GoalWithoutPlanFailsOnceAndIsLeftOutUntilTheWorldChanges) {
  actor.worldState.SetWSProperty(K::E_IN_BLOCK, true);  // already holds: nothing to plan
  alertGoal->relevancy = 0.3f;
  Update();
  EXPECT_EQ(manager->CurrentGoal, nullptr);
  EXPECT_EQ(log.Count("- FAILED , no node "), 1);
  EXPECT_EQ(log.Count("WantedStateGoal Releavancy: 0.5 Deactive  Enabled  - BUILD PLAN FAILED !!!"), 1);
  for (int i = 0; i < 50; ++i) Update();
  EXPECT_EQ(manager->CurrentGoal, alertGoal) << "the next goal runs meanwhile";
  EXPECT_EQ(log.Count("BUILD PLAN FAILED"), 1);
  EXPECT_EQ(log.Count("no node"), 1);

  // A changed world: tried again (it fails again, without a word), then plans once it can.
  alertGoal->relevancy = 0.0f;
  actor.worldState.SetWSProperty(K::E_IN_DODGE, true);
  Update();
  EXPECT_EQ(log.Count("BUILD PLAN FAILED"), 1);
  EXPECT_EQ(log.Count("no node"), 1);
  actor.worldState.SetWSProperty(K::E_IN_BLOCK, false);
  Update();
  EXPECT_EQ(manager->CurrentGoal, blockGoal);
}

}  // namespace
}  // namespace sk::test
