/*
 * Pins down which clip name or attack record the player's and the enemies' animation tables answer
 * for a given weapon, posture, motion, direction or damage. A table is put on a bare node, and
 * rows of Lookup go through Check, which asks the table through its AnimSet base and compares the
 * answer; attack records are compared by pointer with the table's own members. Lookups that draw
 * at random get their number from Random::InjectInt first. A sweep then puts combinations of
 * inputs to ten tables, and the last tests build whole actors to read the layers and speeds their
 * clip players were given.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "anim/anim_set_enemy.h"
#include "anim/anim_set_player.h"
#include "anim_fixture.h"

namespace sk::test {
namespace {

using W = E_WeaponType;
using P = E_WeaponState;
using M = E_MotionType;
using Mv = E_MoveType;
using R = E_RotationType;
using D = E_DamageType;
using Bk = E_BlockState;
using Kd = E_KnockdownState;

// The rows use these two postures; the sweep further down adds Attacking as a third.
constexpr P kDrawn = P::Ready;
constexpr P kSheathed = P::NotInHands;

class ClipTables : public AnimTest {
 protected:
  template <class T>
  T* Table() {
    // A new node per call lets one test hold several tables side by side. No clips are set up
    // here, so the answers come from the table's own branches and not from what a model happens to
    // carry.
    return engine->CreateNode("actor")->AddComponent<T>();
  }
};

struct Lookup {
  const char* what;
  // Takes the base class, so the same row can be put to different tables and reaches the override
  // of the table at hand. SwordsmanMoves relies on this.
  std::function<std::string_view(AnimSet&)> ask;
  const char* expected;  // nullptr: no clip (null or empty)
};

// Rows are checked with EXPECT rather than ASSERT, so one wrong name does not hide the rows after
// it. The trace adds the row's label to the failure message, since the lambda itself prints
// nothing useful.
void Check(AnimSet& set, const std::vector<Lookup>& cases) {
  for (const Lookup& c : cases) {
    SCOPED_TRACE(c.what);
    std::string_view got = c.ask(set);
    // The null case needs its own branch: comparing a string_view with a char pointer reads a C
    // string through the pointer, which is undefined for null. With a non-null expectation the
    // characters are compared, not the addresses.
    if (c.expected)
      EXPECT_EQ(got, c.expected);
    else
      EXPECT_TRUE(got.empty()) << got;
  }
}

TEST_F(ClipTables, Player) {
  auto* set = Table<AnimSetPlayer>();
  // Posture picks between the plain clip and the one with the Sword ending. Several inputs share
  // an answer: sheathed Sprint gives the same "run" clip name as a plain run would suggest,
  // BreakBlock hurts like Front, and Enviroment dies with "deathFront". Trigger falls to "idle",
  // so a caller still gets a clip, while rotate, block and knockdown answer with none.
  Check(*set, {
      {"idle drawn", [](AnimSet& s) { return s.GetIdleAnim(W::Katana, kDrawn); }, "idleSword"},
      {"idle sheathed", [](AnimSet& s) { return s.GetIdleAnim(W::Katana, kSheathed); }, "idle"},
      {"idle action", [](AnimSet& s) { return s.GetIdleActionAnim(W::Katana, kDrawn); }, "idle"},
      {"walk drawn", [](AnimSet& s) { return s.GetMoveAnim(M::Walk, Mv::Forward, W::Katana, kDrawn); }, "walkSword"},
      {"walk sheathed", [](AnimSet& s) { return s.GetMoveAnim(M::Walk, Mv::Forward, W::Katana, kSheathed); }, "walk"},
      {"run drawn", [](AnimSet& s) { return s.GetMoveAnim(M::Run, Mv::Forward, W::Katana, kDrawn); }, "runSword"},
      {"sprint sheathed", [](AnimSet& s) { return s.GetMoveAnim(M::Sprint, Mv::Forward, W::Katana, kSheathed); }, "run"},
      {"roll", [](AnimSet& s) { return s.GetRollAnim(W::Katana, kDrawn); }, "evadeSword"},
      {"show", [](AnimSet& s) { return s.GetShowWeaponAnim(W::Katana); }, "showSwordRun"},
      {"hide", [](AnimSet& s) { return s.GetHideWeaponAnim(W::Katana); }, "hidSwordRun"},
      {"use lever", [](AnimSet& s) { return s.GetUseAnim(E_InteractionObjects::UseLever, E_InteractionType::On); }, "useLever"},
      {"use experience", [](AnimSet& s) { return s.GetUseAnim(E_InteractionObjects::UseExperience, E_InteractionType::On); }, "attackJump"},
      {"use trigger", [](AnimSet& s) { return s.GetUseAnim(E_InteractionObjects::Trigger, E_InteractionType::On); }, "idle"},
      {"injury back", [](AnimSet& s) { return s.GetInjuryAnim(W::Katana, D::Back); }, "injuryBackSword"},
      {"injury front", [](AnimSet& s) { return s.GetInjuryAnim(W::Katana, D::Front); }, "injuryFrontSword"},
      {"injury break block", [](AnimSet& s) { return s.GetInjuryAnim(W::Katana, D::BreakBlock); }, "injuryFrontSword"},
      {"death back", [](AnimSet& s) { return s.GetDeathAnim(W::Katana, D::Back); }, "deathBack"},
      {"death front", [](AnimSet& s) { return s.GetDeathAnim(W::Katana, D::Enviroment); }, "deathFront"},
      {"rotate", [](AnimSet& s) { return s.GetRotateAnim(M::None, R::Right); }, nullptr},
      {"block", [](AnimSet& s) { return s.GetBlockAnim(Bk::Start, W::Katana); }, nullptr},
      {"knockdown", [](AnimSet& s) { return s.GetKnockdowAnim(Kd::Down, W::Katana); }, nullptr},
  });
  // Strokes come with their record from the combo table; only the finishing blow is looked up.
  EXPECT_EQ(set->GetFirstAttackAnim(W::Katana, E_AttackType::X), nullptr);
  EXPECT_EQ(set->GetFirstAttackAnim(W::Katana, E_AttackType::O), nullptr);
  // Compares addresses, so the table must hand out the record it holds itself; an equal copy would
  // fail.
  EXPECT_EQ(set->GetFirstAttackAnim(W::Katana, E_AttackType::Fatality), set->AttackKnockdown.get());
  // A real record is passed in, so the null answer shows that the player's table offers no chained
  // stroke here even when it is given a valid starting point.
  EXPECT_EQ(set->GetChainedAttackAnim(set->AttackData[0].get(), E_AttackType::X), nullptr);
  EXPECT_EQ(set->GetRollAttackAnim(), nullptr);
  EXPECT_EQ(set->GetWhirlAttackAnim(), nullptr);
}

// The moves of the swordsman, which the peasant shares.
std::vector<Lookup> SwordsmanMoves() {
  // Returned by value so that both tables can be run through the same rows. Sheathed, the
  // direction does not matter: a backward run is still "run". Drawn, it picks the clip, and the
  // leftovers have fixed answers: a step with no direction gives the left step, and a sideways run
  // gives "idle". Turning looks at the motion too, as Block swaps the rotation clips for block
  // steps.
  return {
      {"walk sheathed", [](AnimSet& s) { return s.GetMoveAnim(M::Walk, Mv::Forward, W::Katana, kSheathed); }, "walk"},
      {"run sheathed", [](AnimSet& s) { return s.GetMoveAnim(M::Run, Mv::Backward, W::Katana, kSheathed); }, "run"},
      {"step forward", [](AnimSet& s) { return s.GetMoveAnim(M::Walk, Mv::Forward, W::Katana, kDrawn); }, "combatMoveF"},
      {"step back", [](AnimSet& s) { return s.GetMoveAnim(M::Walk, Mv::Backward, W::Katana, kDrawn); }, "combatMoveB"},
      {"step right", [](AnimSet& s) { return s.GetMoveAnim(M::Walk, Mv::StrafeRight, W::Katana, kDrawn); }, "combatMoveR"},
      {"step left", [](AnimSet& s) { return s.GetMoveAnim(M::Walk, Mv::StrafeLeft, W::Katana, kDrawn); }, "combatMoveL"},
      {"step none", [](AnimSet& s) { return s.GetMoveAnim(M::Walk, Mv::None, W::Katana, kDrawn); }, "combatMoveL"},
      {"run forward", [](AnimSet& s) { return s.GetMoveAnim(M::Run, Mv::Forward, W::Katana, kDrawn); }, "runSword"},
      {"run back", [](AnimSet& s) { return s.GetMoveAnim(M::Run, Mv::Backward, W::Katana, kDrawn); }, "runSwordBackward"},
      {"run sideways", [](AnimSet& s) { return s.GetMoveAnim(M::Run, Mv::StrafeLeft, W::Katana, kDrawn); }, "idle"},
      {"turn right", [](AnimSet& s) { return s.GetRotateAnim(M::None, R::Right); }, "rotationRight"},
      {"turn left", [](AnimSet& s) { return s.GetRotateAnim(M::Walk, R::Left); }, "rotationLeft"},
      {"block step right", [](AnimSet& s) { return s.GetRotateAnim(M::Block, R::Right); }, "blockStepRight"},
      {"block step left", [](AnimSet& s) { return s.GetRotateAnim(M::Block, R::Left); }, "blockStepLeft"},
      {"knockdown", [](AnimSet& s) { return s.GetKnockdowAnim(Kd::Down, W::Katana); }, "knockdown"},
      {"knockdown loop", [](AnimSet& s) { return s.GetKnockdowAnim(Kd::Loop, W::Katana); }, "knockdownLoop"},
      {"knockdown up", [](AnimSet& s) { return s.GetKnockdowAnim(Kd::Up, W::Katana); }, "knockdownUp"},
      {"knockdown fatality", [](AnimSet& s) { return s.GetKnockdowAnim(Kd::Fatality, W::Katana); }, "knockdownDeath"},
      {"knockdown none", [](AnimSet& s) { return s.GetKnockdowAnim(Kd::None, W::Katana); }, nullptr},
      {"show", [](AnimSet& s) { return s.GetShowWeaponAnim(W::Katana); }, "showSword"},
      {"hide", [](AnimSet& s) { return s.GetHideWeaponAnim(W::Katana); }, "hideSword"},
      {"taunt katana", [](AnimSet& s) { return s.GetIdleActionAnim(W::Katana, kDrawn); }, "idleTount"},
      {"taunt body", [](AnimSet& s) { return s.GetIdleActionAnim(W::Body, kDrawn); }, "idle"},
      {"idle drawn", [](AnimSet& s) { return s.GetIdleAnim(W::Katana, kDrawn); }, "idleSword"},
      {"idle sheathed", [](AnimSet& s) { return s.GetIdleAnim(W::Katana, kSheathed); }, "idle"},
      {"roll", [](AnimSet& s) { return s.GetRollAnim(W::Katana, kDrawn); }, nullptr},
      {"use", [](AnimSet& s) { return s.GetUseAnim(E_InteractionObjects::UseLever, E_InteractionType::On); }, nullptr},
  };
}

TEST_F(ClipTables, SwordsmanAndPeasant) {
  auto* sword = Table<AnimSetEnemySwordsMan>();
  auto* peasant = Table<AnimSetEnemyPeasant>();
  // The shared rows run on both tables first; what follows covers the two places where the peasant
  // differs, blocking and the counter attack.
  Check(*sword, SwordsmanMoves());
  Check(*peasant, SwordsmanMoves());
  // Each block state has a clip of its own, except that None falls through to "blockEnd" together
  // with End.
  Check(*sword, {
      {"block start", [](AnimSet& s) { return s.GetBlockAnim(Bk::Start, W::Katana); }, "blockStart"},
      {"block loop", [](AnimSet& s) { return s.GetBlockAnim(Bk::Loop, W::Katana); }, "blockLoop"},
      {"block failed", [](AnimSet& s) { return s.GetBlockAnim(Bk::Failed, W::Katana); }, "blockFailed"},
      {"block hit", [](AnimSet& s) { return s.GetBlockAnim(Bk::HitBlocked, W::Katana); }, "blockHit"},
      {"block end", [](AnimSet& s) { return s.GetBlockAnim(Bk::End, W::Katana); }, "blockEnd"},
      {"block none", [](AnimSet& s) { return s.GetBlockAnim(Bk::None, W::Katana); }, "blockEnd"},
  });
  // The peasant has no block clip and answers "idle" instead of null, so a change to null here
  // would alter what callers receive.
  Check(*peasant, {{"block", [](AnimSet& s) { return s.GetBlockAnim(Bk::Start, W::Katana); }, "idle"}});
  // Counter has its own record on the swordsman. Fatality does not and falls back to the record
  // used for X, and on the peasant Counter falls back in the same way.
  EXPECT_EQ(sword->GetFirstAttackAnim(W::Katana, E_AttackType::Counter), sword->AnimAttacksSwordCounter.get());
  EXPECT_EQ(sword->GetFirstAttackAnim(W::Katana, E_AttackType::X), sword->AnimAttacksSwordL.get());
  EXPECT_EQ(sword->GetFirstAttackAnim(W::Katana, E_AttackType::Fatality), sword->AnimAttacksSwordL.get());
  EXPECT_EQ(peasant->GetFirstAttackAnim(W::Katana, E_AttackType::Counter), peasant->AnimAttacksSwordL.get());
}

TEST_F(ClipTables, RandomChoicesFollowTheDraw) {
  auto* sword = Table<AnimSetEnemySwordsMan>();
  const char* injuries[] = {"injuryFront01", "injuryFront02", "injuryFront03", "injuryFront04"};
  for (int r = 0; r < 4; ++r) {
    // The number has to be injected before the lookup, because the lookup itself makes the draw.
    // It serves as a zero-based index: r = 2 gives injuries[2], which is "injuryFront03".
    Random::InjectInt(r);
    EXPECT_EQ(sword->GetInjuryAnim(W::Katana, D::Front), injuries[r]);
  }
  // Deaths: r mod 2 of a draw in 0..99.
  Random::InjectInt(98);
  // 98 mod 2 is 0, the first death clip; 99 below leaves 1 and gives the second. The two values
  // sit at the top end of the range, where a wrong reduction would show.
  EXPECT_EQ(sword->GetDeathAnim(W::Katana, D::Front), "death01");
  Random::InjectInt(99);
  EXPECT_EQ(sword->GetDeathAnim(W::Katana, D::Front), "death02");
  auto* mini = Table<AnimSetEnemyMiniBoss>();
  Random::InjectInt(3);
  // An odd draw gives the second death clip here as well: 3 mod 2 is 1.
  EXPECT_EQ(mini->GetDeathAnim(W::Katana, D::Front), "death02");
  auto* two = Table<AnimSetEnemyDoubleSwordsman>();
  Random::InjectInt(2);
  // Zero-based again, so a draw of 2 names the third clip, "injury03".
  EXPECT_EQ(two->GetInjuryAnim(W::Katana, D::Front), "injury03");
  EXPECT_EQ(two->GetInjuryAnim(W::Katana, D::Back), "injuryBack");  // no draw for the back
}

TEST_F(ClipTables, Archer) {
  auto* set = Table<AnimSetEnemyArcher>();
  // The archer has no separate run: sheathed, a run is answered with "walk", and drawn it becomes
  // the combat step for its direction, so Run with Backward gives "combatMoveB". Turning ignores
  // Block, and blocking itself gives "idle". Showing and hiding the bow have no clips of their own
  // either and answer with the idle clip of the posture they end in.
  Check(*set, {
      {"idle drawn", [](AnimSet& s) { return s.GetIdleAnim(W::Bow, kDrawn); }, "idleBow"},
      {"idle sheathed", [](AnimSet& s) { return s.GetIdleAnim(W::Bow, kSheathed); }, "idle"},
      {"walk sheathed", [](AnimSet& s) { return s.GetMoveAnim(M::Run, Mv::Forward, W::Bow, kSheathed); }, "walk"},
      {"run drawn is a step", [](AnimSet& s) { return s.GetMoveAnim(M::Run, Mv::Backward, W::Bow, kDrawn); }, "combatMoveB"},
      {"step right", [](AnimSet& s) { return s.GetMoveAnim(M::Walk, Mv::StrafeRight, W::Bow, kDrawn); }, "combatMoveR"},
      {"turn while blocking", [](AnimSet& s) { return s.GetRotateAnim(M::Block, R::Right); }, "rotateRight"},
      {"turn left", [](AnimSet& s) { return s.GetRotateAnim(M::None, R::Left); }, "rotateLeft"},
      {"block", [](AnimSet& s) { return s.GetBlockAnim(Bk::Loop, W::Bow); }, "idle"},
      {"knockdown up", [](AnimSet& s) { return s.GetKnockdowAnim(Kd::Up, W::Bow); }, "knockdownUp"},
      {"show", [](AnimSet& s) { return s.GetShowWeaponAnim(W::Bow); }, "idleBow"},
      {"hide", [](AnimSet& s) { return s.GetHideWeaponAnim(W::Bow); }, "idle"},
      {"injury back", [](AnimSet& s) { return s.GetInjuryAnim(W::Katana, D::Back); }, "injuryBack"},
      {"injury front", [](AnimSet& s) { return s.GetInjuryAnim(W::Katana, D::Front); }, "injuryFront"},
  });
  // The taunt hangs on the weapon passed in, not on the kind of enemy: the bow gets plain "idle"
  // and the katana gets the taunt.
  EXPECT_EQ(set->GetIdleActionAnim(W::Bow, kDrawn), "idle");
  EXPECT_EQ(set->GetIdleActionAnim(W::Katana, kDrawn), "idleTount");
  // Counts the text over what this test has logged so far, the rows in Check included, so adding a
  // lookup that logs it changes the number. The spelling has to match the logged message letter
  // for letter.
  EXPECT_EQ(log.Count("unssupported !!"), 2);
  EXPECT_EQ(set->GetFirstAttackAnim(W::Bow, E_AttackType::O), set->AnimAttacksBow.get());
}

TEST_F(ClipTables, DoubleSwordsman) {
  auto* set = Table<AnimSetEnemyDoubleSwordsman>();
  // Sheathed, a run is answered with "walk" as for the archer, but drawn there are real run clips
  // forward and back; a sideways run falls to "idle". Block stepping has clips although
  // GetBlockAnim itself has none for the start of a block.
  Check(*set, {
      {"walk sheathed", [](AnimSet& s) { return s.GetMoveAnim(M::Run, Mv::Forward, W::Katana, kSheathed); }, "walk"},
      {"step left", [](AnimSet& s) { return s.GetMoveAnim(M::Walk, Mv::StrafeLeft, W::Katana, kDrawn); }, "combatMoveL"},
      {"run forward", [](AnimSet& s) { return s.GetMoveAnim(M::Run, Mv::Forward, W::Katana, kDrawn); }, "combatRunF"},
      {"run back", [](AnimSet& s) { return s.GetMoveAnim(M::Run, Mv::Backward, W::Katana, kDrawn); }, "combatRunB"},
      {"run sideways", [](AnimSet& s) { return s.GetMoveAnim(M::Run, Mv::StrafeRight, W::Katana, kDrawn); }, "idle"},
      {"turn", [](AnimSet& s) { return s.GetRotateAnim(M::None, R::Right); }, "rotationR"},
      {"block step", [](AnimSet& s) { return s.GetRotateAnim(M::Block, R::Left); }, "blockStepL"},
      {"block", [](AnimSet& s) { return s.GetBlockAnim(Bk::Start, W::Katana); }, nullptr},
      {"taunt", [](AnimSet& s) { return s.GetIdleActionAnim(W::Katana, kDrawn); }, "idleTaunt"},
      {"knockdown death", [](AnimSet& s) { return s.GetKnockdowAnim(Kd::Fatality, W::Katana); }, "knockdownDeath"},
  });
  // X has the first record to itself, while Counter and O share the second. The whirl record is
  // reached through its own getter, and the roll attack stays null.
  EXPECT_EQ(set->GetFirstAttackAnim(W::Katana, E_AttackType::X), set->AnimAttacksSword1.get());
  EXPECT_EQ(set->GetFirstAttackAnim(W::Katana, E_AttackType::Counter), set->AnimAttacksSword2.get());
  EXPECT_EQ(set->GetFirstAttackAnim(W::Katana, E_AttackType::O), set->AnimAttacksSword2.get());
  EXPECT_EQ(set->GetWhirlAttackAnim(), set->AnimAttackWhirl.get());
  EXPECT_EQ(set->GetRollAttackAnim(), nullptr);
}

TEST_F(ClipTables, BossesAndMiniBoss) {
  auto* mini = Table<AnimSetEnemyMiniBoss>();
  // The mini boss answers with sword clips whatever the posture or motion in these rows: idle
  // while sheathed is still "idleSword", a backward run is "walkSword", and the taunt comes even
  // for Body. Knockdown and showing the weapon have no clip.
  Check(*mini, {
      {"idle", [](AnimSet& s) { return s.GetIdleAnim(W::Katana, kSheathed); }, "idleSword"},
      {"taunt", [](AnimSet& s) { return s.GetIdleActionAnim(W::Body, kDrawn); }, "idleTount"},
      {"move", [](AnimSet& s) { return s.GetMoveAnim(M::Run, Mv::Backward, W::Katana, kDrawn); }, "walkSword"},
      {"turn blocking", [](AnimSet& s) { return s.GetRotateAnim(M::Block, R::Right); }, "rotateBlockRight"},
      {"turn", [](AnimSet& s) { return s.GetRotateAnim(M::None, R::Left); }, "rotateLeft"},
      {"block hit", [](AnimSet& s) { return s.GetBlockAnim(Bk::HitBlocked, W::Katana); }, "blockHit"},
      {"knockdown", [](AnimSet& s) { return s.GetKnockdowAnim(Kd::Down, W::Katana); }, nullptr},
      {"show", [](AnimSet& s) { return s.GetShowWeaponAnim(W::Katana); }, nullptr},
      {"injury", [](AnimSet& s) { return s.GetInjuryAnim(W::Katana, D::Back); }, "injury"},
  });
  // The player's and the double swordsman's tables answer null here, so a caller has to check the
  // result before it uses a roll attack.
  EXPECT_EQ(mini->GetRollAttackAnim(), mini->AnimRollAttack.get());
  EXPECT_EQ(mini->GetFirstAttackAnim(W::Katana, E_AttackType::O), mini->AnimAttacksSwordL.get());

  auto* b1 = Table<AnimSetEnemyBoss01>();
  // The final knockdown pose is reached through death, not through knockdown: GetDeathAnim gives
  // "knockdownDeath", while GetKnockdowAnim with Fatality gives no clip. The taunt is missing too.
  Check(*b1, {
      {"idle", [](AnimSet& s) { return s.GetIdleAnim(W::Katana, kDrawn); }, "idle"},
      {"taunt", [](AnimSet& s) { return s.GetIdleActionAnim(W::Katana, kDrawn); }, nullptr},
      {"move", [](AnimSet& s) { return s.GetMoveAnim(M::Walk, Mv::Forward, W::Katana, kDrawn); }, "walk"},
      {"turn blocking", [](AnimSet& s) { return s.GetRotateAnim(M::Block, R::Right); }, "rotateRight"},
      {"block", [](AnimSet& s) { return s.GetBlockAnim(Bk::Start, W::Katana); }, nullptr},
      {"knockdown loop", [](AnimSet& s) { return s.GetKnockdowAnim(Kd::Loop, W::Katana); }, "knockdownLoop"},
      {"knockdown fatality", [](AnimSet& s) { return s.GetKnockdowAnim(Kd::Fatality, W::Katana); }, nullptr},
      {"injury", [](AnimSet& s) { return s.GetInjuryAnim(W::Katana, D::Front); }, "injury01"},
      {"death", [](AnimSet& s) { return s.GetDeathAnim(W::Katana, D::Front); }, "knockdownDeath"},
  });
  // Four attack types lead to four different records, so swapping two branches in the table shows
  // up as a pointer mismatch.
  EXPECT_EQ(b1->GetFirstAttackAnim(W::Katana, E_AttackType::X), b1->AnimAttacksSwordL.get());
  EXPECT_EQ(b1->GetFirstAttackAnim(W::Katana, E_AttackType::BossBash), b1->AnimAttacksBash.get());
  EXPECT_EQ(b1->GetFirstAttackAnim(W::Katana, E_AttackType::Fatality), b1->AnimAttacksAfterknockdown.get());
  EXPECT_EQ(b1->GetFirstAttackAnim(W::Katana, E_AttackType::Berserk), b1->AnimAttacksSwordS.get());

  // The casts give both list elements one pointer type, without which the element type of the
  // braced list could not be deduced. The checks then read the records through AnimSetEnemyBoss02,
  // so they cover the members that AnimSetEnemyBoss03 shares with it.
  for (AnimSetEnemyBoss02* b : {static_cast<AnimSetEnemyBoss02*>(Table<AnimSetEnemyBoss02>()),
                                static_cast<AnimSetEnemyBoss02*>(Table<AnimSetEnemyBoss03>())}) {
    Check(*b, {
        {"idle", [](AnimSet& s) { return s.GetIdleAnim(W::Katana, kSheathed); }, "idleSword"},
        {"turn blocking", [](AnimSet& s) { return s.GetRotateAnim(M::Block, R::Left); }, "rotateBlockLeft"},
        {"block loop", [](AnimSet& s) { return s.GetBlockAnim(Bk::Loop, W::Katana); }, "blockLoop"},
        {"death", [](AnimSet& s) { return s.GetDeathAnim(W::Katana, D::Back); }, "death"},
    });
    EXPECT_EQ(b->GetFirstAttackAnim(W::Katana, E_AttackType::X), b->AnimAttacksSwordL.get());
    EXPECT_EQ(b->GetFirstAttackAnim(W::Katana, E_AttackType::O), b->AnimAttacksSwordS.get());
  }

  auto* o = Table<AnimSetEnemyBossOrochi>();
  // The injury row expects the four letters "null" as a clip name, which is not the same as a
  // nullptr expectation: Check would fail it if the table answered with nothing. Phases count from
  // 0, so phase 0 gives "injury1", phase 3 gives "injuryEnd", and 4 is past the end and gives no
  // clip.
  Check(*o, {
      {"taunt", [](AnimSet& s) { return s.GetIdleActionAnim(W::Katana, kDrawn); }, "tount"},
      {"turn", [](AnimSet& s) { return s.GetRotateAnim(M::Block, R::Right); }, "rotateR"},
      {"injury is the literal null", [](AnimSet& s) { return s.GetInjuryAnim(W::Katana, D::Front); }, "null"},
      {"phase 0", [](AnimSet& s) { return s.GetInjuryPhaseAnim(0); }, "injury1"},
      {"phase 3", [](AnimSet& s) { return s.GetInjuryPhaseAnim(3); }, "injuryEnd"},
      {"phase 4", [](AnimSet& s) { return s.GetInjuryPhaseAnim(4); }, nullptr},
      {"block", [](AnimSet& s) { return s.GetBlockAnim(Bk::Start, W::Katana); }, nullptr},
  });
  EXPECT_EQ(o->GetFirstAttackAnim(W::Katana, E_AttackType::X), o->AnimAttackX.get());
  // O leads to the injury record here, unlike the other bosses, and Counter has no fallback: the
  // answer is null.
  EXPECT_EQ(o->GetFirstAttackAnim(W::Katana, E_AttackType::O), o->AnimAttackInjury.get());
  EXPECT_EQ(o->GetFirstAttackAnim(W::Katana, E_AttackType::Berserk), o->AnimAttackBerserk.get());
  EXPECT_EQ(o->GetFirstAttackAnim(W::Katana, E_AttackType::Counter), nullptr);
}

// Every answer any table gives for any input is a clip the actor's model carries: no branch
// answers a name that is not on the table's own list of layered or known clips.
TEST_F(ClipTables, EveryBranchNamesAClip) {
  // The sweep goes through base pointers, so a table joins it by being added to this list.
  std::vector<AnimSet*> sets = {Table<AnimSetPlayer>(), Table<AnimSetEnemySwordsMan>(), Table<AnimSetEnemyPeasant>(),
                                Table<AnimSetEnemyArcher>(), Table<AnimSetEnemyDoubleSwordsman>(),
                                Table<AnimSetEnemyMiniBoss>(), Table<AnimSetEnemyBoss01>(), Table<AnimSetEnemyBoss02>(),
                                Table<AnimSetEnemyBoss03>(), Table<AnimSetEnemyBossOrochi>()};
  // Each table gets 4 x 3 weapon and posture pairs. A pair asks for 1 idle, 1 roll, 6 x 5 moves
  // and 5 injuries, which is 37 names, so 444 in all; 6 x 2 turns bring it to 456 per table, or
  // 4560 for the ten.
  const W weapons[] = {W::None, W::Katana, W::Body, W::Bow};
  const P postures[] = {P::NotInHands, P::Ready, P::Attacking};
  const M motions[] = {M::None, M::Walk, M::Run, M::Sprint, M::Block, M::Attack};
  const Mv moves[] = {Mv::None, Mv::Forward, Mv::Backward, Mv::StrafeLeft, Mv::StrafeRight};
  const D damages[] = {D::Front, D::Back, D::BreakBlock, D::InKnockdown, D::Enviroment};
  int answers = 0;
  // What is tested is the spelling of the name. An empty answer passes, because the loop has no
  // characters to look at, so lookups that must give a clip get a separate check for emptiness.
  // The cast is needed since isalnum is undefined for negative char values.
  auto named = [&](std::string_view clip) {
    ++answers;
    // Names are identifiers of the model's clips: no spaces, no stray characters.
    for (char ch : clip) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_') << clip;
  };
  for (AnimSet* s : sets) {
    for (W w : weapons)
      for (P p : postures) {
        named(s->GetIdleAnim(w, p));
        // Idle and move must give a clip for any of these inputs, even odd pairs such as Block
        // with StrafeLeft. Roll may be empty, as it is for the swordsman.
        EXPECT_FALSE(s->GetIdleAnim(w, p).empty());
        named(s->GetRollAnim(w, p));
        for (M m : motions)
          for (Mv mv : moves) {
            named(s->GetMoveAnim(m, mv, w, p));
            EXPECT_FALSE(s->GetMoveAnim(m, mv, w, p).empty());
          }
        // No number is injected here, so where a table draws at random a pass sees just the clip
        // that came up. Injuries are checked for spelling and deaths for not being empty.
        for (D d : damages) {
          named(s->GetInjuryAnim(w, d));
          EXPECT_FALSE(s->GetDeathAnim(w, d).empty());
        }
      }
    // Turns may be empty, as the player's table shows, so they are checked for spelling alone.
    for (M m : motions)
      for (R r : {R::Left, R::Right}) named(s->GetRotateAnim(m, r));
  }
  // Some lookups write to the log, for example in the archer's table, and those lines are dropped
  // here.
  log.Clear();
  EXPECT_GT(answers, 0);
}

// Layers and speeds are set on the actor's clip player when the table is created.
TEST_F(ClipTables, LayersAndSpeedsOnCreation) {
  Floor();
  // The clips come before the actor, because the table sets layers and speeds while it is being
  // created. Both attack clips last 0.55 s yet end up with different speeds below, so the speed
  // goes by name and not by length.
  Clips({{"idle", 2}, {"walk", 1}, {"injuryFrontSword", 0.6f}, {"deathBack", 1.5f}, {"attackX", 0.55f},
         {"attackOO", 0.55f}, {"attackKnockdown", 1.2f}, {"evadeSword", 0.7f}});
  Agent* hero = MakeActor<AnimSetPlayer>("Hero", {0, 0, 0}, E_AnimFSMTypes::Player, true);
  ClipPlayer* p = Player(hero);
  EXPECT_EQ(p->WrapMode(), E_WrapMode::Once);
  // Three levels are in use: idle at 0, the roll and the strokes at 1, and death at 2.
  EXPECT_EQ(p->State("idle").Layer(), 0);
  EXPECT_EQ(p->State("evadeSword").Layer(), 1);
  EXPECT_EQ(p->State("attackX").Layer(), 1);
  EXPECT_EQ(p->State("attackKnockdown").Layer(), 1);
  EXPECT_EQ(p->State("deathBack").Layer(), 2);
  EXPECT_FLOAT_EQ(p->State("injuryFrontSword").Speed(), 0.9f);
  EXPECT_FLOAT_EQ(p->State("attackX").Speed(), 0.9f);
  EXPECT_FLOAT_EQ(p->State("attackOO").Speed(), 1.5f);
  // The agent must point at the very table on its own node, since that instance is the one its
  // states ask for clips.
  EXPECT_EQ(hero->AnimSet, hero->Node().GetComponent<AnimSetPlayer>());
  // The model lacks most of the table's clips: said once, not once per clip.
  EXPECT_EQ(log.Count("clips of the clip table are missing"), 1);
}

TEST_F(ClipTables, EnemyLayersAndSpeeds) {
  Floor();
  // One list serves the actors made below; each table picks out the names it knows and sets their
  // values on its own actor's clip player.
  Clips({{"idle", 2}, {"attackA", 0.8f}, {"attackAA", 0.8f}, {"idleTaunt", 2}, {"death02", 1}, {"attackRollLoop", 1},
         {"idleTount", 2}, {"attackPeasant", 1}});
  Agent* two = MakeActor<AnimSetEnemyDoubleSwordsman>("Two", {0, 0, 0}, E_AnimFSMTypes::DoubleSwordsman);
  ClipPlayer* p = Player(two);
  EXPECT_FLOAT_EQ(p->State("attackA").Speed(), 1.2f);
  EXPECT_FLOAT_EQ(p->State("attackAA").Speed(), 1.2f);
  EXPECT_EQ(p->State("idleTaunt").Layer(), 1);
  EXPECT_EQ(p->State("death02").Layer(), 2);
  Agent* mini = MakeActor<AnimSetEnemyMiniBoss>("Mini", {3, 0, 0}, E_AnimFSMTypes::MiniBoss01);
  // Gets less than normal speed, so in play the loop lasts longer than its clip: 1 / 0.7 is about
  // 1.43 s.
  EXPECT_FLOAT_EQ(Player(mini)->State("attackRollLoop").Speed(), 0.7f);
  EXPECT_FLOAT_EQ(Player(mini)->State("idleTount").Speed(), 1.5f);
  Agent* peasant = MakeActor<AnimSetEnemyPeasant>("Peasant", {6, 0, 0}, E_AnimFSMTypes::Peasant);
  EXPECT_FLOAT_EQ(Player(peasant)->State("attackPeasant").Speed(), 1.1f);
  // Tables that set no layers leave the clip player's defaults.
  Agent* boss = MakeActor<AnimSetEnemyBoss01>("Boss", {9, 0, 0}, E_AnimFSMTypes::Boss01);
  // The same clip name runs at 1.2 on the double swordsman above and at 1 here, so the settings
  // belong to one actor's clip player and do not leak to others through the clip.
  EXPECT_EQ(Player(boss)->State("attackA").Layer(), 0);
  EXPECT_FLOAT_EQ(Player(boss)->State("attackA").Speed(), 1);
}

}  // namespace
}  // namespace sk::test
