// The swordsman's real action set planning and running a kill through its goal manager: the
// plan found, the agent actions each step sends, the effects written on the way, the re-plan
// when the target dies mid-way, and the planner trace lines of all this.
#include <algorithm>
#include <string>

#include "actions_fixture.h"
#include "ai/goap_goal.h"
#include "ai/goap_plan.h"
#include "ai/planner_trace.h"
#include "core/agent_action_attack.h"
#include "core/agent_action_go_to.h"
#include "core/agent_action_rotate.h"
#include "core/agent_action_weapon_show.h"
#include "support/planner_trace_lines.h"

namespace sk::test {
namespace {

using K = E_PropKey;
using A = E_GOAPAction;
using T = AgentActionFactory::E_Type;

// Stands in for the kill goal (a module above this one): wants the attack flag cleared.
class StrikeGoal final : public GOAPGoal {
 public:
  explicit StrikeGoal(Agent* owner) : GOAPGoal(E_GOAPGoals::E_KILL_TARGET, owner) {}
  void SetWSSatisfactionForPlanning(WorldState& s) override { s.SetWSProperty(K::E_ATTACK_TARGET, false); }
  bool IsWSSatisfiedForPlanning(const WorldState& s) override {
    const WorldStateProp* p = s.GetWSProperty(K::E_ATTACK_TARGET);
    return p && p->PropType == E_PropType::E_BOOL && !p->GetBool();
  }
  float GetMaxRelevancy() override { return 0.8f; }
  void CalculateGoalRelevancy() override { GoalRelevancy = 0.8f; }
  bool IsSatisfied() override { return !Plan || Plan->IsDone(); }
  void InitGoal() override {}
};

class MeleePlanTest : public ActionsTest {
 protected:
  MeleePlanTest() { PlannerTrace::SetSink(&trace); }
  ~MeleePlanTest() override { PlannerTrace::SetSink(nullptr); }

  // A swordsman at the origin facing away from the hero 10 m ahead: weapon hidden, not looking.
  void SetUpSwordsman() {
    self = MakeActor("swordsman", {0, 0, 0}, 180);
    hero = MakeActor("hero", {0, 0, 10});
    hero->BlackBoard.IsPlayer = true;
    for (A kind : {A::gotoMeleeRange, A::combatMoveRight, A::combatMoveLeft, A::combatMoveForward,
                   A::combatMoveBackward, A::combatRunForward, A::combatRunBackward, A::lookatTarget, A::weaponShow,
                   A::weaponHide, A::attackMeleeOnce, A::attackCounter, A::block, A::playAnim, A::tount, A::injury,
                   A::knockdown, A::death})
      self->AddGOAPAction(kind);
    Manager().AddGoal(std::make_unique<StrikeGoal>(self));
    self->InitializeGOAP();
    Aim(*self, *hero);
    WS(*self).SetWSProperty(K::E_ALERTED, true);
    WS(*self).SetWSProperty(K::E_ATTACK_TARGET, true);
    self->BlackBoard.DontUpdate = false;
  }
  GOAPManager& Manager() { return static_cast<AgentGOAPManager&>(*self->m_GoalManager).Manager; }
  std::vector<A> PlanSteps() {
    std::vector<A> steps;
    GOAPGoal* g = Manager().CurrentGoal;
    for (int i = 0; g && g->Plan && i < g->Plan->NumberOfSteps(); ++i) steps.push_back(g->Plan->Step(i)->Type);
    return steps;
  }
  // The sensors' part of a physics step, then the agent's.
  void Step() {
    self->BlackBoard.DistanceToTarget = Distance(self->Position(), hero->Position());
    self->UpdateAgent();
  }
  void Finish(AgentAction* a) {
    ASSERT_NE(a, nullptr);
    a->SetSuccess();
  }

  Agent* self = nullptr;
  Agent* hero = nullptr;
  PlannerTraceLines trace;
};

TEST_F(MeleePlanTest, LookShowWeaponCloseInAndStrike) {
  SetUpSwordsman();
  Step();
  ASSERT_EQ(PlanSteps(), (std::vector<A>{A::lookatTarget, A::weaponShow, A::gotoMeleeRange, A::attackMeleeOnce}));
  auto* rotate = LastSentAs<AgentActionRotate>(*self, T::Rotate);
  ASSERT_NE(rotate, nullptr);
  EXPECT_EQ(rotate->Target.Get(), hero);
  EXPECT_FLOAT_EQ(rotate->RotationModifier, 0.5f);

  // The turn ends and the eyes report the hero in sight.
  self->Node().SetRotation(Quat::Identity());
  Finish(rotate);
  WS(*self).SetWSProperty(K::E_LOOKING_AT_TARGET, true);
  Step();
  auto* show = LastSentAs<AgentActionWeaponShow>(*self, T::E_WEAPON_SHOW);
  ASSERT_NE(show, nullptr);
  EXPECT_TRUE(show->Show);
  EXPECT_EQ(self->BlackBoard.WeaponState, E_WeaponState::Ready);
  EXPECT_FALSE(Manager().CurrentGoal->Plan->IsPlanStepInterruptible());

  Finish(show);
  Step();
  EXPECT_TRUE(WS(*self).GetBool(K::E_WEAPON_IN_HANDS));
  auto* go = LastSentAs<AgentActionGoTo>(*self, T::E_GOTO);
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->Motion, E_MotionType::Sprint);
  EXPECT_NEAR(Distance(go->FinalPosition, Vec3(0, 0, 8)), 0, 1e-4f);

