// Relevancy of every goal in scripted situations: the hero far, near, attacking, knocked down;
// damage events; orders; moods on their thresholds.
#include <functional>

#include "goals_fixture.h"

namespace sk::test {
namespace {

using K = E_PropKey;
using G = E_GOAPGoals;

class GoalRelevancyTest : public GoalsTest {
 protected:
  // One table row. The setup runs after the common scene is built, so it only states what differs
  // from that scene and has the last word on every value it writes.
  struct Case {
    const char* name;
    G goal;
    std::function<void(Agent& self, Agent& hero)> setup;
    float expected;
  };

  // Builds a new pair of actors for each row, applies the row's setup, evaluates the one goal
  // directly and compares its score. The planner does not choose between goals here, so a score
  // depends only on the scene and not on competing goals.
  void Run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Agent* self = MakeActor("self", {0, 0, 0});
      // The actor stands at the origin facing +z and the hero 6 m ahead is turned by 180 degrees,
      // so the two face each other. Positive z is ahead in the setups, and negative z is behind.
      Agent* hero = MakeActor("hero", {0, 0, 6}, 180);
      hero->BlackBoard.IsPlayer = true;
      // An alerted swordsman facing the hero, which stands in combat range and is looked at.
      WorldState& ws = WS(*self);
      ws.SetWSProperty(K::E_ALERTED, true);
      ws.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
      ws.SetWSProperty(K::E_LOOKING_AT_TARGET, true);
      // Comes before the setup so that a row can drop the target or overwrite the distance. A
      // setup that moves the hero and needs the distance to match must call Aim again, as
      // backwardReady does.
      Aim(*self, *hero);
      c.setup(*self, *hero);
      GOAPGoal* goal = Goal(*self, c.goal);
      ASSERT_NE(goal, nullptr);
      goal->CalculateGoalRelevancy();
      EXPECT_NEAR(goal->GoalRelevancy, c.expected, 1e-4f);
      // Takes away the comrades and ground of this row as well. Without it, the comrade placed
      // ahead in one row would still block the next one, which expects a free way.
      Clear();
    }
  }
};

