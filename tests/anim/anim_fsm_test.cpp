#include <gtest/gtest.h>

#include <string>

#include "anim/anim_fsm_enemies.h"
#include "anim/anim_set_enemy.h"
#include "anim/anim_states.h"
#include "anim_fixture.h"
#include "core/agent_action_go_to.h"
#include "core/agent_action_play_anim.h"
#include "core/agent_action_weapon_show.h"

namespace sk::test {
namespace {

using T = AgentAction::E_Type;
using F = E_AnimFSMTypes;

// Columns: Player, Archer, Swordsman, Peasant, MiniBoss, DoubleSwordsman, Boss01-03, Orochi.
constexpr int X = -1;  // the machine has no state for the kind
struct Row {
  T type;
  int state[8];
};
const Row kDispatch[] = {
    {T::E_GOTO, {1, 1, 1, 1, 1, 1, 1, 1}},
    {T::E_MOVE, {2, X, X, X, X, X, X, X}},
    {T::E_COMBAT_MOVE, {X, 2, 2, 2, 2, 2, 2, 2}},
    {T::Rotate, {X, 3, 3, 3, 3, 3, 3, 3}},
    {T::E_ATTACK, {3, 4, 4, 4, 4, 4, 4, 4}},
    {T::E_ATTACK_ROLL, {X, X, X, X, 5, X, X, X}},
    {T::E_ROLL, {4, X, X, X, X, X, X, X}},
    {T::E_WEAPON_SHOW, {0, 0, 0, 0, 0, 0, 0, 0}},
    {T::E_USE_LEVER, {5, X, X, X, X, X, X, X}},
    {T::Teleport, {6, X, X, X, X, X, X, X}},
    {T::E_PLAY_ANIM, {X, 5, 5, 5, 6, 5, 5, 5}},
    {T::E_PLAY_IDLE_ANIM, {X, 5, 5, 5, 6, 5, 5, 5}},
    {T::E_INJURY, {7, 6, 6, 6, 7, 6, 6, 6}},
    {T::E_KNOCKDOWN, {X, 7, 7, 7, X, 8, X, X}},
    {T::E_BLOCK, {X, X, 9, X, 8, X, 7, 7}},
    {T::E_DEATH, {8, 8, 8, 8, 9, 7, 8, 8}},
    {T::E_ATTACK_WHIRL, {X, X, X, X, X, 9, X, X}},
    {T::E_IDLE, {X, X, X, X, X, X, X, X}},
    {T::E_DAMAGE_BLOCKED, {X, X, X, X, X, X, X, X}},
    {T::E_INCOMMING_ATTACK, {X, X, X, X, X, X, X, X}},
};

int Column(F f) {
  switch (f) {
    case F::Player: return 0;
    case F::Archer: return 1;
    case F::Swordsman: return 2;
    case F::Peasant: return 3;
    case F::MiniBoss01:
    case F::MiniBoss02: return 4;
    case F::DoubleSwordsman:
    case F::Musketeer: return 5;
    case F::Boss01:
    case F::Boss02:
    case F::Boss03: return 6;
    case F::BossOrochi: return 7;
  }
  return 0;
}

class AnimMachines : public AnimTest {
 protected:
  void SetUp() override {
    Floor();
    Clips({{"idle", 2}, {"idleSword", 2}, {"walk", 1}, {"run", 0.7f}, {"combatMoveF", 1}, {"rotationRight", 0.5f},
           {"rotationLeft", 0.5f}, {"showSword", 0.6f}, {"taunt", 1.0f}});
  }
  // A fresh action of the kind, filled so that its state can run.
  AgentAction* Fill(T type) {
    AgentAction* a = AgentActionFactory::Create(type);
    if (type == T::E_GOTO) static_cast<AgentActionGoTo*>(a)->FinalPosition = {0, 0, 5};
    if (type == T::E_PLAY_ANIM) static_cast<AgentActionPlayAnim*>(a)->AnimName = "taunt";
    return a;
  }
};

// Which state each machine enters for each action kind, which kinds it ignores, and which it
// refuses because their state belongs to the attack and reaction layer not built here.
TEST_F(AnimMachines, StateChosenPerActionKind) {
  const F kinds[] = {F::Player, F::Archer, F::Swordsman, F::Peasant, F::DoubleSwordsman, F::Musketeer,
                     F::MiniBoss01, F::MiniBoss02, F::Boss01, F::Boss02, F::Boss03, F::BossOrochi};
  for (F kind : kinds) {
    for (const Row& row : kDispatch) {
      SCOPED_TRACE(std::string("machine ") + std::to_string(static_cast<int>(kind)) + ", action " +
                   std::string(ActionTypeName(row.type)));
      Agent* a = MakeActor<AnimSetEnemySwordsMan>("A", {0, 0, 0}, kind, kind == F::Player);
      AnimFSM* fsm = Fsm(a);
      ASSERT_NE(fsm, nullptr);
      ASSERT_EQ(Current(a), 0);
      AgentAction* action = Fill(row.type);
      log.Clear();
      a->BlackBoard.ActionAdd(action);
      int expected = row.state[Column(kind)];
      if (expected == X) {
        EXPECT_EQ(Current(a), 0);
        EXPECT_TRUE(action->IsActive());
      } else if (fsm->State(expected)) {
        EXPECT_EQ(Current(a), expected);
      } else {
        // Refused, never pretended: the machine stays where it was and says so once.
        EXPECT_EQ(Current(a), 0);
        EXPECT_TRUE(action->IsFailed());
        EXPECT_EQ(log.Count("no state plays"), 1);
      }
      engine->Destroy(&a->Node());
      Frames(1);
    }
  }
}

TEST_F(AnimMachines, MachineClassPerKind) {
  Agent* musketeer = MakeActor<AnimSetEnemySwordsMan>("M", {0, 0, 0}, F::Musketeer);
  EXPECT_NE(dynamic_cast<AnimFSMEnemyDoubleSwordsman*>(Fsm(musketeer)), nullptr);
  Agent* mini2 = MakeActor<AnimSetEnemySwordsMan>("B", {3, 0, 0}, F::MiniBoss02);
  EXPECT_NE(dynamic_cast<AnimFSMEnemyMiniBoss*>(Fsm(mini2)), nullptr);
  EXPECT_EQ(Fsm(mini2)->StateCount(), 10);
  EXPECT_STREQ(Fsm(mini2)->Name(), "AnimFSMEnemyMiniBoss");
}

TEST_F(AnimMachines, UnknownKindLeavesNoMachine) {
  Agent* a = MakeActor<AnimSetEnemySwordsMan>("Odd", {0, 0, 0}, static_cast<F>(12));
  EXPECT_EQ(Fsm(a), nullptr);
  EXPECT_TRUE(log.Contains("Odd unkown type of FSM"));
  AgentAction* go = Fill(T::E_GOTO);
  a->BlackBoard.ActionAdd(go);  // no machine: nothing happens, nothing breaks
  Frames(2);
  EXPECT_TRUE(go->IsActive());
}

TEST_F(AnimMachines, FailedActionsAreNotDispatched) {
  Agent* a = MakeActor<AnimSetEnemySwordsMan>("A", {0, 0, 0}, F::Swordsman);
  AgentAction* go = Fill(T::E_GOTO);
  go->SetFailed();
  a->BlackBoard.ActionAdd(go);
  EXPECT_EQ(Current(a), 0);
}

// A state that finishes is left for idle at the start of the next frame, not at once; idle gets
// its first update in the frame it is entered.
TEST_F(AnimMachines, FinishedStateIsReplacedNextFrame) {
  Agent* a = MakeActor<AnimSetEnemySwordsMan>("A", {0, 0, 0}, F::Swordsman);
  AnimFSM* fsm = Fsm(a);
  auto* play = static_cast<AgentActionPlayAnim*>(Fill(T::E_PLAY_ANIM));
  play->AnimName = "";  // no clip: fails at once
  a->BlackBoard.ActionAdd(play);
  EXPECT_TRUE(play->IsFailed());
  EXPECT_EQ(Current(a), 5);
  EXPECT_TRUE(fsm->CurrentAnimState->IsFinished());
  Frames(1);
  EXPECT_EQ(Current(a), 0);
  EXPECT_FALSE(fsm->CurrentAnimState->IsFinished());
}

TEST_F(AnimMachines, WeaponShowDrawsInIdleAndEndsWithTheClip) {
  Agent* a = MakeActor<AnimSetEnemySwordsMan>("A", {0, 0, 0}, F::Swordsman);
  auto* show = static_cast<AgentActionWeaponShow*>(AgentActionFactory::Create(T::E_WEAPON_SHOW));
  show->Show = true;
  // From a state that does not take it (moving states do): the machine enters idle, which draws.
  a->BlackBoard.ActionAdd(Fill(T::E_PLAY_ANIM));
  ASSERT_EQ(Current(a), 5);
  float start = Now();
  a->BlackBoard.ActionAdd(show);
  EXPECT_EQ(Current(a), 0);
  EXPECT_TRUE(Player(a)->IsPlaying("showSword"));
  auto* idle = static_cast<AnimStateIdle*>(Fsm(a)->CurrentAnimState);
  EXPECT_NEAR(idle->TimeToFinishWeaponAction - start, 0.6f * 0.8f, 1e-4f);
  RunUntil([&] { return !show->IsActive(); });
  EXPECT_TRUE(show->Status == AgentAction::E_State::E_SUCCESS);
  EXPECT_NEAR(Now() - start, 0.48f, 2 * kFrame);
}

TEST_F(AnimMachines, ResetEndsTheRunningStateAndActivateReturnsToIdle) {
  Agent* a = MakeActor<AnimSetEnemySwordsMan>("A", {0, 0, 0}, F::Swordsman);
  AgentAction* go = Fill(T::E_GOTO);
  a->BlackBoard.ActionAdd(go);
  ASSERT_EQ(Current(a), 1);
  Anim(a)->OnAgentDeactivate();
  EXPECT_EQ(go->Status, AgentAction::E_State::E_SUCCESS);
  EXPECT_TRUE(Fsm(a)->State(1)->IsFinished());
  EXPECT_EQ(Current(a), 1);  // kept until the next activation
  Anim(a)->OnAgentActivate(nullptr);
  EXPECT_EQ(Current(a), 0);
  EXPECT_FALSE(Fsm(a)->CurrentAnimState->IsFinished());
}

}  // namespace
}  // namespace sk::test