  // The sprint arrives in reach.
  self->Node().SetPosition({0, 0, 8.2f});
  Finish(go);
  Step();
  EXPECT_TRUE(WS(*self).GetBool(K::E_IN_WEAPONS_RANGE));
  auto* attack = LastSentAs<AgentActionAttack>(*self, T::E_ATTACK);
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(attack->AttackType, E_AttackType::X);
  EXPECT_FALSE(attack->Target.IsValid());
  EXPECT_NEAR(Distance(attack->AttackDir, Vec3(0, 0, 1)), 0, 1e-4f);

  Finish(attack);
  Step();
  EXPECT_EQ(Manager().CurrentGoal, nullptr) << "plan done, goal ended";

  ASSERT_GE(trace.lines.size(), 3u);
  EXPECT_NE(trace.lines[0].find("plan goal=E_KILL_TARGET cost=7 actions=lookatTarget,weaponShow,gotoMeleeRange,attackMeleeOnce"),
            std::string::npos)
      << trace.lines[0];
  EXPECT_NE(trace.lines[1].find("goal=E_KILL_TARGET relevancy=0.800"), std::string::npos) << trace.lines[1];
  EXPECT_NE(trace.lines.back().find("goal=none"), std::string::npos) << trace.lines.back();
  EXPECT_EQ(trace.lines[0].rfind("planner t=", 0), 0u);
  EXPECT_NE(trace.lines[0].find("actor=swordsman#"), std::string::npos);
}

TEST_F(MeleePlanTest, ATargetDyingMidWayDropsThePlanAndPlansAgainFromTheLiveWorld) {
  SetUpSwordsman();
  Step();
  self->Node().SetRotation(Quat::Identity());
  Finish(LastSent(*self));
  WS(*self).SetWSProperty(K::E_LOOKING_AT_TARGET, true);
  Step();
  Finish(LastSent(*self));
  Step();
  ASSERT_EQ(Manager().CurrentGoal->Plan->CurrentAction()->Type, A::gotoMeleeRange);
  size_t before = trace.lines.size();

  hero->BlackBoard.Health = 0;  // killed by someone else during the sprint
  Step();
  // The sprint step is no longer valid: the goal ends in this update and waits out its delay.
  EXPECT_EQ(Manager().CurrentGoal, nullptr);
  ASSERT_EQ(trace.lines.size(), before + 1);
  EXPECT_NE(trace.lines[before].find("goal=none"), std::string::npos) << trace.lines[before];
  GOAPGoal* strike = Manager().m_GoalSet.front().get();
  EXPECT_TRUE(strike->IsDisabled());

  // A new hero comes along after the delay: the goal plans again from what now holds. The
  // weapon is out and the target is in sight, so only the approach and the blow remain.
  self->BlackBoard.DontUpdate = true;
  Frames(15);
  ASSERT_FALSE(strike->IsDisabled());
  hero = MakeActor("hero2", {0, 0, 10});
  Aim(*self, *hero);
  self->BlackBoard.DontUpdate = false;
  Step();
  ASSERT_NE(Manager().CurrentGoal, nullptr);
  EXPECT_EQ(PlanSteps(), (std::vector<A>{A::gotoMeleeRange, A::attackMeleeOnce}));
  ASSERT_GT(trace.lines.size(), before + 1);
  EXPECT_NE(trace.lines[before + 1].find("cost=5 actions=gotoMeleeRange,attackMeleeOnce"), std::string::npos)
      << trace.lines[before + 1];
  EXPECT_EQ(LastSentAs<AgentActionGoTo>(*self, T::E_GOTO)->FinalPosition.z, 8);
}

TEST_F(MeleePlanTest, AGoalThatCannotBeReachedTracesTheFailure) {
  SetUpSwordsman();
  // Without the melee attack nothing clears the attack flag.
  self->m_Actions.erase(std::remove_if(self->m_Actions.begin(), self->m_Actions.end(),
                                       [](const auto& p) { return p.first == A::attackMeleeOnce; }),
                        self->m_Actions.end());
  self->InitializeGOAP();
  Step();
  EXPECT_EQ(Manager().CurrentGoal, nullptr);
  ASSERT_FALSE(trace.lines.empty());
  EXPECT_NE(trace.lines[0].find("noplan goal=E_KILL_TARGET"), std::string::npos) << trace.lines[0];
}

}  // namespace
}  // namespace sk::test