TEST_F(GoalRelevancyTest, CombatMovesByDistanceComradesAndGround) {
  // Sets the distance relative to the actor's own combat range, so the rows do not depend on its
  // default. One metre over gives 0.2; ten metres at that rate would give 2, but the score stops
  // at 0.75.
  auto far = [](float extra) {
    return [extra](Agent& s, Agent&) { s.BlackBoard.DistanceToTarget = s.BlackBoard.CombatRange + extra; };
  };
  // The best case for stepping back, spoiled only by the hole. Full fear gives 0.7 * 100 * 0.01 =
  // 0.7, the near hero adds 0.2, and the missing ground at 4 m halves 0.9 to 0.45. Rows that
  // expect 0 start from here and break one condition.
  auto backwardReady = [this](Agent& s, Agent& h) {
    // The box ends at z = -3. The point 2 m behind the actor, z = -2, lies on it, while the point
    // 4 m behind, z = -4, does not.
    Ground(-20, 20, -3, 20);  // ground 2 m behind, not 4 m
    h.Node().SetPosition({0, 0, 1.5f});
    Aim(s, h);
    s.BlackBoard.FearMax = 100;
    s.BlackBoard.Fear = 100;
    WS(s).SetWSProperty(K::E_IN_COMBAT_RANGE, true);
    WS(s).SetWSProperty(K::E_AHEAD_OF_ENEMY, true);
  };
  Run({
      {"hero far: one over combat range", G::E_COMBAT_MOVE_FORWARD, far(1), 0.2f},
      {"hero far: ten over combat range hits the ceiling", G::E_COMBAT_MOVE_FORWARD, far(10), 0.75f},
      {"hero at combat range exactly", G::E_COMBAT_MOVE_FORWARD, far(0), 0},
      {"already in combat range", G::E_COMBAT_MOVE_FORWARD,
       [](Agent& s, Agent&) {
         // Nine metres alone scores 0.75, as the row with the comrade behind shows, so the 0 here
         // comes from the range flag and not from the distance.
         s.BlackBoard.DistanceToTarget = 9;
         WS(s).SetWSProperty(K::E_IN_COMBAT_RANGE, true);
       },
       0},
      {"comrade ahead blocks the way", G::E_COMBAT_MOVE_FORWARD,
       [this](Agent& s, Agent&) {
         s.BlackBoard.DistanceToTarget = 9;
         // Placed 0.3 m off the line to show that a comrade need not stand exactly in the way; the
         // corridor reaches 0.4 m to either side.
         MakeActor("comrade", {0.3f, 0, 2});
       },
       0},
      {"comrade behind does not block the way forward", G::E_COMBAT_MOVE_FORWARD,
       [this](Agent& s, Agent&) {
         s.BlackBoard.DistanceToTarget = 9;
         MakeActor("comrade", {0, 0, -2});
       },
       0.75f},
      {"no target", G::E_COMBAT_MOVE_FORWARD,
       [](Agent& s, Agent&) {
         s.BlackBoard.DesiredTarget.Reset();
         s.BlackBoard.DistanceToTarget = 9;
       },
       0},
      {"afraid, hero close, hole at 4 m behind", G::E_COMBAT_MOVE_BACKWARD, backwardReady, 0.45f},
      {"fear exactly a quarter still steps back", G::E_COMBAT_MOVE_BACKWARD,
       [&](Agent& s, Agent& h) {
         backwardReady(s, h);
         s.BlackBoard.Fear = 25;
       },
       // 0.7 * 25 * 0.01 = 0.175, + 0.2 near, halved for the hole behind
       0.1875f},
      {"fear under a quarter", G::E_COMBAT_MOVE_BACKWARD,
       [&](Agent& s, Agent& h) {
         backwardReady(s, h);
         // Just below the threshold, which is inclusive: 25 of 100 in the row above still scores.
         s.BlackBoard.Fear = 24.9f;
       },
       0},
      {"no ground 2 m behind", G::E_COMBAT_MOVE_BACKWARD,
       [&](Agent& s, Agent& h) {
         backwardReady(s, h);
         // Both actors move by the same 30 m, which keeps the 1.5 m gap between them. Only the
         // footing changes: 2 m behind the actor is z = 28, and the box ends at z = 20.
         s.Node().SetPosition({0, 0, 30});  // off the ground box
         h.Node().SetPosition({0, 0, 31.5f});
       },
       0},
      {"comrade behind", G::E_COMBAT_MOVE_BACKWARD,
       [&](Agent& s, Agent& h) {
         backwardReady(s, h);
         MakeActor("comrade", {0, 0, -2});
       },
       0},
      {"comrade on the right: step left onto ground", G::E_COMBAT_MOVE_LEFT,
       [this](Agent&, Agent&) {
         Ground(-20, 20, -20, 20);
         MakeActor("comrade", {2, 0, 0});  // +x is the actor's right when facing +z
       },
       0.6f},
      {"comrade on the right, but a drop on the left", G::E_COMBAT_MOVE_LEFT,
       [this](Agent&, Agent&) {
         // The ground starts at x = 0.5, so there is none on the actor's left, which is negative
         // x. The comrade on the right still asks for the step, but the drop forbids it.
         Ground(0.5f, 20, -20, 20);
         MakeActor("comrade", {2, 0, 0});
       },
       0},
      {"comrade on the left: step right", G::E_COMBAT_MOVE_RIGHT,
       [this](Agent&, Agent&) {
         Ground(-20, 20, -20, 20);
         MakeActor("comrade", {-2, 0, 0});
       },
       0.6f},
      {"nobody around: no side-step", G::E_COMBAT_MOVE_RIGHT, [this](Agent&, Agent&) { Ground(-20, 20, -20, 20); }, 0},
  });
}

