// Every clip any actor's clip table can answer exists on that actor's rig, as the game builds it
// from its template, and every attack record's times lie inside its clip.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "anim/anim_attack_data.h"
#include "anim/anim_set.h"
#include "anim/anim_set_player.h"
#include "core/agent.h"
#include "level_fixture.h"
#include "platform/clips/clip_player.h"
#include "platform/resources.h"

namespace sk {
namespace {

using W = E_WeaponType;
using P = E_WeaponState;

// Members are destroyed in reverse order, so the engine goes first while the log capture still
// exists and can take whatever the teardown logs. Keep log declared above engine.
class ClipCoverage : public ::testing::Test {
 protected:
  ClipCoverage() {
    test::RegisterEverything();
    engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
  }
  LogCapture log;
  std::unique_ptr<Engine> engine;
};

// Every record a table can hand out: first attacks of every weapon and kind, their chains, the
// roll and whirl attacks, and the hero's whole combo table.
std::vector<const AnimAttackData*> Records(AnimSet& set) {
  std::set<const AnimAttackData*> seen;
  // Work list of records whose chains still have to be followed. A record may be pushed several
  // times, from the first attacks, the combo table or another chain; seen sorts that out when it
  // is popped.
  std::vector<AnimAttackData*> open;
  for (W w : {W::None, W::Katana, W::Body, W::Bow})
    for (int t = 0; t < static_cast<int>(E_AttackType::Max); ++t)
      if (AnimAttackData* a = set.GetFirstAttackAnim(w, static_cast<E_AttackType>(t))) open.push_back(a);
  if (AnimAttackData* a = set.GetRollAttackAnim()) open.push_back(a);
  if (AnimAttackData* a = set.GetWhirlAttackAnim()) open.push_back(a);
  // The cast yields null for every table but the hero's, so enemies skip this. It adds combo
  // records directly, including those that no first attack leads to.
  if (auto* hero = dynamic_cast<AnimSetPlayer*>(&set)) {
    for (auto& a : hero->AttackData)
      if (a) open.push_back(a.get());
    if (hero->AttackKnockdown) open.push_back(hero->AttackKnockdown.get());
  }
  while (!open.empty()) {
    AnimAttackData* a = open.back();
    open.pop_back();
    // Chains may loop back, and this check is what ends the walk. With A chaining to B and B to A,
    // A is popped and pushes B, B pushes A again, and the second A is dropped here.
    if (!seen.insert(a).second) continue;
    for (int t = 0; t < static_cast<int>(E_AttackType::Max); ++t)
      if (AnimAttackData* next = set.GetChainedAttackAnim(a, static_cast<E_AttackType>(t))) open.push_back(next);
  }
  // The set orders records by address, so the order of failures can differ between runs.
  return {seen.begin(), seen.end()};
}

TEST_F(ClipCoverage, EveryTableAnswerIsAClipOfItsRigAndEveryRecordFitsItsClip) {
  const char* templates[] = {"Player/Hero",          "Enemies/EnemySwordsMan",     "Enemies/EnemySwordsManEasy",
                             "Enemies/EnemyPeasant", "Enemies/EnemyPeasantEasy",   "Enemies/EnemyDoubleSwordsman",
                             "Enemies/EnemyBowman",  "Enemies/EnemyMiniBoss",      "Enemies/EnemyBossOrochi"};
  for (const char* path : templates) {
    SceneNode* actor = engine->Res().Instantiate(path, {0, 0, 0});
    // A failed ASSERT leaves the whole test, so the templates after this one go unchecked. The
    // EXPECTs further down let the loop carry on to the next actor.
    ASSERT_NE(actor, nullptr) << path;
    engine->Tick(1.0f / 60.0f);  // tables set their clips up when they start
    AnimSet* set = actor->GetComponent<AnimSet>();
    ClipPlayer* clips = actor->GetComponent<ClipPlayer>();
    ASSERT_TRUE(set && clips) << path;

    // Absent names are gathered rather than reported one by one, so an actor gives a single
    // failure listing each missing clip once, however many weapon and state combinations answer
    // it.
    std::set<std::string> missing;
    auto check = [&](std::string_view clip) {
      if (clip.empty() || clip == "null") return;  // no clip is a valid answer of some branches
      if (!clips->HasClip(clip)) missing.insert(std::string(clip));
    };
    for (W w : {W::None, W::Katana, W::Body, W::Bow})
      for (P p : {P::NotInHands, P::Ready, P::Attacking}) {
        check(set->GetIdleAnim(w, p));
        check(set->GetIdleActionAnim(w, p));
        check(set->GetRollAnim(w, p));
        // The enums are swept by number. An enumerator placed after AnimationDrive, or beyond the
        // literal bounds in the loops below, is not covered until its bound is raised.
        for (int m = 0; m <= static_cast<int>(E_MotionType::AnimationDrive); ++m)
          for (int mv = 0; mv <= 4; ++mv)
            check(set->GetMoveAnim(static_cast<E_MotionType>(m), static_cast<E_MoveType>(mv), w, p));
        for (int d = 0; d <= 4; ++d) {
          check(set->GetInjuryAnim(w, static_cast<E_DamageType>(d)));
          check(set->GetDeathAnim(w, static_cast<E_DamageType>(d)));
        }
      }
    for (W w : {W::None, W::Katana, W::Body, W::Bow}) {
      check(set->GetShowWeaponAnim(w));
      check(set->GetHideWeaponAnim(w));
      for (int b = 0; b <= 4; ++b) check(set->GetBlockAnim(static_cast<E_BlockState>(b), w));
      for (int k = 0; k <= 3; ++k) check(set->GetKnockdowAnim(static_cast<E_KnockdownState>(k), w));
    }
    for (int m = 0; m <= static_cast<int>(E_MotionType::AnimationDrive); ++m)
      for (E_RotationType r : {E_RotationType::Left, E_RotationType::Right})
        check(set->GetRotateAnim(static_cast<E_MotionType>(m), r));
    for (int phase = 0; phase < 4; ++phase) check(set->GetInjuryPhaseAnim(phase));
    for (int o = 0; o <= 4; ++o)
      for (int i = 0; i <= 2; ++i)
        check(set->GetUseAnim(static_cast<E_InteractionObjects>(o), static_cast<E_InteractionType>(i)));

    std::vector<const AnimAttackData*> records = Records(*set);
    // Without this, a table that hands out no attacks at all would pass, since the loop below
    // would have nothing to check.
    EXPECT_FALSE(records.empty()) << path;
    for (const AnimAttackData* a : records) {
      check(a->AnimName);
      // No clip means no length to compare with. The name is already in missing by now, unless it
      // is empty or "null", which check accepts.
      if (!clips->HasClip(a->AnimName)) continue;
      float length = clips->ClipLength(a->AnimName);
      for (float t : {a->HitTime, a->AttackMoveStartTime, a->AttackMoveEndTime, a->AttackEndTime}) {
        EXPECT_GE(t, 0.0f) << path << " " << a->AnimName;
        // The millisecond of slack absorbs rounding: a clip of 0.8 s accepts times up to 0.801 s.
        EXPECT_LE(t, length + 1e-3f) << path << " " << a->AnimName << " (clip " << length << " s)";
      }
      // Equal times pass, so an attack without a move may use the same value for both. The hit
      // time is not ordered against the move.
      EXPECT_LE(a->AttackMoveStartTime, a->AttackMoveEndTime) << path << " " << a->AnimName;
    }
    std::string list;
    for (const std::string& m : missing) list += " " + m;
    EXPECT_TRUE(missing.empty()) << path << " lacks:" << list;
    engine->Destroy(actor);
    engine->Tick(1.0f / 60.0f);
  }
}

}  // namespace
}  // namespace sk
