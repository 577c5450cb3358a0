/*
 * Checks how fighters react to blows: blocking, injury, knockdown and death, each as a state of
 * the actor's animation machine. The fixture supplies clips of known length and builders for the
 * actions; a test adds an action to the victim's blackboard, runs frames and compares state,
 * motion type, position, facing and elapsed time. A further action that arrives meanwhile is
 * either absorbed by the current state, refused with E_FAILED, or makes the machine switch.
 * Expected times follow from the clip lengths, often with one more frame for the machine to return
 * to idle, which is state 0.
 */
#include <gtest/gtest.h>

#include "anim/anim_set_enemy.h"
#include "anim/anim_set_player.h"
#include "anim/anim_states.h"
#include "anim_fixture.h"
#include "attack_fakes.h"
#include "core/agent_action_block.h"
#include "core/agent_action_damage_blocked.h"
#include "core/agent_action_death.h"
#include "core/agent_action_injury.h"
#include "core/agent_action_knockdown.h"

namespace sk::test {
namespace {

using T = AgentAction::E_Type;
using F = E_AnimFSMTypes;
using S = AgentAction::E_State;

class ReactionStates : public AnimTest {
 protected:
  void SetUp() override {
    Floor();
    // The expected times in the tests are worked out from these lengths, so a change here shifts
    // them: blockStart at 0.5 s, for example, ends its phase after 0.9 x 0.5 = 0.45 s.
    Clips({{"blockStart", 0.5f}, {"blockLoop", 1.0f}, {"blockEnd", 0.5f}, {"blockHit", 0.4f}, {"blockFailed", 1.0f},
           {"knockdown", 1.0f}, {"knockdownLoop", 1.0f}, {"knockdownUp", 0.8f}, {"knockdownDeath", 1.5f},
           {"injuryFront01", 0.6f}, {"injuryFront02", 0.6f}, {"injuryFront03", 0.6f}, {"injuryFront04", 0.6f},
           {"injuryFrontSword", 0.5f}, {"death01", 1.0f}, {"death02", 1.0f}, {"deathFront", 1.0f}});
  }
  Agent* Hero(Vec3 at = {}) { return MakeActor<AnimSetPlayer>("Hero", at, F::Player, true); }
  Agent* Swordsman(Vec3 at = {}) { return MakeActor<AnimSetEnemySwordsMan>("Sword", at, F::Swordsman); }
  template <class St>
  static St* StateOf(Agent* a) {
    // Unchecked cast: assert the state's index with Current first, since a wrong type here is
    // undefined behaviour.
    return static_cast<St*>(Fsm(a)->CurrentAnimState);
  }
  static bool Collides(Agent* a) { return a->Node().GetComponent<CharacterController>()->detectCollisions; }