TEST_F(GoalRelevancyTest, KillLookAndBlock) {
  // The share of rage sets the score: 50 of 100 gives 0.8 * 0.5 = 0.4. Both flags are needed, and
  // later rows clear them one at a time to show that either one alone brings the score to 0.
  auto inRange = [](Agent& s, Agent&) {
    s.BlackBoard.RageMax = 100;
    s.BlackBoard.Rage = 50;
    WS(s).SetWSProperty(K::E_IN_COMBAT_RANGE, true);
    WS(s).SetWSProperty(K::E_ATTACK_TARGET, true);
  };
  Run({
      {"hero near, half rage", G::E_KILL_TARGET, inRange, 0.4f},
      {"berserk share wins over no rage", G::E_KILL_TARGET,
       [&](Agent& s, Agent& h) {
         inRange(s, h);
         // A maximum of 0 has to count as no rage, since 0 / 0 gives no usable share. The berserk
         // share, 10 / 40 = 0.25, then decides: 0.8 * 0.25 = 0.2.
         s.BlackBoard.RageMax = 0;
         s.BlackBoard.Rage = 0;
         s.BlackBoard.BerserkMax = 40;
         s.BlackBoard.Berserk = 10;
       },
       0.2f},
      {"calm actor does not strike", G::E_KILL_TARGET,
       [&](Agent& s, Agent& h) {
         inRange(s, h);
         // A share of 0.2 would still give 0.16 by the same formula, yet the result is 0: too
         // small a share is cut off altogether, while the 0.25 in the row above passes.
         s.BlackBoard.Rage = 20;
       },
       0},
      {"hero far: out of combat range", G::E_KILL_TARGET,
       [&](Agent& s, Agent& h) {
         inRange(s, h);
         WS(s).SetWSProperty(K::E_IN_COMBAT_RANGE, false);
       },
       0},
      {"attack flag unset", G::E_KILL_TARGET,
       [&](Agent& s, Agent& h) {
         inRange(s, h);
         WS(s).SetWSProperty(K::E_ATTACK_TARGET, false);
       },
       0},
      {"short weapon with a comrade ahead", G::E_KILL_TARGET,
       [&](Agent& s, Agent& h) {
         inRange(s, h);
         // With the weapon range left as it is, a comrade 2 m ahead stops the strike. The next row
         // keeps the comrade and changes only the range to 3, which lifts the block.
         MakeActor("comrade", {0, 0, 2});
       },
       0},
      {"long weapon reaches past the comrade", G::E_KILL_TARGET,
       [&](Agent& s, Agent& h) {
         inRange(s, h);
         s.BlackBoard.WeaponRange = 3;
         MakeActor("comrade", {0, 0, 2});
       },
       0.4f},
      {"hero straight behind: ceiling", G::E_LOOK_AT_TARGET,
       [](Agent& s, Agent& h) {
         WS(s).SetWSProperty(K::E_LOOKING_AT_TARGET, false);
         // The hero moves without a second Aim, so the angle must come from the positions at
         // evaluation time. At a hundredth per degree, 180 degrees would give 1.8 and is held at
         // 0.7.
         h.Node().SetPosition({0, 0, -6});
       },
       0.7f},
      {"hero 45 degrees off", G::E_LOOK_AT_TARGET,
       [](Agent& s, Agent& h) {
         WS(s).SetWSProperty(K::E_LOOKING_AT_TARGET, false);
         // Equal x and z put the hero 45 degrees to the right, which gives 45 * 0.01 = 0.45, below
         // the ceiling.
         h.Node().SetPosition({4, 0, 4});
       },
       0.45f},
      {"already looking", G::E_LOOK_AT_TARGET, [](Agent&, Agent&) {}, 0},
      {"still walking to its place", G::E_LOOK_AT_TARGET,
       [](Agent& s, Agent& h) {
         WS(s).SetWSProperty(K::E_LOOKING_AT_TARGET, false);
         WS(s).SetWSProperty(K::E_AT_TARGET_POS, false);
         // Straight behind would score the full 0.7, so the 0 is due to E_AT_TARGET_POS alone:
         // turning waits until the walk is over.
         h.Node().SetPosition({0, 0, -6});
       },
       0},
      {"hero attacking close: block at half dodge", G::E_DO_BLOCK,
       [](Agent& s, Agent&) {
         s.BlackBoard.DodgeMax = 100;
         s.BlackBoard.Dodge = 50;
         s.BlackBoard.DistanceToTarget = 3;
         WS(s).SetWSProperty(K::E_IN_COMBAT_RANGE, true);
         WS(s).SetWSProperty(K::E_AHEAD_OF_ENEMY, true);
       },
       0.35f},
      {"hero too far to block", G::E_DO_BLOCK,
       [](Agent& s, Agent&) {
         s.BlackBoard.DodgeMax = 100;
         s.BlackBoard.Dodge = 50;
         // The only change from the row above. The reach of a block therefore ends somewhere
         // between 3 m and 3.6 m, even with the combat range flag set.
         s.BlackBoard.DistanceToTarget = 3.6f;
         WS(s).SetWSProperty(K::E_IN_COMBAT_RANGE, true);
         WS(s).SetWSProperty(K::E_AHEAD_OF_ENEMY, true);
       },
       0},
  });
}

