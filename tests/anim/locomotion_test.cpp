/*
 * Runs whole actors frame by frame and checks how actions drive their animation states: how long a
 * state lasts, where it moves or turns the actor, and what status the action ends with. A test
 * sets the clips, makes the actor, fills in an action and hands it to BlackBoard.ActionAdd, which
 * enters the state before any frame has run. Frames or RunUntil then advance time until the state
 * finishes, and one frame later the machine is back in idle, state 0. The blackboard carries data
 * both ways: ranges and speeds go in, motion type and current speed come out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "anim/anim_set_enemy.h"
#include "anim/anim_set_player.h"
#include "anim/anim_states.h"
#include "anim_fixture.h"
#include "core/agent_actio_combat_move.h"
#include "core/agent_action_go_to.h"
#include "core/agent_action_move.h"
#include "core/agent_action_play_anim.h"
#include "core/agent_action_roll.h"
#include "core/agent_action_rotate.h"
#include "core/agent_action_use_lever.h"
#include "core/agent_action_weapon_show.h"
#include "core/interaction_game_object.h"

namespace sk::test {
namespace {

using T = AgentAction::E_Type;
using F = E_AnimFSMTypes;

class Locomotion : public AnimTest {
 protected:
  // The floor is laid before each test, so the tests add only the walls and objects they need.
  void SetUp() override { Floor(); }
  Agent* Hero(Vec3 at = {0, 0, 0}) { return MakeActor<AnimSetPlayer>("Hero", at, F::Player, true); }
  Agent* Swordsman(Vec3 at = {0, 0, 0}) { return MakeActor<AnimSetEnemySwordsMan>("Sword", at, F::Swordsman); }
  // Seconds from now until the machine is back in idle.
  float TimeToIdle(Agent* a, int max = 900) {
    // The limit is in frames, 900 being 15 s at 60 frames a second. A state that never ends
    // therefore comes back as a long time, which the callers' checks catch, instead of hanging the
    // run.
    float start = Now();
    RunUntil([&] { return Current(a) == 0; }, max);
    return Now() - start;
  }
};

// ---- how long each state lasts and what motion it reports, for given clip lengths ----

struct Timing {
  const char* name;
  // Clip name and length in seconds. The list does not own its pairs: the array behind it lives as
  // long as the cases array in which the row is written, so a row must not be copied out to
  // outlive it.
  std::initializer_list<std::pair<const char*, float>> clips;
  bool hero;
  // Called once the actor exists, so the action is created when its own row runs and not when the
  // table is built.
  std::function<AgentAction*(Agent&)> action;
  // The number belongs to the actor's own machine: 5 plays a clip on the swordsman, while on the
  // hero it is the state for using a lever.
  int state;
  E_MotionType motion;  // BlackBoard.MotionType right after entering
  float duration;       // until idle is back (state end, plus the frame that leaves it)
};

TEST_F(Locomotion, EndTimeAndMotionPerState) {
  // Rolls and played clips last 0.9 of the clip: 0.9 x 0.7 = 0.63 and 0.9 x 2.0 = 1.8. Turns last
  // whole clip cycles, as many as cover the turning time.
  const Timing cases[] = {
      {"roll: 0.9 of the roll clip", {{"evadeSword", 0.7f}}, true,
       [](Agent&) {
         auto* r = static_cast<AgentActionRoll*>(AgentActionFactory::Create(T::E_ROLL));
         r->Direction = {0, 0, 1};
         return r;
       },
       4, E_MotionType::Roll, 0.63f},
      {"play anim: 0.9 of its clip", {{"taunt", 2.0f}}, false,
       [](Agent&) {
         auto* p = static_cast<AgentActionPlayAnim*>(AgentActionFactory::Create(T::E_PLAY_ANIM));
         p->AnimName = "taunt";
         return p;
       },
       5, E_MotionType::AnimationDrive, 1.8f},
      {"idle action: the table's taunt", {{"idleTount", 1.0f}}, false,
       [](Agent&) { return AgentActionFactory::Create(T::E_PLAY_IDLE_ANIM); }, 5, E_MotionType::AnimationDrive, 0.9f},
      {"rotate 90: one whole cycle of a 0.5 s clip", {{"rotationRight", 0.5f}}, false,
       [](Agent&) {
         auto* r = static_cast<AgentActionRotate*>(AgentActionFactory::Create(T::Rotate));
         r->Direction = {1, 0, 0};
         return r;
       },
       3, E_MotionType::None, 0.5f},
      {"rotate 90: two cycles of a 0.1 s clip", {{"rotationRight", 0.1f}}, false,
       [](Agent&) {
         // A quarter turn takes 0.125 s, longer than one 0.1 s cycle, so the state rounds up to
         // two cycles, 0.2 s.
         auto* r = static_cast<AgentActionRotate*>(AgentActionFactory::Create(T::Rotate));
         r->Direction = {1, 0, 0};
         return r;
       },
       3, E_MotionType::None, 0.2f},
      {"rotate 180 left: 0.25 s over three 0.1 s cycles", {{"rotationLeft", 0.1f}}, false,
       [](Agent&) {
         // The tiny negative x puts the direction just left of straight back; exactly 180 degrees
         // would leave the side open. The turn takes 0.25 s, which rounds up to three cycles of
         // 0.1 s.
         auto* r = static_cast<AgentActionRotate*>(AgentActionFactory::Create(T::Rotate));
         r->Direction = {-0.001f, 0, -1};
         return r;
       },
       3, E_MotionType::None, 0.3f},
  };
  for (const Timing& c : cases) {
    SCOPED_TRACE(c.name);
    Clips(c.clips);
    Agent* a = c.hero ? Hero() : Swordsman();
    a->BlackBoard.WeaponState = E_WeaponState::Ready;
    AgentAction* action = c.action(*a);
    a->BlackBoard.ActionAdd(action);
    // Asserted with no frame run in between, since the state is entered inside ActionAdd. In a
    // wrong state the time measured below would mean nothing.
    ASSERT_EQ(Current(a), c.state);
    EXPECT_EQ(a->BlackBoard.MotionType, c.motion);
    float t = TimeToIdle(a);
    // The state finishes in the first frame at or past its end and is left one frame later.
    EXPECT_GE(t, c.duration);
    // The slack is about 0.042 s: up to a frame until the end is noticed, one to leave the state,
    // and half a frame to spare.
    EXPECT_LE(t, c.duration + 2.5f * kFrame);
    EXPECT_EQ(action->Status, AgentAction::E_State::E_SUCCESS);
    // The next actor starts on the same spot, so this one is removed and a frame is run first.
    engine->Destroy(&a->Node());
    Frames(1);
  }
}

TEST_F(Locomotion, RotateTurnsWithinItsRotationTime) {
  Clips({{"rotationRight", 0.5f}});
  Agent* a = Swordsman();
  a->BlackBoard.RotationSmooth = 2;
  auto* r = Make<AgentActionRotate>(T::Rotate);
  r->Direction = {1, 0, 0};
  a->BlackBoard.ActionAdd(r);
  auto* state = static_cast<AnimStateRotate*>(Fsm(a)->CurrentAnimState);
  EXPECT_NEAR(state->RotationTime, 0.125f, 1e-4f);  // 90 / (2 x 360)
  EXPECT_TRUE(Player(a)->IsPlaying("rotationRight"));
  // The turn is over after 0.125 s, but the clip cycle runs to 0.5 s. At 0.15 s the actor already
  // faces its goal while the state goes on.
  Frames(9);  // 0.15 s
  EXPECT_NEAR(Angle(a->Forward(), Vec3(1, 0, 0)), 0, 0.5f);
  EXPECT_EQ(Current(a), 3);  // still finishing the clip cycle
}

TEST_F(Locomotion, RotateTowardTheCurrentFacingEndsAtOnce) {
  Clips({{"rotationLeft", 0.5f}});
  Agent* a = Swordsman();
  auto* r = Make<AgentActionRotate>(T::Rotate);
  // With no angle to turn, the state is finished on entry instead of playing a clip cycle, and the
  // next frame leaves it.
  r->Direction = a->Forward();
  a->BlackBoard.ActionAdd(r);
  EXPECT_TRUE(Fsm(a)->CurrentAnimState->IsFinished());
  Frames(1);
  EXPECT_EQ(Current(a), 0);
  EXPECT_EQ(r->Status, AgentAction::E_State::E_SUCCESS);
}

TEST_F(Locomotion, RotateAimsWhereTheTargetWillBe) {
  Clips({{"rotationRight", 0.5f}, {"rotationLeft", 0.5f}});
  Agent* a = Swordsman();
  Agent* target = Swordsman({0, 0, 6});
  target->BlackBoard.MoveDir = {1, 0, 0};
  target->BlackBoard.Speed = 4;  // 2 units further right in half a second
  auto* r = Make<AgentActionRotate>(T::Rotate);
  r->Target = target;
  a->BlackBoard.ActionAdd(r);
  auto* state = static_cast<AnimStateRotate*>(Fsm(a)->CurrentAnimState);
  // From (0, 0, 6) the target gets to (2, 0, 6), about 18 degrees to the right. Aiming at where it
  // stands now would be straight ahead and would miss the half degree allowed.
  EXPECT_NEAR(Angle(state->FinalRotation.Forward(), Vec3(2, 0, 6).Normalized()), 0, 0.5f);
  EXPECT_TRUE(Player(a)->IsPlaying("rotationRight"));
}

TEST_F(Locomotion, RollTowardATargetStopsAtWeaponRange) {
  Clips({{"evadeSword", 0.7f}});
  // The goal is weapon range short of the target, 10 - 2 = 8, whether RollDistance is far below or
  // far above that: with a target the distance setting plays no part.
  for (float rollDistance : {1.0f, 4.0f, 20.0f}) {
    SCOPED_TRACE(rollDistance);
    Agent* hero = Hero();
    Agent* target = Swordsman({0, 0, 10});
    hero->BlackBoard.WeaponRange = 2;
    hero->BlackBoard.RollDistance = rollDistance;
    auto* roll = Make<AgentActionRoll>(T::E_ROLL);
    roll->ToTarget = target;
    roll->Direction = {1, 0, 0};  // ignored with a target
    hero->BlackBoard.ActionAdd(roll);
    TimeToIdle(hero);
    EXPECT_NEAR(hero->Position().z, 8, 0.05f);
    EXPECT_NEAR(hero->Position().x, 0, 0.01f);
    engine->Destroy(&hero->Node());
    engine->Destroy(&target->Node());
    Frames(1);
  }
}

TEST_F(Locomotion, RollWithoutTargetCoversRollDistanceTurning) {
  Clips({{"evadeSword", 0.7f}});
  Agent* hero = Hero();
  hero->BlackBoard.RollDistance = 3;
  auto* roll = Make<AgentActionRoll>(T::E_ROLL);
  roll->Direction = {-1, 0, 0};
  hero->BlackBoard.ActionAdd(roll);
  auto* state = static_cast<AnimStateRoll*>(Fsm(hero)->CurrentAnimState);
  EXPECT_NEAR(state->RotationTime, 0.09f, 1e-4f);  // 90 degrees at 1000 per second
  // The move takes 0.85 of the clip, 0.85 x 0.7 = 0.595, and so is done before the state ends at
  // 0.63 s.
  EXPECT_NEAR(state->MoveTime, 0.595f, 1e-4f);
  TimeToIdle(hero);
  EXPECT_NEAR(hero->Position().x, -3, 0.05f);
  EXPECT_NEAR(Angle(hero->Forward(), Vec3(-1, 0, 0)), 0, 0.5f);
}

TEST_F(Locomotion, GoToArrivesAndReportsSuccess) {
  Clips({{"runSword", 0.7f}, {"walkSword", 1.0f}, {"idleSword", 2.0f}});
  Agent* a = Swordsman();
  // Posture decides the clip: with the weapon ready the table answers "runSword", not "run".
  a->BlackBoard.WeaponState = E_WeaponState::Ready;
  auto* go = Make<AgentActionGoTo>(T::E_GOTO);
  go->FinalPosition = {0, 0, 4};
  go->Motion = E_MotionType::Run;
  a->BlackBoard.ActionAdd(go);
  EXPECT_EQ(a->BlackBoard.MotionType, E_MotionType::Run);
  EXPECT_TRUE(Player(a)->IsPlaying("runSword"));
  TimeToIdle(a, 1800);
  EXPECT_EQ(go->Status, AgentAction::E_State::E_SUCCESS);
  // Arrival means coming near the point, not landing on it, so the check leaves some room.
  EXPECT_LT(Distance(a->Position(), go->FinalPosition), 0.35f);
  EXPECT_FLOAT_EQ(a->BlackBoard.Speed, 0);
}

// A go-to whose first step runs into a wall ends at once, reporting success.
TEST_F(Locomotion, GoToBlockedByAWallEndsAtOnce) {
  Clips({{"run", 0.7f}});
  Box("Wall", {0, 1, 0.9f}, {10, 2, 0.2f});  // face at z = 0.8: the capsule (r 0.4) touches it
  Agent* a = Swordsman({0, 0, 0.38f});
  // The capsule's front is at 0.38 + 0.4 = 0.78, which leaves 0.02 to the wall. At speed 3 a frame
  // covers 0.05, so the first step is sure to reach it.
  a->BlackBoard.Speed = 3;  // already walking
  auto* go = Make<AgentActionGoTo>(T::E_GOTO);
  go->FinalPosition = {0, 0, 5};
  a->BlackBoard.ActionAdd(go);
  ASSERT_EQ(Current(a), 1);
  Frames(1);
  EXPECT_TRUE(Fsm(a)->CurrentAnimState->IsFinished());
  Frames(1);
  EXPECT_EQ(Current(a), 0);
  EXPECT_EQ(go->Status, AgentAction::E_State::E_SUCCESS);
  EXPECT_LT(a->Position().z, 0.4f);
}

TEST_F(Locomotion, GoToSlidesAlongAnObliqueWall) {
  Clips({{"run", 0.7f}});
  // The wall spans x from -5 to 5, so the goal stays out of reach. What counts is the sideways
  // progress within 2 s, where a head-on hit would have ended the state.
  Box("Wall", {0, 1, 2}, {10, 2, 0.2f});
  Agent* a = Swordsman();
  auto* go = Make<AgentActionGoTo>(T::E_GOTO);
  go->FinalPosition = {3, 0, 4};  // behind the wall, to the right: slide along it
  go->Motion = E_MotionType::Run;
  a->BlackBoard.ActionAdd(go);
  Frames(120);
  EXPECT_GT(a->Position().x, 1.0f);
}

TEST_F(Locomotion, CombatMoveStopsCloserThanTheMinimum) {
  Clips({{"combatMoveF", 1.0f}});
  Agent* a = Swordsman();
  Agent* target = Swordsman({0, 0, 8});
  a->BlackBoard.WeaponState = E_WeaponState::Ready;
  auto* step = Make<AgentActioCombatMove>(T::E_COMBAT_MOVE);
  step->Target = target;
  step->MoveType = E_MoveType::Forward;
  step->MotionType = E_MotionType::Walk;
  // Far more than the gap, so the minimum distance is what ends the step: starting 8 away and
  // stopping at 7 leaves the actor at z = 1.
  step->DistanceToMove = 100;
  step->MinDistanceToTarget = 7;
  a->BlackBoard.ActionAdd(step);
  EXPECT_EQ(a->BlackBoard.MotionType, E_MotionType::Walk);
  EXPECT_EQ(a->BlackBoard.MoveType, E_MoveType::Forward);
  EXPECT_TRUE(Player(a)->IsPlaying("combatMoveF"));
  // The sensors report the distance; the state only reads it.
  int frames = RunUntil([&] {
    // Nothing else in this test refreshes the distance, so it has to be written before each look
    // at the state; with a stale value the step would run on.
    a->BlackBoard.DistanceToTarget = Distance(a->Position(), target->Position());
    return Fsm(a)->CurrentAnimState->IsFinished();
  });
  EXPECT_LT(frames, 600);
  EXPECT_NEAR(a->Position().z, 1, 0.1f);
  Frames(1);
  EXPECT_EQ(step->Status, AgentAction::E_State::E_SUCCESS);
}

TEST_F(Locomotion, CombatMoveCoversItsDistance) {
  Clips({{"combatMoveB", 1.0f}});
  Agent* a = Swordsman();
  a->BlackBoard.WeaponState = E_WeaponState::Ready;
  auto* step = Make<AgentActioCombatMove>(T::E_COMBAT_MOVE);
  step->MoveType = E_MoveType::Backward;
  // With no target and a minimum of 0, the distance covered is the one thing left to end the step.
  // The actor faces +z, so backward ends at z = -1.5.
  step->DistanceToMove = 1.5f;
  step->MinDistanceToTarget = 0;
  a->BlackBoard.ActionAdd(step);
  RunUntil([&] { return Current(a) == 0; });
  EXPECT_NEAR(a->Position().z, -1.5f, 0.1f);
}

TEST_F(Locomotion, IdleActionEndsTheHerosMove) {
  Clips({{"run", 0.7f}, {"walk", 1.0f}});
  Agent* hero = Hero();
  hero->BlackBoard.DesiredDirection = {0, 0, 1};
  auto* move = Make<AgentActionMove>(T::E_MOVE);
  hero->BlackBoard.ActionAdd(move);
  ASSERT_EQ(Current(hero), 2);
  Frames(30);
  EXPECT_GT(hero->Position().z, 0.1f);
  EXPECT_GT(hero->BlackBoard.Speed, 0);
  AgentAction* idle = AgentActionFactory::Create(T::E_IDLE);
  // The idle action succeeds as soon as it is added, but the move it ends is left one frame later,
  // and that is when the move gets its success and the speed drops to 0.
  hero->BlackBoard.ActionAdd(idle);
  EXPECT_EQ(idle->Status, AgentAction::E_State::E_SUCCESS);
  Frames(1);
  EXPECT_EQ(Current(hero), 0);
  EXPECT_EQ(move->Status, AgentAction::E_State::E_SUCCESS);
  EXPECT_FLOAT_EQ(hero->BlackBoard.Speed, 0);
}

TEST_F(Locomotion, HeroTurnsBeforeWalking) {
  Clips({{"run", 0.7f}, {"walk", 1.0f}});
  Agent* hero = Hero();
  hero->BlackBoard.DesiredDirection = {0, 0, -1};  // behind
  hero->BlackBoard.ActionAdd(Make<AgentActionMove>(T::E_MOVE));
  // Five frames are too few to bring a half turn below the 40 degrees at which walking begins, so
  // the hero must still be on the spot; the second after that is enough to set off.
  Frames(5);
  EXPECT_NEAR(hero->Position().z, 0, 1e-3f);  // still more than 40 degrees to turn
  Frames(60);
  EXPECT_LT(hero->Position().z, -0.1f);
}

TEST_F(Locomotion, PlayAnimWithoutClipFailsAndIdlesNextFrame) {
  Agent* a = Swordsman();
  auto* p = Make<AgentActionPlayAnim>(T::E_PLAY_ANIM);
  p->AnimName = "";
  // The failure is set while the action is being added, before any frame has run, so the caller
  // can read it at once.
  a->BlackBoard.ActionAdd(p);
  EXPECT_TRUE(p->IsFailed());
  Frames(1);
  EXPECT_EQ(Current(a), 0);
  EXPECT_TRUE(p->IsFailed());  // not turned into a success on the way out
}

TEST_F(Locomotion, NewerPlayAnimReplacesTheRunningOne) {
  Clips({{"first", 2.0f}, {"second", 1.0f}});
  Agent* a = Swordsman();
  auto* first = Make<AgentActionPlayAnim>(T::E_PLAY_ANIM);
  first->AnimName = "first";
  a->BlackBoard.ActionAdd(first);
  Frames(3);
  auto* second = Make<AgentActionPlayAnim>(T::E_PLAY_ANIM);
  second->AnimName = "second";
  a->BlackBoard.ActionAdd(second);
  // Replacing the clip inside the same state still closes the first action, and as a success, so
  // whoever waits on it is released.
  EXPECT_EQ(first->Status, AgentAction::E_State::E_SUCCESS);
  EXPECT_TRUE(second->IsActive());  // playing, so not finished for its pool
  EXPECT_TRUE(Player(a)->IsPlaying("second"));
  // The end is counted anew from the second clip, 0.9 x 1.0 s; the three frames already played do
  // not shorten it.
  EXPECT_NEAR(TimeToIdle(a), 0.9f, 2.5f * kFrame);
  EXPECT_EQ(second->Status, AgentAction::E_State::E_SUCCESS);
}

class Lever final : public InteractionGameObject {
 public:
  // The returned time is what the use lasts, chosen longer than the 1 s clip so that the test can
  // tell which of the two sets the end of the state.
  float DoInteraction(E_InteractionType) override {
    ++uses;
    return 1.5f;
  }
  int uses = 0;
};

TEST_F(Locomotion, UseLeverRidesTheObjectAndAlwaysLetsGo) {
  Clips({{"useLever", 1.0f}, {"evadeSword", 0.7f}});
  SceneNode* leverNode = engine->CreateNode("Lever");
  // A little ahead of the hero, so the state has to bring him to the lever before the use starts.
  leverNode->SetPosition({0, 0, 0.3f});
  auto* lever = leverNode->AddComponent<Lever>();
  lever->InteractionType = E_InteractionObjects::UseLever;
  Agent* hero = Hero();
  auto* use = Make<AgentActionUseLever>(T::E_USE_LEVER);
  use->InterObj = lever;
  use->Interaction = E_InteractionType::On;
  hero->BlackBoard.ActionAdd(use);
  ASSERT_EQ(Current(hero), 5);
  auto* state = static_cast<AnimStateUseLever*>(Fsm(hero)->CurrentAnimState);
  RunUntil([&] { return state->State == AnimStateUseLever::E_State::E_USING; }, 120);
  // RunUntil also returns when its 120 frames are used up, so the state is asserted before the
  // checks that depend on it.
  ASSERT_EQ(state->State, AnimStateUseLever::E_State::E_USING);
  EXPECT_EQ(lever->uses, 1);
  EXPECT_EQ(hero->Node().Parent(), leverNode);
  EXPECT_TRUE(Player(hero)->IsPlaying("useLever"));
  EXPECT_NEAR(state->EndOfStateTime - Now(), 1.5f, 2 * kFrame);  // the lever outlasts the clip
  // Another action interrupts the use: the hero lets go of the lever all the same.
  auto* roll = Make<AgentActionRoll>(T::E_ROLL);
  roll->Direction = {1, 0, 0};
  hero->BlackBoard.ActionAdd(roll);
  EXPECT_EQ(Current(hero), 4);
  // Leaving the state has to detach the hero whichever way it ends; otherwise he would stay a
  // child of the lever node and move with it. The interrupted use still counts as a success.
  EXPECT_EQ(hero->Node().Parent(), nullptr);
  EXPECT_EQ(use->Status, AgentAction::E_State::E_SUCCESS);
}

TEST_F(Locomotion, UseWithoutObjectFails) {
  Agent* hero = Hero();
  auto* use = Make<AgentActionUseLever>(T::E_USE_LEVER);
  // An empty handle stands for an object that is not there. The action fails while being added,
  // and the state is left on the next frame.
  use->InterObj = Handle<InteractionGameObject>();
  hero->BlackBoard.ActionAdd(use);
  EXPECT_TRUE(use->IsFailed());
  Frames(1);
  EXPECT_EQ(Current(hero), 0);
}

TEST_F(Locomotion, TeleportWithoutMarkerIsRefused) {
  Agent* hero = Hero();
  // No marker is set on the action, so the teleport is refused with a log line and a failed
  // status, and the hero falls back to idle.
  AgentAction* t = AgentActionFactory::Create(T::Teleport);
  hero->BlackBoard.ActionAdd(t);
  EXPECT_TRUE(t->IsFailed());
  EXPECT_TRUE(log.Contains("teleport without a marker"));
  Frames(1);
  EXPECT_EQ(Current(hero), 0);
}

}  // namespace
}  // namespace sk::test
