/*
 * Runs the attack states frame by frame and checks when things happen: approach, hit, end of the
 * attack phase and return to state 0. A test registers clips of chosen lengths, makes actors, and
 * hands an action to BlackBoard.ActionAdd, which enters the state before it returns. RunUntil then
 * advances time until a flag or state changes, and the elapsed time is compared with the value
 * worked out from record and clip. Effects on the outside are read from the fakes in hooks.
 * Changes are seen at frame steps, hence the tolerances of a frame or more.
 */
#include <gtest/gtest.h>

#include <memory>

#include "anim/anim_attack_data.h"
#include "anim/anim_set_enemy.h"
#include "anim/anim_set_player.h"
#include "anim/anim_states.h"
#include "anim_fixture.h"
#include "attack_fakes.h"
#include "core/agent_action_attack.h"
#include "core/agent_action_attack_roll.h"
#include "core/agent_action_attack_whirl.h"

namespace sk::test {
namespace {

using T = AgentAction::E_Type;
using F = E_AnimFSMTypes;
using S = AgentAction::E_State;

class AttackStates : public AnimTest {
 protected:
  // Gives the actors ground to stand on; the ledge test overrides this with ground that ends.
  void SetUp() override { Floor(); }
  Agent* Hero(Vec3 at = {}) { return MakeActor<AnimSetPlayer>("Hero", at, F::Player, true); }
  Agent* Swordsman(Vec3 at = {}) { return MakeActor<AnimSetEnemySwordsMan>("Sword", at, F::Swordsman); }
  // Builds the action without starting it, so a test can still change fields such as AttackDir
  // before ActionAdd. With data left null the state has to find its record in the actor's own
  // table.
  AgentActionAttack* Attack(Agent* target, E_AttackType type = E_AttackType::X, const AnimAttackData* data = nullptr) {
    auto* a = Make<AgentActionAttack>(T::E_ATTACK);
    a->Target = target;
    a->AttackType = type;
    a->Data = data;
    a->AttackDir = {0, 0, 1};
    return a;
  }
  // The cast is unchecked: St must be the type of the state now running. Several tests assert the
  // state index first for that reason.
  template <class St>
  static St* StateOf(Agent* a) {
    return static_cast<St*>(Fsm(a)->CurrentAnimState);
  }
  // As a member of the derived fixture it is destroyed before the AnimTest base, so the singletons
  // are already cleared when the base goes.
  AttackHooks hooks;
};

// ---- melee: approach, hit time, attack phase and end for given clip lengths ----

struct MeleeCase {
  const char* name;
  float targetAt;  // distance of the target straight ahead; 0: no target
  E_AttackType type;
  float clip;      // length of "attackA" (hit 0.3, attack end 0.68, lunge 0.7 over 0.476 s)
  float approach;  // seconds of closing in before the clip starts
  // The kind of zone call expected for the blow, as FakeZoneHits names it.
  const char* blow;
};

// Each case passes no record, so the numbers come from the Swordsman's own table. In the second
// case the actor closes in from 0 to 5 - 2 = 3, then the lunge adds 0.7 and it ends at 3.7. In the
// others there is no approach and it ends at 0.7.
TEST_F(AttackStates, MeleeTimingsFollowTheRecordAndTheClip) {
  const MeleeCase cases[] = {
      {"target in reach: no approach", 1.9f, E_AttackType::X, 1.2f, 0, "melee"},
      {"target 5 away, reach 2: 3 units in 0.15 s", 5, E_AttackType::X, 1.2f, 0.15f, "melee"},
      {"no target: along the attack direction", 0, E_AttackType::X, 1.0f, 0, "melee"},
      {"finishing blow goes to the fatality path", 1.9f, E_AttackType::Fatality, 1.0f, 0, "fatality"},
  };
  for (const MeleeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The counts below are per case, so calls from the previous case have to go.
    hooks.zone.calls.clear();
    Clips({{"attackA", c.clip}});
    Agent* sword = Swordsman();
    Agent* target = c.targetAt > 0 ? Hero({0, 0, c.targetAt}) : nullptr;
    // The reach that decides the approach: a target at 1.9 is inside it, one at 5 leaves 3 units
    // to close.
    sword->BlackBoard.WeaponRange = 2;
    auto* attack = Attack(target, c.type);
    float t0 = Now();
    sword->BlackBoard.ActionAdd(attack);
    // Fatal, because the cast two lines on is valid only for this state.
    ASSERT_EQ(Current(sword), 4);
    EXPECT_EQ(sword->BlackBoard.MotionType, E_MotionType::Attack);
    auto* st = StateOf<AnimStateAttackMelee>(sword);
    EXPECT_NEAR(st->MoveTime, c.approach, 1e-4f);
    EXPECT_EQ(st->Critical, false);  // enemies never strike critically

    // Leaving the preparing phase marks the start of the clip, so t1 is the zero point for the
    // times below, whatever the approach took.
    RunUntil([&] { return st->State != AnimStateAttackMelee::E_State::E_PREPARING; });
    float t1 = Now();
    EXPECT_NEAR(t1 - t0, c.approach, 1.5f * kFrame);
    if (c.targetAt > 2) {
      EXPECT_NEAR(sword->Position().z, c.targetAt - 2, 0.05f);
    }
    EXPECT_TRUE(Player(sword)->IsPlaying("attackA"));

    RunUntil([&] { return attack->Hit; });
    EXPECT_NEAR(Now() - t1, 0.3f, 1.5f * kFrame);
    auto blows = hooks.zone.Of(c.blow);
    ASSERT_EQ(blows.size(), 1u);
    EXPECT_EQ(blows[0].attacker, sword);
    // Without a target the blow is still reported, with a null target.
    EXPECT_EQ(blows[0].target, target);
    EXPECT_EQ(hooks.zone.Of("break").size(), 1u);

    RunUntil([&] { return attack->AttackPhaseDone; });
    EXPECT_NEAR(Now() - t1, 0.68f, 1.5f * kFrame);
    RunUntil([&] { return Current(sword) == 0; });
    // The state ends at 0.9 of the clip, not at its full length, and a further frame passes before
    // state 0 shows: 1.2 * 0.9 = 1.08 s plus a frame.
    EXPECT_NEAR(Now() - t1, c.clip * 0.9f + kFrame, 1.5f * kFrame);
    EXPECT_EQ(attack->Status, S::E_SUCCESS);
    // The lunge carried the stroke 0.7 forward, after any approach.
    EXPECT_NEAR(sword->Position().z, std::max(0.0f, c.targetAt - 2) + 0.7f, 0.05f);
    EXPECT_EQ(hooks.zone.calls.size(), 2u);  // one blow, one breakable check: nothing more

    // Both actors are removed and a frame is run, so the next case does not meet them at the same
    // spot.
    engine->Destroy(&sword->Node());
    if (target) engine->Destroy(&target->Node());
    Frames(1);
  }
}

TEST_F(AttackStates, MeleeWithoutARecordFailsAndLogs) {
  Agent* hero = Hero();
  auto* attack = Attack(nullptr, E_AttackType::X);  // the hero's table has no first X stroke
  hero->BlackBoard.ActionAdd(attack);
  // The failure is complete when ActionAdd returns; no frame has run yet.
  EXPECT_TRUE(log.Contains("AnimAttackData == null"));
  EXPECT_EQ(attack->Status, S::E_FAILED);
  Frames(2);
  EXPECT_EQ(Current(hero), 0);
  // Not even the check for breakable objects is made.
  EXPECT_TRUE(hooks.zone.calls.empty());
}

// ---- the hero's critical blows ----

struct CriticalCase {
  const char* name;
  bool fromBehind;
  bool targetDown;
  bool targetBlocking;
  int draw;  // the 0..99 draw for a frontal blow; -1: none is made
  bool critical;
};

// With both modifiers at 1 the chance is 18 of 100, and a draw below 18 is critical: 17 passes, 18
// does not. Position and condition of the target come before the draw, so a blow from behind needs
// none, and a raised guard or a target that is down rules a critical out.
TEST_F(AttackStates, HeroCriticalRule) {
  const CriticalCase cases[] = {
      {"from behind: always", true, false, false, -1, true},
      {"from behind on a knocked-down target: never", true, true, false, -1, false},
      {"frontal, draw 17 of 18 %", false, false, false, 17, true},
      {"frontal, draw 18 of 18 %", false, false, false, 18, false},
      {"a raised guard: never", true, false, true, -1, false},
  };
  // Declared outside the loop because the action keeps a plain pointer to it. It has a critical
  // type and a factor of 1, so the record neither forbids nor scales the critical.
  AnimAttackData record("attackX", nullptr, 0.5f, 0.2f, 0, 0.3f, 0.4f, 5, 45, 0.5f, E_CriticalHitType::Vertical, 1,
                        false, false, false, false);
  Clips({{"attackX", 0.6f}});
  for (const CriticalCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops a draw left over from an earlier case, which would otherwise decide this one.
    Random::ClearInjected();
    Agent* hero = Hero();
    Agent* enemy = Swordsman({0, 0, 1.5f});
    // Behind: the enemy faces away from the hero; otherwise it faces the hero.
    enemy->Node().SetRotation(c.fromBehind ? Quat() : LookRotation({0, 0, -1}));
    enemy->BlackBoard.CriticalHitModifier = 1;
    if (c.targetDown) enemy->BlackBoard.MotionType = E_MotionType::Knockdown;
    if (c.targetBlocking) enemy->BlackBoard.MotionType = E_MotionType::Block;
    if (c.draw >= 0) Random::InjectInt(c.draw);
    hero->BlackBoard.ActionAdd(Attack(enemy, E_AttackType::X, &record));
    // The decision is made on entering the state, so no frame is needed and the actors can go at
    // once.
    EXPECT_EQ(StateOf<AnimStateAttackMelee>(hero)->Critical, c.critical);
    engine->Destroy(&hero->Node());
    engine->Destroy(&enemy->Node());
    Frames(1);
  }
}

// A new stroke does not wait for the running one. The old action is closed as a success with its
// attack phase marked done, and the same melee state starts over with the new action.
TEST_F(AttackStates, ComboStepReplacesTheRunningStrokeAtOnce) {
  AnimAttackData first("attackX", nullptr, 0.5f, 0.2f, 0, 0.3f, 0.4f, 5, 45, 0.5f, E_CriticalHitType::None, 1, false,
                       false, false, false);
  AnimAttackData second("attackXX", nullptr, 0.5f, 0.2f, 0, 0.3f, 0.4f, 5, 45, 0.5f, E_CriticalHitType::None, 1,
                        false, false, false, false);
  // The constructor does not take the combo fields, so they are set afterwards and before the
  // action starts.
  second.LastAttackInCombo = true;
  second.ComboStep = 5;
  second.FullCombo = true;
  second.ComboIndex = 3;
  Clips({{"attackX", 0.8f}, {"attackXX", 1.0f}});
  Agent* hero = Hero();
  auto* a1 = Attack(nullptr, E_AttackType::X, &first);
  hero->BlackBoard.ActionAdd(a1);
  Frames(6);  // 0.1 s: before its attack phase ends at 0.4 s
  // Makes sure the flag checked after the second ActionAdd was set by the replacement and not by
  // time running out.
  ASSERT_FALSE(a1->AttackPhaseDone);
  auto* a2 = Attack(nullptr, E_AttackType::X, &second);
  hero->BlackBoard.ActionAdd(a2);
  EXPECT_TRUE(a1->AttackPhaseDone);
  EXPECT_EQ(a1->Status, S::E_SUCCESS);
  auto* st = StateOf<AnimStateAttackMelee>(hero);
  EXPECT_EQ(Current(hero), 3);
  EXPECT_EQ(st->Action, a2);
  EXPECT_EQ(st->State, AnimStateAttackMelee::E_State::E_PREPARING);
  RunUntil([&] { return a2->Hit; });
  // The last step of a full combo names the combo and shakes the camera at level step - 3.
  EXPECT_EQ(hooks.hud.shown, std::vector<int>{3});
  EXPECT_EQ(hooks.camera.levels, std::vector<int>{2});
  // The last step keeps its attack phase for 0.9 of its clip.
  float hit = Now();
  RunUntil([&] { return a2->AttackPhaseDone; });
  // Measured from the hit at 0.2: 0.9 * 1.0 - 0.2 = 0.7 s. The record's own attack end at 0.4
  // would have given 0.2 s.
  EXPECT_NEAR(Now() - hit, 0.9f - 0.2f, 2 * kFrame);
}

// ---- bow ----

struct BowCase {
  const char* name;
  bool target;
  float clip;           // "bowFire"; the record fires at 2.95 and ends its attack at 3.0
  float rotationTime;   // 90 degrees at the case's rate
  float end;
};

// The archer starts facing +z and both cases aim along +x, a quarter turn: 90 / 1040 is about
// 0.087 s and 90 / 180 is 0.5 s. In both cases the state ends at the later of clip length and
// attack end: 3.0 against a clip of 2.0, and 4.0 against an attack end of 3.0.
TEST_F(AttackStates, BowTurnsFiresAndEnds) {
  const BowCase cases[] = {
      {"no target: 1040 deg/s, end at the attack end", false, 2.0f, 90.0f / 1040, 3.0f},
      {"target: 180 deg/s, end at the clip end", true, 4.0f, 90.0f / 180, 4.0f},
  };
  for (const BowCase& c : cases) {
    SCOPED_TRACE(c.name);
    hooks.arrows.arrows.clear();
    Clips({{"bowFire", c.clip}});
    Agent* archer = MakeActor<AnimSetEnemyArcher>("Archer", {}, F::Archer);
    Agent* hero = c.target ? Hero({5, 0, 0}) : nullptr;
    auto* shot = Attack(hero);
    shot->AttackDir = {1, 0, 0};
    float t0 = Now();
    archer->BlackBoard.ActionAdd(shot);
    ASSERT_EQ(Current(archer), 4);
    auto* st = StateOf<AnimStateAttackBow>(archer);
    EXPECT_NEAR(st->RotationTime, c.rotationTime, 1e-3f);
    EXPECT_EQ(archer->BlackBoard.MotionType, E_MotionType::Attack);
    RunUntil([&] { return shot->Hit; });
    EXPECT_NEAR(Now() - t0, 2.95f, 1.5f * kFrame);
    ASSERT_EQ(hooks.arrows.arrows.size(), 1u);
    const Arrow& arrow = hooks.arrows.arrows[0];
    EXPECT_EQ(arrow.attacker, archer);
    EXPECT_NEAR(arrow.pos.y, archer->Position().y + 1.5f, 1e-3f);
    // The dot product of two unit vectors is 1 only when they point the same way, so this checks
    // length and direction together.
    EXPECT_NEAR(Dot(arrow.dir, {1, 0, 0}), 1, 1e-3f);  // aimed at the target / along the direction
    EXPECT_FLOAT_EQ(arrow.speed, 15);
    // The damage of the Archer's record, not a value of the bow state.
    EXPECT_FLOAT_EQ(arrow.damage, 10);
    RunUntil([&] { return Current(archer) == 0; });
    EXPECT_NEAR(Now() - t0, c.end + kFrame, 1.5f * kFrame);
    // Unlike a melee stroke, a shot never sets this flag; its end shows in Status.
    EXPECT_FALSE(shot->AttackPhaseDone);
    EXPECT_EQ(shot->Status, S::E_SUCCESS);
    EXPECT_EQ(hooks.arrows.arrows.size(), 1u);
    engine->Destroy(&archer->Node());
    if (hero) engine->Destroy(&hero->Node());
    Frames(1);
  }
}

// All 85 frames lie before the shot at 2.95 s, while the archer is still aiming. After 30 frames
// it has turned 0.5 * 100 = 50 degrees; the next 45 frames allow 75 more, but it must stop at the
// 90 needed.
TEST_F(AttackStates, BowKeepsAimingAtAMovingTarget) {
  Clips({{"bowFire", 3.0f}});
  Agent* archer = MakeActor<AnimSetEnemyArcher>("Archer", {}, F::Archer);
  Agent* hero = Hero({0, 0, 5});
  archer->BlackBoard.ActionAdd(Attack(hero));
  Frames(10);
  hero->Node().SetPosition({5, 0, 0});  // 90 degrees to the side
  Frames(30);                           // 0.5 s at 100 deg/s
  float turned = Angle(Vec3(0, 0, 1), archer->Forward());
  EXPECT_NEAR(turned, 50, 5);
  Frames(45);
  EXPECT_NEAR(Angle(archer->Forward(), Vec3(1, 0, 0)), 0, 3);
}

// ---- roll attack ----

TEST_F(AttackStates, RollAttackPhases) {
  Clips({{"attackRollStart", 0.5f}, {"attackRollLoop", 1.0f}, {"attackRollEnd", 0.6f}});
  // The wall is 0.5 deep around z = 6, so its near face is at 5.75. It stands between boss and
  // hero, so the roll is stopped by the wall and not by reaching the target.
  Box("Wall", {0, 1, 6}, {10, 2, 0.5f});
  Agent* boss = MakeActor<AnimSetEnemyMiniBoss>("MiniBoss", {}, F::MiniBoss01);
  Agent* hero = Hero({0, 0, 8});  // aimed at straight ahead, behind the wall
  auto* roll = Make<AgentActionAttackRoll>(T::E_ATTACK_ROLL);
  roll->Target = hero;
  roll->Data = nullptr;
  float t0 = Now();
  boss->BlackBoard.ActionAdd(roll);
  ASSERT_EQ(Current(boss), 5);
  auto* st = StateOf<AnimStateAttackRoll>(boss);
  EXPECT_EQ(st->State, AnimStateAttackRoll::E_State::Prepare);
  EXPECT_EQ(boss->BlackBoard.MotionType, E_MotionType::None);

  // A second roll is refused while this one runs.
  auto* again = Make<AgentActionAttackRoll>(T::E_ATTACK_ROLL);
  // The opposite of the melee combo step: the newcomer fails at once and the running roll keeps
  // its action.
  boss->BlackBoard.ActionAdd(again);
  EXPECT_EQ(again->Status, S::E_FAILED);
  EXPECT_EQ(st->Action, roll);

  RunUntil([&] { return st->State == AnimStateAttackRoll::E_State::Roll; });
  // The start clip is left at 0.95 of its length: 0.5 * 0.95 = 0.475 s.
  EXPECT_NEAR(Now() - t0, 0.5f * 0.95f, 1.5f * kFrame);
  EXPECT_EQ(boss->BlackBoard.MotionType, E_MotionType::Roll);
  EXPECT_EQ(hooks.effects.rollStarts.size(), 1u);
  float rollStart = Now();

  RunUntil([&] { return st->State == AnimStateAttackRoll::E_State::End; });
  // 15 units per second up to the wall (front face at 5.75, capsule radius 0.4).
  float rolled = Now() - rollStart;
  // 5.35 units at 15 per second take about 0.36 s.
  EXPECT_NEAR(rolled, (5.75f - 0.4f) / 15, 3 * kFrame);
  EXPECT_EQ(hooks.effects.rollReturns.size(), 1u);
  auto checks = hooks.zone.Of("player");
  // Fatal, since the checks below use the last entry and the gaps between entries.
  ASSERT_GE(checks.size(), 2u);
  for (const ZoneCall& c : checks) EXPECT_FLOAT_EQ(c.distance, 1.5f);
  // The bound leaves out the last gap. The final check is made when the wall stops the roll, so it
  // may follow the one before it by less than 0.2 s.
  for (size_t i = 1; i + 1 < checks.size(); ++i) EXPECT_GE(checks[i].time - checks[i - 1].time, 0.2f - 1e-4f);
  EXPECT_NEAR(checks.back().time, Now(), 1e-4f);  // the check of the stop at the wall
  // Every rolling frame pushes the other enemies in front.
  EXPECT_GE(hooks.zone.Of("impuls").size(), static_cast<size_t>(rolled / kFrame) - 1);
  EXPECT_EQ(boss->BlackBoard.MotionType, E_MotionType::Roll);

  float end = Now();
  RunUntil([&] { return Current(boss) == 0; });
  EXPECT_NEAR(Now() - end, 0.6f * 0.95f + kFrame, 1.5f * kFrame);
  EXPECT_EQ(roll->Status, S::E_SUCCESS);
}

// The near face is at 0.7 - 0.25 = 0.45 and the capsule reaches 0.4, which leaves 0.05 of room.
// The first rolling move is blocked, so the state goes to its end phase within a frame.
TEST_F(AttackStates, RollAttackFacingAWallEndsAtOnce) {
  Clips({{"attackRollStart", 0.3f}, {"attackRollLoop", 1.0f}, {"attackRollEnd", 0.6f}});
  Box("Wall", {0, 1, 0.7f}, {10, 2, 0.5f});
  Agent* boss = MakeActor<AnimSetEnemyMiniBoss>("MiniBoss", {}, F::MiniBoss01);
  auto* roll = Make<AgentActionAttackRoll>(T::E_ATTACK_ROLL);
  roll->Target.Reset();
  roll->Data = nullptr;
  boss->BlackBoard.ActionAdd(roll);
  auto* st = StateOf<AnimStateAttackRoll>(boss);
  RunUntil([&] { return st->State != AnimStateAttackRoll::E_State::Prepare; });
  Frames(1);
  EXPECT_EQ(st->State, AnimStateAttackRoll::E_State::End);
  auto checks = hooks.zone.Of("player");
  // Exactly one: the regular check and the one at the stop must not both fire in the same frame.
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_FLOAT_EQ(checks[0].distance, 1.5f);
  EXPECT_NEAR(boss->Position().z, 0, 0.05f);
}

// ---- whirl ----

// The whirl slides along walls; only running out of ground fails its move.
class WhirlOnALedge : public AttackStates {
 protected:
  // Replaces the floor of the base fixture. Centred at z = -49 and 100 long, the box runs from -99
  // to 1, and its top lies at y = 0.
  void SetUp() override { Box("Ledge", {0, -0.5f, -49}, {100, 1, 100}, 10); }  // ends at z = 1
};

TEST_F(WhirlOnALedge, AdvancesAndHurtsUntilAMoveFails) {
  Clips({{"attackWhirl", 6.0f}});
  Agent* fighter = MakeActor<AnimSetEnemyDoubleSwordsman>("Double", {}, F::DoubleSwordsman);
  Agent* hero = Hero({0.01f, 0, 8});  // straight ahead, past the edge
  // The fake zone has no player of its own, so the hero is set before the whirl starts.
  hooks.zone.player = hero;
  fighter->BlackBoard.WeaponRange = 2.5f;
  auto* whirl = Make<AgentActionAttackWhirl>(T::E_ATTACK_WHIRL);
  whirl->Data = nullptr;
  float t0 = Now();
  fighter->BlackBoard.ActionAdd(whirl);
  ASSERT_EQ(Current(fighter), 9);
  auto* st = StateOf<AnimStateAttackWhirl>(fighter);
  EXPECT_EQ(fighter->BlackBoard.MotionType, E_MotionType::Walk);

  RunUntil([&] { return fighter->Position().z > 0.0001f; });
  // 6.0 * 0.1 = 0.6 s.
  EXPECT_NEAR(Now() - t0, 0.6f, 2 * kFrame);  // a tenth of the clip before it advances
  RunUntil([&] { return !st->MoveOk; }, 400);
  float stopped = Now();
  // Fails here if the wait ended without a failed move, since the stop time and position taken
  // around it would then mean nothing.
  ASSERT_FALSE(st->MoveOk);
  EXPECT_GT(fighter->Position().z, 0.9f);  // it reached the edge
  auto hits = hooks.zone.Of("player");
  ASSERT_FALSE(hits.empty());
  EXPECT_GE(hits[0].time - t0, 0.75f);
  // The whirl hurts within the weapon range set above, not at a fixed distance like the roll.
  for (const ZoneCall& c : hits) EXPECT_FLOAT_EQ(c.distance, 2.5f);
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_GE(hits[i].time - hits[i - 1].time, 0.75f - 1e-4f);
  Vec3 at = fighter->Position();
  // Position and number of hits at the stop, to be compared once the state has ended.
  size_t count = hits.size();

  RunUntil([&] { return Current(fighter) == 0; });
  EXPECT_NEAR(Now() - t0, 5.4f + kFrame, 1.5f * kFrame);
  // More than the 0.75 s between hits is left after the stop, so a whirl that went on hurting
  // would have added at least one and the count below would show it.
  EXPECT_GT(Now() - stopped, 1.0f);
  EXPECT_EQ(hooks.zone.Of("player").size(), count);  // no damage after the failed move
  EXPECT_NEAR((fighter->Position() - at).Magnitude(), 0, 1e-3f);
  // The effect showed from 1 s in until 1 s before the clip ends.
  ASSERT_EQ(hooks.effects.whirlStarts.size(), 1u);
  EXPECT_NEAR(hooks.effects.whirlStarts[0] - t0, 1.0f, 1.5f * kFrame);
  ASSERT_EQ(hooks.effects.whirlReturns.size(), 1u);
  // 6.0 - 1.0 = 5.0 s. The failed move came more than a second before the end at 5.4, so the
  // effect does not stop with the movement.
  EXPECT_NEAR(hooks.effects.whirlReturns[0] - t0, 5.0f, 1.5f * kFrame);
  EXPECT_EQ(whirl->Status, S::E_SUCCESS);
  EXPECT_FLOAT_EQ(fighter->BlackBoard.Speed, 0);
}

}  // namespace
}  // namespace sk::test