TEST_F(GoalRelevancyTest, EventsOrdersAndStates) {
  // These three helpers return setups that run later, inside Run, after the helper itself has
  // returned. They must capture their arguments by value, as a reference would dangle by then.
  auto event = [](E_EventTypes e, bool reactOnHits = true) {
    return [e, reactOnHits](Agent& s, Agent&) {
      WS(s).SetWSProperty(K::E_EVENT, e);
      s.BlackBoard.ReactOnHits = reactOnHits;
    };
  };
  auto order = [](AgentOrder::E_OrderType o) { return [o](Agent& s, Agent&) { WS(s).SetWSProperty(K::E_ORDER, o); }; };
  auto flag = [](K key, bool v) { return [key, v](Agent& s, Agent&) { WS(s).SetWSProperty(key, v); }; };
  Run({
      {"hit", G::E_REACT_TO_DAMAGE, event(E_EventTypes::Hit), 1},
      {"knocked down", G::E_REACT_TO_DAMAGE, event(E_EventTypes::Knockdown), 1},
      {"hit while ignoring hits", G::E_REACT_TO_DAMAGE, event(E_EventTypes::Hit, false), 0},
      {"knocked down while ignoring hits", G::E_REACT_TO_DAMAGE, event(E_EventTypes::Knockdown, false), 0},
      {"death is never ignored", G::E_REACT_TO_DAMAGE, event(E_EventTypes::Died, false), 1},
      {"in pain already", G::E_REACT_TO_DAMAGE, event(E_EventTypes::ImInPain), 0},
      {"attack order", G::E_ORDER_ATTACK, order(AgentOrder::E_OrderType::E_ATTACK), 0.8f},
      {"no order", G::E_ORDER_ATTACK, order(AgentOrder::E_OrderType::E_NONE), 0},
      {"dodge order", G::E_ORDER_DODGE, order(AgentOrder::E_OrderType::E_DODGE), 0.9f},
      {"use order", G::E_ORDER_USE, order(AgentOrder::E_OrderType::E_USE), 0.9f},
      {"use order is not a dodge order", G::E_ORDER_DODGE, order(AgentOrder::E_OrderType::E_USE), 0},
      {"sees the hero with the weapon hidden", G::E_ALERT, flag(K::E_WEAPON_IN_HANDS, false), 0.8f},
      {"weapon already drawn", G::E_ALERT, [](Agent&, Agent&) {}, 0},
      {"not alerted", G::E_ALERT,
       [](Agent& s, Agent&) {
         // Hides the weapon too, since a drawn weapon alone would already give 0 and the row would
         // prove nothing about the alert flag.
         WS(s).SetWSProperty(K::E_WEAPON_IN_HANDS, false);
         WS(s).SetWSProperty(K::E_ALERTED, false);
       },
       0},
      {"walk to a place", G::E_GOTO, flag(K::E_AT_TARGET_POS, false), 0.5f},
      {"walk while already moving", G::E_GOTO,
       [](Agent& s, Agent&) {
         WS(s).SetWSProperty(K::E_AT_TARGET_POS, false);
         s.BlackBoard.MotionType = E_MotionType::Run;
       },
       0},
      {"dodge", G::E_DODGE, flag(K::E_IN_DODGE, false), 0.9f},
      {"idle taunt after 5 s", G::E_IDLE_ANIM, [](Agent& s, Agent&) { s.BlackBoard.IdleTimer = 5.5f; }, 0.4f},
      {"idle taunt too early", G::E_IDLE_ANIM, [](Agent& s, Agent&) { s.BlackBoard.IdleTimer = 4.5f; }, 0},
      {"play a clip", G::E_PLAY_ANIM, flag(K::E_PLAY_ANIM, true), 0.95f},
      {"use the object", G::E_USE_WORLD_OBJECT, flag(K::E_USE_WORLD_OBJECT, true), 0.9f},
      {"teleport", G::E_TELEPORT, flag(K::E_TELEPORT, true), 0.9f},
  });
}

