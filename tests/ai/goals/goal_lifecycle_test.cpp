// What goals hand the planner (wanted properties), when they count as satisfied, their delays,
// the order goals' clean-up and the factory.
#include "ai/goals/game_goal_factory.h"
#include "ai/goals/goap_goal_common.h"
#include "goals_fixture.h"

namespace sk::test {
namespace {

using K = E_PropKey;
using G = E_GOAPGoals;

class GoalLifecycleTest : public GoalsTest {};

// Walks every index below kGOAPGoalCount, so a newly added kind fails here until the factory knows
// it or it is exempted like the boss attack. The two sentinels, E_INVALID and E_COUNT, must come
// back as null as well.
TEST_F(GoalLifecycleTest, FactoryMakesEveryKindButTheBossAttack) {
  Agent* self = MakeActor("self");
  for (int k = 0; k < kGOAPGoalCount; ++k) {
    auto kind = static_cast<G>(k);
    std::unique_ptr<GOAPGoal> g = CreateGameGoal(kind, self);
    if (kind == G::E_BOSS_ATTACK) {
      EXPECT_EQ(g, nullptr);
      continue;
    }
    ASSERT_NE(g, nullptr) << GOAPGoalName(kind);
    EXPECT_EQ(g->GoalType, kind);
    EXPECT_EQ(g->Owner, self);
    EXPECT_EQ(g->Critical, kind == G::E_REACT_TO_DAMAGE) << GOAPGoalName(kind);
  }
  EXPECT_EQ(CreateGameGoal(G::E_INVALID, self), nullptr);
  EXPECT_EQ(CreateGameGoal(G::E_COUNT, self), nullptr);
  // Through the agent: the boss attack adds nothing, a second goal of a kind neither.
  self->AddGOAPGoal(G::E_BOSS_ATTACK);
  // The set holds one goal at the end: the boss attack has no goal to store, and the repeated
  // alert must not put a second entry beside the first.
  self->AddGOAPGoal(G::E_ALERT);
  self->AddGOAPGoal(G::E_ALERT);
  EXPECT_EQ(Manager(*self).m_GoalSet.size(), 1u);
}

TEST_F(GoalLifecycleTest, WantedPropertiesAndSatisfaction) {
  struct Case {
    G goal;
    K key;
    bool value;
    // True for goals whose IsSatisfied looks at the actor's world state. The others count as
    // satisfied whenever no plan is left to finish, whatever the state says.
    bool satisfiedByWorld;  // IsSatisfied reads the world instead of the plan
  };
  Agent* self = MakeActor("self");
  for (const Case& c : {Case{G::E_ORDER_ATTACK, K::E_ATTACK_TARGET, true, false},
                        Case{G::E_KILL_TARGET, K::E_ATTACK_TARGET, false, false},
                        Case{G::E_ALERT, K::E_WEAPON_IN_HANDS, true, true},
                        Case{G::E_CALM, K::E_WEAPON_IN_HANDS, false, true},
                        Case{G::E_COMBAT_MOVE_LEFT, K::MoveToLeft, true, false},
                        Case{G::E_LOOK_AT_TARGET, K::E_LOOKING_AT_TARGET, true, false},
                        Case{G::E_USE_WORLD_OBJECT, K::E_USE_WORLD_OBJECT, false, false},
                        Case{G::E_ORDER_DODGE, K::E_IN_DODGE, true, false}}) {
    SCOPED_TRACE(GOAPGoalName(c.goal));
    GOAPGoal* g = Goal(*self, c.goal);
    WorldState wanted;
    g->SetWSSatisfactionForPlanning(wanted);
    // The mask must equal the single bit of the key, so a goal that starts to want a second
    // property fails here even if the first is still right.
    EXPECT_EQ(wanted.GetPropBitSet(), 1u << static_cast<int>(c.key));
    WorldState world;
    EXPECT_FALSE(g->IsWSSatisfiedForPlanning(world));  // unset does not hold
    world.SetWSProperty(c.key, !c.value);
    EXPECT_FALSE(g->IsWSSatisfiedForPlanning(world));
    world.SetWSProperty(c.key, c.value);
    world.SetWSProperty(K::E_TELEPORT, true);  // other keys do not matter
    EXPECT_TRUE(g->IsWSSatisfiedForPlanning(world));
    // No plan: the plan-done goals are satisfied, the world goals ask the actor's state.
    WS(*self).SetWSProperty(c.key, !c.value);
    // No plan exists and the state holds the opposite value. A plan-done goal such as
    // E_KILL_TARGET still reports true, while E_ALERT and E_CALM report false until the weapon
    // flag changes.
    EXPECT_EQ(g->IsSatisfied(), !c.satisfiedByWorld);
    WS(*self).SetWSProperty(c.key, c.value);
    EXPECT_TRUE(g->IsSatisfied());
  }
  // Two wanted properties, and a satisfaction that reads both.
  GOAPGoal* back = Goal(*self, G::E_COMBAT_MOVE_BACKWARD);
  // Being out of combat range is not enough while E_AT_TARGET_POS is unset; both must hold before
  // planning accepts the state. IsSatisfied follows the same pair on the actor's own state below,
  // again without a plan.
  WorldState w;
  w.SetWSProperty(K::E_IN_COMBAT_RANGE, false);
  EXPECT_FALSE(back->IsWSSatisfiedForPlanning(w));
  w.SetWSProperty(K::E_AT_TARGET_POS, true);
  EXPECT_TRUE(back->IsWSSatisfiedForPlanning(w));
  WS(*self).SetWSProperty(K::E_IN_COMBAT_RANGE, false);
  WS(*self).SetWSProperty(K::E_AT_TARGET_POS, false);
  EXPECT_FALSE(back->IsSatisfied());
  WS(*self).SetWSProperty(K::E_AT_TARGET_POS, true);
  EXPECT_TRUE(back->IsSatisfied());
  // The reaction goal wants the event cleared.
  GOAPGoal* react = Goal(*self, G::E_REACT_TO_DAMAGE);
  WorldState e;
  e.SetWSProperty(K::E_EVENT, E_EventTypes::Hit);
  EXPECT_FALSE(react->IsWSSatisfiedForPlanning(e));
  e.SetWSProperty(K::E_EVENT, E_EventTypes::None);
  EXPECT_TRUE(react->IsWSSatisfiedForPlanning(e));
}

// Each delay is checked as an absolute time, current level time plus the delay. Only two delays
// are set here: the 1.5 s one serves both E_KILL_TARGET and E_ORDER_ATTACK, the 0.7 s one the step
// back. The other rows pin values that hold without being set.
TEST_F(GoalLifecycleTest, DelaysComeFromTheBlackboardAndTheReactionHasNone) {
  Agent* self = MakeActor("self");
  BlackBoard& bb = self->BlackBoard;
  bb.GOAP_KillTargetDelay = 1.5f;
  bb.GOAP_CombatMoveBackwardDelay = 0.7f;
  // Lets the clock move on, so that a NextEvaluationTime of "now" can be told from one that was
  // left at 0.
  Frames(3);
  struct Case {
    G goal;
    float delay;
  };
  for (const Case& c : {Case{G::E_KILL_TARGET, 1.5f}, Case{G::E_ORDER_ATTACK, 1.5f}, Case{G::E_ORDER_DODGE, 0.5f},
                        Case{G::E_COMBAT_MOVE_BACKWARD, 0.7f}, Case{G::E_COMBAT_MOVE_FORWARD, 3.5f},
                        Case{G::E_LOOK_AT_TARGET, 0.4f}, Case{G::E_PLAY_ANIM, 0}, Case{G::E_IDLE_ANIM, 10},
                        Case{G::E_ALERT, 2}, Case{G::E_TELEPORT, 4}}) {
    SCOPED_TRACE(GOAPGoalName(c.goal));
    GOAPGoal* g = Goal(*self, c.goal);
    g->GoalRelevancy = 0.5f;
    g->Deactivate();
    EXPECT_EQ(g->GoalRelevancy, 0);
    EXPECT_NEAR(g->NextEvaluationTime, Time::TimeSinceLevelLoad() + c.delay, 1e-4f);
    // With a delay of 0, as for E_PLAY_ANIM, the next evaluation time is the current time, and
    // that already counts as enabled.
    EXPECT_EQ(g->IsDisabled(), c.delay > 0);
  }
  GOAPGoal* react = Goal(*self, G::E_REACT_TO_DAMAGE);
  react->Deactivate();
  // Differs from a delay of 0: the reaction's Deactivate leaves the time at 0 instead of writing
  // the current time.
  EXPECT_EQ(react->NextEvaluationTime, 0);
  EXPECT_FALSE(react->IsDisabled());
  // Reset clears the relevancy but starts no delay.
  GOAPGoal* alert = Goal(*self, G::E_ALERT);
  // Zeroed so that a delay left by the Deactivate calls above cannot be mistaken for one started
  // by Reset.
  alert->NextEvaluationTime = 0;
  alert->GoalRelevancy = 0.8f;
  alert->Reset();
  EXPECT_EQ(alert->GoalRelevancy, 0);
  EXPECT_FALSE(alert->IsDisabled());
}

// An order lives in the actor's world state and may be replaced while the goal still runs. The
// goal therefore may clear E_ORDER at its end only if it still holds the goal's own kind;
// otherwise it would swallow an order that has not been carried out.
TEST_F(GoalLifecycleTest, OrderGoalsClearTheirOwnOrderOnlyWhenTheyEnd) {
  Agent* self = MakeActor("self");
  using O = AgentOrder::E_OrderType;
  struct Case {
    G goal;
    O own;
  };
  for (const Case& c : {Case{G::E_ORDER_ATTACK, O::E_ATTACK}, Case{G::E_ORDER_DODGE, O::E_DODGE},
                        Case{G::E_ORDER_USE, O::E_USE}}) {
    SCOPED_TRACE(GOAPGoalName(c.goal));
    GOAPGoal* g = Goal(*self, c.goal);
    WS(*self).SetWSProperty(K::E_ORDER, c.own);
    g->Deactivate();
    EXPECT_EQ(WS(*self).GetOrder(K::E_ORDER), O::E_NONE);
    // Picks a kind that differs from the goal's own: dodge for the attack goal, attack for the
    // dodge and use goals.
    O other = c.own == O::E_ATTACK ? O::E_DODGE : O::E_ATTACK;  // a newer order of another kind stays
    WS(*self).SetWSProperty(K::E_ORDER, other);
    g->Deactivate();
    EXPECT_EQ(WS(*self).GetOrder(K::E_ORDER), other);
  }
  // The attack order stands after its plan: plan again.
  GOAPGoal* attack = Goal(*self, G::E_ORDER_ATTACK);
  WS(*self).SetWSProperty(K::E_ORDER, O::E_ATTACK);
  EXPECT_TRUE(attack->ReplanRequired());
  WS(*self).SetWSProperty(K::E_ORDER, O::E_NONE);
  EXPECT_FALSE(attack->ReplanRequired());
}

TEST_F(GoalLifecycleTest, TextFormForErrorLines) {
  Agent* self = MakeActor("self");
  GOAPGoal* g = Goal(*self, G::E_KILL_TARGET);
  g->GoalRelevancy = 0.5f;
  char text[128];
  g->WriteText(text, sizeof text);
  // The match is exact, including the spelling, the double space and the trailing space, so any
  // change to the text form has to be made here too.
  EXPECT_STREQ(text, "GOAPGoalKillTarget Releavancy: 0.5 Deactive  Enabled ");
}

}  // namespace
}  // namespace sk::test