  AgentActionBlock* Block(Agent* attacker, float time) {
    auto* b = Make<AgentActionBlock>(T::E_BLOCK);
    b->Attacker = attacker;
    b->Time = time;
    return b;
  }
  AgentActionDamageBlocked* Blocked(Agent* attacker, bool breaks) {
    auto* d = Make<AgentActionDamageBlocked>(T::E_DAMAGE_BLOCKED);
    d->Attacker = attacker;
    d->BreakBlock = breaks;
    return d;
  }
  // Weapon and damage type are fixed, which keeps the clip choice among the injuryFront clips: 0.6
  // s for the swordsman, 0.5 s for the hero.
  AgentActionInjury* Injury(Agent* attacker, Vec3 impuls = {}) {
    auto* i = Make<AgentActionInjury>(T::E_INJURY);
    i->Attacker = attacker;
    i->Impuls = impuls;
    i->FromWeapon = E_WeaponType::Katana;
    i->DamageType = E_DamageType::Front;
    return i;
  }
  AgentActionKnockdown* Knockdown(Agent* attacker, Vec3 impuls, float time) {
    auto* k = Make<AgentActionKnockdown>(T::E_KNOCKDOWN);
    k->Attacker = attacker;
    k->Impuls = impuls;
    k->Time = time;
    return k;
  }
  // The three ordinary death clips have the same length, so the expected times hold whichever one
  // is picked.
  AgentActionDeath* Death(Agent* attacker, Vec3 impuls = {}) {
    auto* d = Make<AgentActionDeath>(T::E_DEATH);
    d->Attacker = attacker;
    d->Impuls = impuls;
    d->FromWeapon = E_WeaponType::Katana;
    d->DamageType = E_DamageType::Front;
    return d;
  }
  // Collects the blood effects; the slatters list holds the time of each one, which the death test
  // compares with the clip's end.
  AttackHooks hooks;
};

// ---- blocking: hold, caught blows early and late, broken guard ----

struct BlockCase {
  const char* name;
  float blowAt;  // seconds after raising the guard; < 0: no blow
  bool breaks;
  E_MotionType motionAfterBlow;
  float push;  // how far the blow pushes the blocker back
  AnimStateBlocking::E_State afterBlowClip;  // state once the blow's clip has played
  float idleAt;  // seconds after raising until the machine is idle again
};

TEST_F(ReactionStates, BlockPhasesHoldOrBreak) {
  // Guard held 2 s; start 0.5, hit 0.4, failed 1.0, end 0.5 (each phase ends at 0.9 of its clip).
  const BlockCase cases[] = {
      {"held to the end", -1, false, E_MotionType::Block, 0, AnimStateBlocking::E_State::E_END, 2.0f + 0.45f},
      {"caught early: back to the loop", 1.0f, false, E_MotionType::BlockingAttack, 0.75f,
       AnimStateBlocking::E_State::E_BLOCK, 2.0f + 0.45f},
      {"caught with less hold left than the hit clip: lowered", 1.8f, false, E_MotionType::BlockingAttack, 0.75f,
       AnimStateBlocking::E_State::E_END, 1.8f + 0.36f + 0.45f},
      {"broken: staggered 2 back", 1.0f, true, E_MotionType::Injury, 2.0f, AnimStateBlocking::E_State::E_END,
       1.0f + 0.9f},
  };
  // Each case builds its own pair of fighters, since a state left over from the previous case
  // would spoil the timing.
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The attacker stands straight ahead on +z, so the blocker has no need to turn and a push
    // shows up purely as a loss of z.
    Agent* attacker = Hero({0, 0, 3});
    Agent* sword = Swordsman();
    auto* block = Block(attacker, 2.0f);
    float t0 = Now();
    sword->BlackBoard.ActionAdd(block);
    ASSERT_EQ(Current(sword), 9);
    auto* st = StateOf<AnimStateBlocking>(sword);
    EXPECT_EQ(sword->BlackBoard.MotionType, E_MotionType::Block);
    EXPECT_TRUE(sword->IsBlocking());
    RunUntil([&] { return st->State != AnimStateBlocking::E_State::E_START; });
    EXPECT_NEAR(Now() - t0, 0.45f, 1.5f * kFrame);
    EXPECT_EQ(st->State, AnimStateBlocking::E_State::E_BLOCK);

    AgentActionDamageBlocked* blow = nullptr;
    if (c.blowAt >= 0) {
      // The blow is timed from the raising of the guard, not from the start of the loop, to match
      // blowAt.
      RunUntil([&] { return Now() - t0 >= c.blowAt; });
      blow = Blocked(attacker, c.breaks);
      float z = sword->Position().z;
      sword->BlackBoard.ActionAdd(blow);
      EXPECT_EQ(Current(sword), 9);  // absorbed
      EXPECT_EQ(sword->BlackBoard.MotionType, c.motionAfterBlow);
      // Nine tenths of the clip that answers the blow: 0.9 x 1.0 s for a broken guard, 0.9 x 0.4 s
      // for a caught blow.
      float shown = c.breaks ? 0.9f : 0.36f;
      float from = Now();
      // Stops half a frame early so that rounding cannot cost a whole extra frame, and also stops
      // if the machine is idle already, as a broken guard skips the blockEnd clip.
      RunUntil([&] { return Now() - from >= shown - 0.5f * kFrame || Current(sword) == 0; });
      EXPECT_NEAR(z - sword->Position().z, c.push, 0.05f);  // straight away from the attacker
      EXPECT_NEAR(sword->Position().x, 0, 1e-3f);
      Frames(1);
      // After a broken guard the machine may have left the blocking state by now, and then its
      // phase says nothing.
      if (Current(sword) == 9) {
        EXPECT_EQ(st->State, c.afterBlowClip);
      }
      // A caught blow is finished once its clip has played; a broken guard's blow is checked
      // further down, when the machine is idle.
      if (!c.breaks) {
        EXPECT_EQ(blow->Status, S::E_SUCCESS);
      }
    }
    RunUntil([&] { return Current(sword) == 0; });
    // The 2 s hold counts from the raising of the guard. A blow caught at 1.8 s outlasts it, so
    // the guard comes down after the hit clip: 1.8 + 0.36 + 0.45 = 2.61 s.
    EXPECT_NEAR(Now() - t0, c.idleAt + kFrame, 2 * kFrame);
    EXPECT_EQ(block->Status, S::E_SUCCESS);
    if (blow) {
      EXPECT_EQ(blow->Status, S::E_SUCCESS);
    }
    EXPECT_EQ(sword->BlackBoard.MotionType, E_MotionType::None);
    // Both actors go, and a frame passes, before the next case puts new ones on the same spots.
    engine->Destroy(&sword->Node());
    engine->Destroy(&attacker->Node());
    Frames(1);
  }
}

TEST_F(ReactionStates, BlockRefusesASecondBlockAndTurnsToTheAttacker) {
  // The swordsman looks along +z and the attacker stands on +x, so the guard starts 90 degrees off
  // its target.
  Agent* attacker = Hero({3, 0, 0});
  Agent* sword = Swordsman();
  sword->BlackBoard.ActionAdd(Block(attacker, 3));
  auto* again = Block(attacker, 3);
  sword->BlackBoard.ActionAdd(again);
  // The first block stays in charge; the second is failed at once, so whoever sent it is not left
  // waiting.
  EXPECT_EQ(again->Status, S::E_FAILED);
  EXPECT_TRUE(log.Contains("obsolete AgentActionBlock arrived"));
  // While the guard is up it keeps re-aiming at 100 degrees per second.
  Frames(20);
  EXPECT_NEAR(Angle(sword->Forward(), Vec3(1, 0, 0)), 90 - 100 * 20 * kFrame, 6);
  Frames(60);
  EXPECT_NEAR(Angle(sword->Forward(), Vec3(1, 0, 0)), 0, 1);
  // The attacker jumps to the opposite side, 180 degrees from where the guard now points. Together
  // the two bounds below show a gradual turn: more than 30 degrees done, more than 90 still to go.
  attacker->Node().SetPosition({-3, 0, 0});
  Frames(30);
  EXPECT_GT(Angle(sword->Forward(), Vec3(1, 0, 0)), 30);
  EXPECT_GT(Angle(sword->Forward(), Vec3(-1, 0, 0)), 90);
}

// ---- injury ----

TEST_F(ReactionStates, InjuryTurnsEnemiesButNotTheHeroAndFadesThePush) {
  struct Case {
    const char* name;
    bool hero;
    float clip;
    bool turns;
  } cases[] = {
      {"enemy: turns to the attacker, whole clip", false, 0.6f, true},
      {"hero: keeps its facing", true, 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Agent* attacker = MakeActor<AnimSetEnemySwordsMan>("Attacker", {3, 0, 0}, F::Swordsman);
    Agent* victim = c.hero ? Hero() : Swordsman();
    // An impulse of 0.2 gives 2 units per second, a factor of ten. It points across the line to
    // the attacker, so the push and the turn can be checked apart.
    auto* injury = Injury(attacker, {0, 0, -0.2f});  // pushed 2 units per second along -z at first
    float t0 = Now();
    victim->BlackBoard.ActionAdd(injury);
    // The same reaction has different indices: the hero's machine has its teleport state at 6, so
    // injury sits at 7 there.
    ASSERT_EQ(Current(victim), c.hero ? 7 : 6);
    EXPECT_EQ(victim->BlackBoard.MotionType, E_MotionType::None);
    RunUntil([&] { return Current(victim) == 0; });
    // Unlike the block phases, an injury plays its clip to the full length, not to nine tenths.
    EXPECT_NEAR(Now() - t0, c.clip + kFrame, 1.5f * kFrame);
    EXPECT_EQ(injury->Status, S::E_SUCCESS);
    // A victim that does not turn still looks along +z, which is 90 degrees from +x.
    EXPECT_NEAR(Angle(victim->Forward(), Vec3(1, 0, 0)), c.turns ? 0 : 90, 1);
    // A linear fade from 2 u/s to 0 over half the clip: 2 x (clip / 2) / 2.
    EXPECT_NEAR(victim->Position().z, -c.clip / 2, 0.04f);
    engine->Destroy(&victim->Node());
    engine->Destroy(&attacker->Node());
    Frames(1);
  }
}

TEST_F(ReactionStates, SecondInjuryRestartsAndFacesTheNewAttacker) {
  Agent* first = MakeActor<AnimSetEnemySwordsMan>("A", {3, 0, 0}, F::Swordsman);
  Agent* second = MakeActor<AnimSetEnemySwordsMan>("B", {-3, 0, 0}, F::Swordsman);
  Agent* victim = Swordsman();
  auto* i1 = Injury(first);
  victim->BlackBoard.ActionAdd(i1);
  Frames(20);
  auto* i2 = Injury(second);
  float t1 = Now();
  victim->BlackBoard.ActionAdd(i2);
  // The injury that is replaced ends as a success, not a failure, even though its clip was cut
  // short.
  EXPECT_EQ(i1->Status, S::E_SUCCESS);
  // A first injury leaves the motion type at None, as the test above checks, so the value Injury
  // here shows that the running state took the second blow itself.
  EXPECT_EQ(victim->BlackBoard.MotionType, E_MotionType::Injury);  // re-initialised in place
  EXPECT_EQ(StateOf<AnimStateInjury>(victim)->Action, i2);
  RunUntil([&] { return Current(victim) == 0; });
  // Measured from the second blow: the clip starts again in full and the 20 frames already played
  // do not count.
  EXPECT_NEAR(Now() - t1, 0.6f + kFrame, 1.5f * kFrame);
  EXPECT_NEAR(Angle(victim->Forward(), Vec3(-1, 0, 0)), 0, 1);
}

TEST_F(ReactionStates, OrochiStaggersThreeTimesAndRefusesTheFourth) {
  // Three different lengths, so the final timing shows which phase's clip was played out.
  Clips({{"injury1", 0.5f}, {"injury2", 0.6f}, {"injury3", 0.7f}});
  Agent* boss = MakeActor<AnimSetEnemyBossOrochi>("Orochi", {}, F::BossOrochi);
  AgentActionInjury* blows[4];
  // There is no attacker in any of these blows, so the state has to cope with a null one.
  for (auto& b : blows) b = Injury(nullptr);
  boss->BlackBoard.ActionAdd(blows[0]);
  ASSERT_EQ(Current(boss), 6);
  EXPECT_EQ(boss->BlackBoard.MotionType, E_MotionType::Injury);
  auto* st = StateOf<AnimStateInjuryPhased>(boss);
  EXPECT_TRUE(Player(boss)->IsPlaying("injury1"));
  // Short gaps matter: each blow must land before the current clip ends, or the boss would be idle
  // and start again at the first phase.
  Frames(6);
  boss->BlackBoard.ActionAdd(blows[1]);
  EXPECT_EQ(st->CurrentPhase, 1);
  EXPECT_TRUE(Player(boss)->IsPlaying("injury2"));
  Frames(6);
  boss->BlackBoard.ActionAdd(blows[2]);
  EXPECT_EQ(st->CurrentPhase, 2);
  float phase2 = Now();
  // In the last phase the motion type falls back to None, while the first phase has Injury.
  EXPECT_EQ(boss->BlackBoard.MotionType, E_MotionType::None);
  Frames(6);
  boss->BlackBoard.ActionAdd(blows[3]);
  // The refused blow must leave the running phase alone, which the phase check and the end time
  // below confirm.
  EXPECT_EQ(blows[3]->Status, S::E_FAILED);
  EXPECT_EQ(st->CurrentPhase, 2);
  EXPECT_EQ(blows[0]->Status, S::E_SUCCESS);
  EXPECT_EQ(blows[1]->Status, S::E_SUCCESS);
  RunUntil([&] { return Current(boss) == 0; });
  // Counted from the third blow over the 0.7 s of injury3; the fourth blow, six frames later, does
  // not prolong it.
  EXPECT_NEAR(Now() - phase2, 0.7f + kFrame, 1.5f * kFrame);
  EXPECT_EQ(blows[2]->Status, S::E_SUCCESS);
}

// ---- knockdown: stand up or die on the ground ----

TEST_F(ReactionStates, KnockdownStandsUpOrDiesOnTheGround) {
  struct Case {
    const char* name;
    bool deathWhileLying;
  } cases[] = {{"stands up after lying", false}, {"finished while lying", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Agent* hero = Hero({3, 0, 0});
    Agent* sword = Swordsman();
    // The blow drives the victim one unit along -x, away from the hero, and 2.0 is the time it
    // lies on the ground.
    auto* knock = Knockdown(hero, {-1, 0, 0}, 2.0f);
    float t0 = Now();
    sword->BlackBoard.ActionAdd(knock);
    ASSERT_EQ(Current(sword), 7);
    auto* st = StateOf<AnimStateKnockdown>(sword);
    EXPECT_EQ(sword->BlackBoard.MotionType, E_MotionType::Knockdown);
    EXPECT_TRUE(sword->IsKnockedDown());

    RunUntil([&] { return st->State == AnimStateKnockdown::E_State::Loop; });
    // The fall ends at nine tenths of the 1 s knockdown clip.
    EXPECT_NEAR(Now() - t0, 0.9f, 1.5f * kFrame);
    EXPECT_NEAR(sword->Position().x, -1, 0.05f);  // driven by the blow over 0.4 of the clip
    EXPECT_NEAR(Angle(sword->Forward(), Vec3(1, 0, 0)), 0, 1);  // fell facing the attacker
    // A body on the ground does not collide; the collision has to come back when it stands up, but
    // not when it dies there.
    EXPECT_FALSE(Collides(sword));
    auto* again = Knockdown(hero, {}, 1);
    sword->BlackBoard.ActionAdd(again);
    // A body already down refuses another knockdown, and the 1 s asked for here does not shorten
    // the 2 s it has left to lie.
    EXPECT_EQ(again->Status, S::E_FAILED);

    if (!c.deathWhileLying) {
      RunUntil([&] { return st->State == AnimStateKnockdown::E_State::End; });
      // The lying time counts from the end of the fall, unlike a block's hold, which counts from
      // its start: 0.9 + 2.0 = 2.9 s.
      EXPECT_NEAR(Now() - t0, 0.9f + 2.0f, 1.5f * kFrame);
      EXPECT_TRUE(Collides(sword));
      EXPECT_EQ(sword->BlackBoard.MotionType, E_MotionType::Knockdown);  // also while standing up
      RunUntil([&] { return Current(sword) == 0; });
      // Standing up takes 0.9 x 0.8 = 0.72 s, so the whole knockdown lasts 3.62 s and one more
      // frame for the switch to idle.
      EXPECT_NEAR(Now() - t0, 0.9f + 2.0f + 0.72f + kFrame, 2.5f * kFrame);
      EXPECT_EQ(knock->Status, S::E_SUCCESS);
      EXPECT_EQ(sword->BlackBoard.MotionType, E_MotionType::None);
    } else {
      Frames(10);
      auto* death = Death(hero);
      sword->BlackBoard.ActionAdd(death);
      EXPECT_EQ(Current(sword), 7);  // dies where it lies
      // The death action succeeds as soon as it is absorbed, although the state itself never ends.
      EXPECT_EQ(death->Status, S::E_SUCCESS);
      EXPECT_EQ(st->State, AnimStateKnockdown::E_State::Death);
      EXPECT_EQ(sword->BlackBoard.MotionType, E_MotionType::Death);
      EXPECT_TRUE(Player(sword)->IsPlaying("knockdownDeath"));
      // Taken after the death blow, to show that the corpse does not slide during the long wait.
      Vec3 at = sword->Position();
      Frames(400);  // long past every time: it never stands up
      EXPECT_EQ(Current(sword), 7);
      EXPECT_FALSE(Collides(sword));
      EXPECT_FALSE(Player(sword)->IsPlaying("knockdownUp"));
      EXPECT_NEAR((sword->Position() - at).Magnitude(), 0, 1e-3f);
    }
    engine->Destroy(&sword->Node());
    engine->Destroy(&hero->Node());
    Frames(1);
  }
}

TEST_F(ReactionStates, KnockdownLeftWhileLyingGivesTheCapsuleBack) {
  Agent* sword = Swordsman();
  sword->BlackBoard.ActionAdd(Knockdown(nullptr, {}, 3.0f));
  // The injury has to arrive after collisions were switched off, or the check at the end would
  // prove nothing.
  RunUntil([&] { return !Collides(sword); });
  sword->BlackBoard.ActionAdd(Injury(nullptr));  // not absorbed: the machine switches
  EXPECT_EQ(Current(sword), 6);
  // Leaving early skips the standing up phase that normally restores collisions, so the exit from
  // the state must do it; otherwise the fighter would stay without them.
  EXPECT_TRUE(Collides(sword));
}

// ---- death ----

TEST_F(ReactionStates, DeathWithAndWithoutAttacker) {
  struct Case {
    const char* name;
    bool attacker;
    Vec3 impuls;
    Vec3 travel;      // where the body ends, from where it died
    Vec3 facing;
  } cases[] = {
      // The attacker at +x faces -x: the body is driven 1 unit along -x and turns to face +x.
      {"driven along the blow, facing its author", true, {0, 0, 3}, {-1, 0, 0}, {1, 0, 0}},
      {"no attacker: slides by the impulse, keeps its facing", false, {0, 0, -1.5f}, {0, 0, -1.5f}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder belongs to the fixture and outlives a case, so old entries would break the
    // count of exactly one below.
    hooks.blood.slatters.clear();
    Agent* killer = Hero({3, 0, 0});
    // The killer's heading sets the direction of travel: in the first case the impulse points
    // along +z, yet the body moves along -x.
    killer->Node().SetRotation(LookRotation({-1, 0, 0}));
    Agent* sword = Swordsman();
    auto* death = Death(c.attacker ? killer : nullptr, c.impuls);
    float t0 = Now();
    sword->BlackBoard.ActionAdd(death);
    ASSERT_EQ(Current(sword), 8);
    EXPECT_EQ(sword->BlackBoard.MotionType, E_MotionType::None);
    RunUntil([&] { return StateOf<AnimStateDeath>(sword)->PositionOK; });
    // The slide is over at 0.6 s, well before the 1 s clip ends, so position and blood are checked
    // at different moments.
    EXPECT_NEAR(Now() - t0, 0.6f, 1.5f * kFrame);
    // The victim died at the origin, so its position is also the distance it travelled.
    EXPECT_NEAR((sword->Position() - c.travel).Magnitude(), 0, 0.05f);
    EXPECT_FALSE(Collides(sword));
    Frames(120);
    EXPECT_NEAR(Angle(sword->Forward(), c.facing), 0, 1);
    ASSERT_EQ(hooks.blood.slatters.size(), 1u);  // blood once the death clip has played
    EXPECT_NEAR(hooks.blood.slatters[0] - t0, 1.0f, 1.5f * kFrame);
    EXPECT_EQ(Current(sword), 8);  // never finishes
    auto* again = Death(killer);
    sword->BlackBoard.ActionAdd(again);
    // A dead fighter stays in its death state and refuses a second death, rather than starting the
    // clip and the blood again.
    EXPECT_EQ(again->Status, S::E_FAILED);
    engine->Destroy(&sword->Node());
    engine->Destroy(&killer->Node());
    Frames(1);
  }
}

}  // namespace
}  // namespace sk::test