// Evaluating this goal has a side effect: every call starts a new 2.2 s delay, whether the roll
// succeeds or not. Without that, frequent evaluation would turn a small chance into near
// certainty.
TEST_F(GoalRelevancyTest, CalmRollsFivePercentAndRestartsItsDelayEachTime) {
  Agent* self = MakeActor("self");
  WS(*self).SetWSProperty(K::E_WEAPON_IN_HANDS, true);
  self->BlackBoard.IdleTimer = 2;
  GOAPGoal* calm = Goal(*self, G::E_CALM);
  // The draws sit on both sides of the limit: 0 and 4 succeed, 5 is the first to fail.
  for (auto [draw, expected] : {std::pair{4, 0.2f}, std::pair{5, 0.0f}, std::pair{0, 0.2f}}) {
    Random::InjectInt(draw);
    // Undoes the delay that the previous round's evaluation started, so each round begins with the
    // goal enabled.
    calm->NextEvaluationTime = 0;
    calm->CalculateGoalRelevancy();
    EXPECT_FLOAT_EQ(calm->GoalRelevancy, expected) << "draw " << draw;
    EXPECT_TRUE(calm->IsDisabled());
    EXPECT_NEAR(calm->NextEvaluationTime, Time::TimeSinceLevelLoad() + 2.2f, 1e-4f);
  }
  WS(*self).SetWSProperty(K::E_ALERTED, true);
  // A draw that would succeed, so only the alert can bring the score to 0. The last round left 0.2
  // behind, which also shows that the 0 is written anew.
  Random::InjectInt(0);
  calm->CalculateGoalRelevancy();
  EXPECT_EQ(calm->GoalRelevancy, 0);
}

// The dodge order is still standing when the goal is evaluated again. If it kept scoring 0.9 while
// it is the current goal, it could compete with its own running plan.
TEST_F(GoalRelevancyTest, ARunningDodgeNeverChallengesItself) {
  Agent* self = MakeActor("self");
  WS(*self).SetWSProperty(K::E_ORDER, AgentOrder::E_OrderType::E_DODGE);
  GOAPGoal* dodge = Goal(*self, G::E_ORDER_DODGE);
  dodge->CalculateGoalRelevancy();
  EXPECT_FLOAT_EQ(dodge->GoalRelevancy, 0.9f);
  Manager(*self).CurrentGoal = dodge;  // as if its plan were running
  dodge->CalculateGoalRelevancy();
  EXPECT_EQ(dodge->GoalRelevancy, 0);
  // The pointer was set by hand, without the goal being activated, so it is taken back before the
  // actor is torn down.
  Manager(*self).CurrentGoal = nullptr;
}

// Checks the corridor through the kill goal, whose score falls to 0 when a comrade stands in it.
// The rows bracket its edges: 0.39 m aside is inside and 0.5 m is not, while 0.5 m and 3.5 m ahead
// both fall outside its length.
TEST_F(GoalRelevancyTest, ComradeProbeLooksAlongTheSegmentOnly) {
  Agent* self = MakeActor("self");
  struct Probe {
    const char* name;
    Vec3 at;
    bool ahead;
  };
  for (const Probe& p : {Probe{"2 m ahead", {0, 0, 2}, true}, Probe{"0.39 m off the line", {0.39f, 0, 2}, true},
                         Probe{"0.5 m off the line", {0.5f, 0, 2}, false}, Probe{"too near", {0, 0, 0.5f}, false},
                         Probe{"beyond 3 m", {0, 0, 3.5f}, false}, Probe{"behind", {0, 0, -2}, false}}) {
    SCOPED_TRACE(p.name);
    Agent* other = MakeActor("other", p.at);
    WS(*self).SetWSProperty(K::E_IN_COMBAT_RANGE, true);
    WS(*self).SetWSProperty(K::E_ATTACK_TARGET, true);
    // Full rage, 1 of 1, together with the two flags gives a score above 0 in a free corridor, so
    // a 0 can only mean that the comrade was found.
    self->BlackBoard.RageMax = self->BlackBoard.Rage = 1;
    GOAPGoal* kill = Goal(*self, G::E_KILL_TARGET);
    kill->CalculateGoalRelevancy();
    EXPECT_EQ(kill->GoalRelevancy == 0, p.ahead);
    // MakeActor appends to both lists, so the newest actor is the last in each. It has to leave
    // both before the next round, or a destroyed actor would stay listed.
    zone.enemies.pop_back();
    engine->Destroy(&other->Node());
    made.pop_back();
    // Lets the destruction take effect before the next comrade is made.
    Frames(1);
  }
  zone.present = false;  // no zone: nobody is in the way
  // The same spot that blocked the strike in the first row. With no zone there is no list of
  // comrades to search, and the score must stay above 0.
  MakeActor("other", {0, 0, 2});
  GOAPGoal* kill = Goal(*self, G::E_KILL_TARGET);
  kill->CalculateGoalRelevancy();
  EXPECT_GT(kill->GoalRelevancy, 0);
}

}  // namespace
}  // namespace sk::test
