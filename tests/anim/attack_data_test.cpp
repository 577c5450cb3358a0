/*
 * Checks the records that describe attack strokes, from single records built by hand up to the
 * tables held by the enemy and player components. The first tests construct AnimAttackData
 * directly and look at its two argument forms and at how it binds a trail node's parent, dust
 * child and materials. The table tests add a set component to a new actor node, read its records
 * at once and compare them with expected rows or with the component's own static table.
 * CheckRecord compares values, while CheckOrder tests timing rules that hold whatever the values
 * are.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "anim/anim_attack_data.h"
#include "anim/anim_set_enemy.h"
#include "anim/anim_set_player.h"
#include "anim_fixture.h"
#include "platform/clips/clip_components.h"
#include "platform/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_components.h"

namespace sk::test {
namespace {

// The short form takes no lunge window and no critical factor, so the constructor supplies them.
// The lunge starts at 0 and ends at 0.7 of the attack end time, here 0.7 * 1.0 = 0.7, and the
// factor becomes 1.
TEST(AnimAttackData, ShortFormFillsTheLungeAndDefaults) {
  AnimAttackData d("attackA", nullptr, 0.5f, 0.3f, 1.0f, 7, 20, 1, E_CriticalHitType::None, true);
  EXPECT_FLOAT_EQ(d.AttackMoveStartTime, 0);
  EXPECT_FLOAT_EQ(d.AttackMoveEndTime, 0.7f);
  EXPECT_FALSE(d.BreakBlock);
  EXPECT_FALSE(d.UseImpuls);
  EXPECT_FALSE(d.SloMotion);
  EXPECT_FLOAT_EQ(d.CriticalModificator, 1);
  EXPECT_TRUE(d.HitAreaKnockdown);
  EXPECT_TRUE(d.FirstAttackInCombo);
  EXPECT_FALSE(d.LastAttackInCombo);
  EXPECT_FLOAT_EQ(d.ZanshinEndTime, 0);
  // A new record is linked to no follow-up stroke, so every slot has to be null.
  for (AnimAttackData* next : d.NextAttacks) EXPECT_EQ(next, nullptr);
  EXPECT_FALSE(d.Trail.IsValid());
  EXPECT_EQ(d.Material, nullptr);
  // CheckOrder uses this text as its trace label, so it has to carry the clip name.
  EXPECT_EQ(d.ToString(), "AnimAttackData: attackA");
}

TEST(AnimAttackData, FullFormTakesEveryArgument) {
  AnimAttackData d("attackX", nullptr, 0.6f, 0.23f, 0.05f, 0.366f, 0.4f, 3, 15, 0.6f, E_CriticalHitType::Vertical,
                   0.2f, false, true, true, true);
  // In the full form the lunge window is taken as given: the end stays 0.366, where the short
  // form's rule would have made it 0.7 * 0.4 = 0.28.
  EXPECT_FLOAT_EQ(d.AttackMoveStartTime, 0.05f);
  EXPECT_FLOAT_EQ(d.AttackMoveEndTime, 0.366f);
  EXPECT_FLOAT_EQ(d.AttackEndTime, 0.4f);
  EXPECT_EQ(d.HitCriticalType, E_CriticalHitType::Vertical);
  EXPECT_FLOAT_EQ(d.CriticalModificator, 0.2f);
  EXPECT_TRUE(d.BreakBlock && d.UseImpuls && d.SloMotion);
  EXPECT_EQ(d.ToString(), "AnimAttackData: attackX");
}

// Adds nothing to AnimTest; the binding tests use its engine for nodes and its captured log for
// the material message.
class TrailBinding : public AnimTest {};

// A trail without a renderer is logged and is not fatal. The record keeps the trail and its parent
// but has no material, so a valid Trail does not imply a non-null Material.
TEST_F(TrailBinding, TrailWithoutRendererLogsAndStaysUsable) {
  SceneNode* rig = engine->CreateNode("rig");
  SceneNode* trail = engine->CreateNode("trail_bare", rig);
  AnimAttackData d("attackX", trail, 0.6f, 0.23f, 0.366f, 3, 15, 0.6f, E_CriticalHitType::Vertical, false);
  EXPECT_TRUE(log.Contains("Trail - no Material"));
  EXPECT_EQ(d.Material, nullptr);
  EXPECT_EQ(d.Trail.Get(), trail);
  EXPECT_EQ(d.Parent.Get(), rig);
  EXPECT_FALSE(d.Dust.IsValid());
}

// The dust child and the components are created before the record, because the constructor is what
// looks them up.
TEST_F(TrailBinding, DustChildAndOwnMaterialCopies) {
  SceneNode* rig = engine->CreateNode("rig");
  SceneNode* trail = engine->CreateNode("trail", rig);
  trail->AddComponent<MeshRenderer>();
  SceneNode* dust = engine->CreateNode("dust", trail);
  dust->AddComponent<MeshRenderer>();
  dust->AddComponent<ClipPlayer>();
  AnimAttackData d("attackO", trail, 0.7f, 0.38f, 0.3f, 0.4f, 0.45f, 6, 45, 0.8f, E_CriticalHitType::Horizontal,
                   0.1f, false, true, false, false);
  EXPECT_FALSE(log.Contains("Trail - no Material"));
  EXPECT_EQ(d.Dust.Get(), dust);
  EXPECT_NE(d.AnimationDust.Get(), nullptr);
  ASSERT_NE(d.Material, nullptr);
  ASSERT_NE(d.MaterialDust, nullptr);
  // Trail and dust get separate material instances, so changing one does not alter the other.
  EXPECT_NE(d.Material, d.MaterialDust);
  // The record shares the instance its renderer draws with. With a detached copy, changes made
  // through the record would not show on the trail.
  EXPECT_EQ(d.Material, trail->GetComponent<MeshRenderer>()->MaterialInstance());
}

// ---- every record of every table ----

struct Expected {
  // These two strings are lookup keys for Find, not display names: the first picks the component
  // type, the second the member that holds the record.
  const char* table;
  const char* field;
  const char* clip;
  float dist, hit, moveStart, moveEnd, end, damage, angle, momentum;
  float critFactor;
  bool breakBlock, impuls, slo;
};

// Share of the attack end time at which a short-form lunge stops. Rows that start their lunge at 0
// follow it, some with the product already worked out: 0.9 * 0.7 = 0.63 and 1.5 * 0.7 = 1.05.
constexpr float k7 = 0.7f;
// The rows are filled by position, so a column added to Expected has to be added at the same place
// in each row. Rows with a lunge start above 0 state their own window, such as 0.4 to 0.68 for the
// Swordsman counter, and have a critical factor of 0.
const Expected kEnemyRecords[] = {
    {"Swordsman", "AnimAttacksSwordL", "attackA", 0.7f, 0.3f, 0, 0.68f * k7, 0.68f, 7, 20, 1, 1, false, false, false},
    {"Swordsman", "AnimAttacksSwordCounter", "attackCounter", 1, 0.65f, 0.4f, 0.68f, 0.7f, 15, 25, 2, 0, false, false, false},
    {"Peasant", "AnimAttacksSwordL", "attackPeasant", 0.8f, 0.68f, 0.55f, 0.75f, 0.8f, 5, 20, 1, 0, false, false, false},
    {"Archer", "AnimAttacksBow", "bowFire", -1, 2.95f, 0, 2.1f, 3, 10, 20, 1, 1, false, false, false},
    {"Double", "AnimAttacksSword1", "attackA", 1, 0.25f, 0, 0.35f, 0.5f, 7, 20, 1, 1, false, false, false},
    {"Double", "AnimAttacksSword2", "attackAA", 1, 0.25f, 0, 0.35f, 0.5f, 7, 20, 1, 1, false, false, false},
    {"Double", "AnimAttackWhirl", "attackWhirl", 1, 0.25f, 0, 0.28f, 0.4f, 7, 10, 1, 1, false, false, false},
    {"MiniBoss", "AnimAttacksSwordL", "attackA", 0.7f, 0.6f, 0.4f, 0.85f, 0.9f, 10, 20, 2.5f, 0, false, false, false},
    {"MiniBoss", "AnimAttacksSwordS", "attackB", 0.7f, 0.6f, 0.4f, 0.85f, 0.9f, 10, 20, 2.5f, 0, false, false, false},
    {"MiniBoss", "AnimRollAttack", "", 0, 0.5f, 0, 1.05f, 1.5f, 30, 20, 3, 1, false, false, false},
    {"Boss01", "AnimAttacksSwordL", "attackA", -1, 0.5f, 0, 0.63f, 0.9f, 10, 20, 1, 1, false, false, false},
    {"Boss01", "AnimAttacksSwordS", "attackAA", -1, 0.5f, 0, 1.05f, 1.5f, 30, 20, 1, 1, false, false, false},
    {"Boss01", "AnimAttacksBash", "attackBash", -1, 0.5f, 0, 1.05f, 1.5f, 30, 20, 5, 1, false, false, false},
    {"Boss01", "AnimAttacksAfterknockdown", "attackAfterKnockdown", -1, 0.5f, 0, 1.05f, 1.5f, 30, -1, 5, 1, false, false, false},
    {"Boss02", "AnimAttacksSwordL", "attackA", -1, 0.5f, 0, 0.63f, 0.9f, 10, 20, 1, 1, false, false, false},
    {"Boss02", "AnimAttacksSwordS", "attackB", -1, 0.5f, 0, 1.05f, 1.5f, 30, 20, 1, 1, false, false, false},
    {"Boss03", "AnimAttacksSwordL", "attackA", -1, 0.5f, 0, 0.63f, 0.9f, 10, 20, 1, 1, false, false, false},
    {"Boss03", "AnimAttacksSwordS", "attackB", -1, 0.5f, 0, 1.05f, 1.5f, 30, 20, 1, 1, false, false, false},
    {"Orochi", "AnimAttackX", "attackX", 0, 0.6f, 0, 1.19f, 1.7f, 10, 60, 2, 1, false, false, false},
    {"Orochi", "AnimAttackBerserk", "attackO", 0, 0.9f, 0, 2.45f, 3.5f, 30, 30, 3.5f, 1, false, false, false},
    {"Orochi", "AnimAttackInjury", "attackInjury", 0, 0.5f, 0, 1.05f, 1.5f, 30, 180, 4, 1, false, false, false},
};

// Compares one record with its row. The fatal assertion on null leaves this helper only, not the
// test that called it, so the caller must check the pointer again before using it.
void CheckRecord(const Expected& e, const AnimAttackData* d) {
  SCOPED_TRACE(std::string(e.table) + "." + e.field);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->AnimName, e.clip);
  EXPECT_FLOAT_EQ(d->MoveDistance, e.dist);
  EXPECT_FLOAT_EQ(d->HitTime, e.hit);
  EXPECT_FLOAT_EQ(d->AttackMoveStartTime, e.moveStart);
  // Compared with a tolerance because the record may have computed this time as a product, which
  // can round differently from the literal in the row.
  EXPECT_NEAR(d->AttackMoveEndTime, e.moveEnd, 1e-5f);
  EXPECT_FLOAT_EQ(d->AttackEndTime, e.end);
  EXPECT_FLOAT_EQ(d->HitDamage, e.damage);
  EXPECT_FLOAT_EQ(d->HitAngle, e.angle);
  EXPECT_FLOAT_EQ(d->HitMomentum, e.momentum);
  EXPECT_FLOAT_EQ(d->CriticalModificator, e.critFactor);
  EXPECT_EQ(d->BreakBlock, e.breakBlock);
  EXPECT_EQ(d->UseImpuls, e.impuls);
  EXPECT_EQ(d->SloMotion, e.slo);
  // Every enemy blow: no critical, no trail, no area knockdown.
  EXPECT_EQ(d->HitCriticalType, E_CriticalHitType::None);
  EXPECT_FALSE(d->HitAreaKnockdown);
  EXPECT_FALSE(d->Trail.IsValid());
}

// Times are seconds after the clip starts; the lunge lies inside the attack phase and the blow
// lands before the phase ends.
void CheckOrder(const AnimAttackData& d) {
  // The blow is tied to the end of the attack phase, not to the lunge: the Archer's hit at 2.95
  // comes well after its lunge end at 2.1 and still passes, since the phase ends at 3.
  SCOPED_TRACE(d.ToString());
  EXPECT_GE(d.AttackMoveStartTime, 0);
  EXPECT_LE(d.AttackMoveStartTime, d.AttackMoveEndTime);
  // The small slack lets a lunge that ends together with the phase pass despite rounding.
  EXPECT_LE(d.AttackMoveEndTime, d.AttackEndTime + 1e-6f);
  EXPECT_GT(d.HitTime, 0);
  EXPECT_LE(d.HitTime, d.AttackEndTime);
}

class TableRecords : public AnimTest {
 protected:
  // Puts the component on a new actor node and returns it. Its records can be read straight away,
  // with no frame run in between.
  template <class T>
  T* Table() {
    SceneNode* n = engine->CreateNode("actor");
    return n->AddComponent<T>();
  }
  // Turns the two keys of a row into a record, building a new actor on each call. The result is a
  // borrowed pointer into the component, so it is good only while that actor's node exists.
  const AnimAttackData* Find(const char* table, const char* field) {
    std::string t = table, f = field;
    // A generic lambda, so that the type of set is a template parameter. That is what lets the
    // requires tests below come out false for a missing member; with a fixed type the same
    // expression would fail to compile.
    auto pick = [&](auto* set) -> const AnimAttackData* {
      using S = std::remove_pointer_t<decltype(set)>;
      // The outer test asks at compile time whether this table has the member, and the inner one
      // asks at run time whether the row wants it. Tables without the member drop the branch.
      if constexpr (requires { set->AnimAttacksSwordCounter; })
        if (f == "AnimAttacksSwordCounter") return set->AnimAttacksSwordCounter.get();
      if constexpr (requires { set->AnimAttacksSwordL; })
        if (f == "AnimAttacksSwordL") return set->AnimAttacksSwordL.get();
      if constexpr (requires { set->AnimAttacksSwordS; })
        if (f == "AnimAttacksSwordS") return set->AnimAttacksSwordS.get();
      if constexpr (requires { set->AnimAttacksBow; })
        if (f == "AnimAttacksBow") return set->AnimAttacksBow.get();
      // One member stands for the group of three here: a type with AnimAttacksSword1 must also
      // have the other two, or this branch will not compile. The Bash and AnimAttackX groups below
      // work the same way.
      if constexpr (requires { set->AnimAttacksSword1; }) {
        if (f == "AnimAttacksSword1") return set->AnimAttacksSword1.get();
        if (f == "AnimAttacksSword2") return set->AnimAttacksSword2.get();
        if (f == "AnimAttackWhirl") return set->AnimAttackWhirl.get();
      }
      if constexpr (requires { set->AnimRollAttack; })
        if (f == "AnimRollAttack") return set->AnimRollAttack.get();
      if constexpr (requires { set->AnimAttacksBash; }) {
        if (f == "AnimAttacksBash") return set->AnimAttacksBash.get();
        if (f == "AnimAttacksAfterknockdown") return set->AnimAttacksAfterknockdown.get();
      }
      if constexpr (requires { set->AnimAttackX; }) {
        if (f == "AnimAttackX") return set->AnimAttackX.get();
        if (f == "AnimAttackBerserk") return set->AnimAttackBerserk.get();
        if (f == "AnimAttackInjury") return set->AnimAttackInjury.get();
      }
      (void)sizeof(S);
      // Reached when the table lacks the field or the key is misspelt. CheckRecord turns the null
      // into a failure that names the row.
      return nullptr;
    };
    if (t == "Swordsman") return pick(Table<AnimSetEnemySwordsMan>());
    if (t == "Peasant") return pick(Table<AnimSetEnemyPeasant>());
    if (t == "Archer") return pick(Table<AnimSetEnemyArcher>());
    if (t == "Double") return pick(Table<AnimSetEnemyDoubleSwordsman>());
    if (t == "MiniBoss") return pick(Table<AnimSetEnemyMiniBoss>());
    if (t == "Boss01") return pick(Table<AnimSetEnemyBoss01>());
    if (t == "Boss02") return pick(Table<AnimSetEnemyBoss02>());
    if (t == "Boss03") return pick(Table<AnimSetEnemyBoss03>());
    if (t == "Orochi") return pick(Table<AnimSetEnemyBossOrochi>());
    // An unknown table key ends the same way, as a failed row and not a crash.
    return nullptr;
  }
};

TEST_F(TableRecords, EveryEnemyRecordHasTheTableValues) {
  for (const Expected& e : kEnemyRecords) {
    const AnimAttackData* d = Find(e.table, e.field);
    CheckRecord(e, d);
    // CheckRecord has already reported a null, so it is skipped here and the remaining rows still
    // run.
    if (d) CheckOrder(*d);
  }
}

// AttackData and AttackTable run in parallel: record i is built from row i, so the loop compares
// them by index before the spot checks pin literal values.
TEST_F(TableRecords, PlayerStrokesAndFinishingBlow) {
  auto* set = Table<AnimSetPlayer>();
  const auto& rows = AnimSetPlayer::AttackTable();
  std::vector<std::string> clips;
  for (int i = 0; i < AnimSetPlayer::kAttackCount; ++i) {
    const AnimAttackData* d = set->AttackData[static_cast<size_t>(i)].get();
    ASSERT_NE(d, nullptr) << i;
    EXPECT_EQ(d->AnimName, rows[static_cast<size_t>(i)].clip);
    EXPECT_FLOAT_EQ(d->HitTime, rows[static_cast<size_t>(i)].hitTime);
    CheckOrder(*d);
    clips.push_back(d->AnimName);
  }
  // Spot checks against the design table: first, a knockdown sweep, a renamed trail, the last.
  const AnimAttackData& x = *set->AttackData[0];
  EXPECT_EQ(x.AnimName, "attackX");
  EXPECT_FLOAT_EQ(x.MoveDistance, 0.6f);
  EXPECT_FLOAT_EQ(x.AttackMoveStartTime, 0.05f);
  EXPECT_EQ(x.HitCriticalType, E_CriticalHitType::Vertical);
  EXPECT_FLOAT_EQ(x.CriticalModificator, 0.2f);
  const AnimAttackData& xxo = *set->AttackData[14];
  EXPECT_EQ(xxo.AnimName, "attackXXO");
  EXPECT_TRUE(xxo.HitAreaKnockdown && xxo.UseImpuls && xxo.SloMotion && !xxo.BreakBlock);
  EXPECT_EQ(xxo.HitCriticalType, E_CriticalHitType::None);
  EXPECT_EQ(std::string(rows[18].trail), "trail_OOXX");
  const AnimAttackData& last = *set->AttackData[23];
  EXPECT_EQ(last.AnimName, "attackOXOXO");
  EXPECT_FLOAT_EQ(last.AttackEndTime, 1.1f);
  EXPECT_EQ(last.HitCriticalType, E_CriticalHitType::Horizontal);
  const AnimAttackData& ooox = *set->AttackData[9];
  EXPECT_TRUE(ooox.BreakBlock && ooox.UseImpuls && ooox.SloMotion);
  EXPECT_FLOAT_EQ(ooox.HitMomentum, 1.8f);
  // Each stroke has a clip of its own.
  std::sort(clips.begin(), clips.end());
  // unique compares neighbours only, which is why the names are sorted first. It returns the end
  // iterator exactly when no name occurs twice.
  EXPECT_EQ(std::unique(clips.begin(), clips.end()), clips.end());

  // The finishing blow is held apart from the stroke array. Its hit at 0.65 falls just after the
  // lunge of 0.2 to 0.6 and before the phase ends at 1.0.
  const AnimAttackData* k = set->GetFatalityAttack();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->AnimName, "attackKnockdown");
  EXPECT_FLOAT_EQ(k->MoveDistance, 1.5f);
  EXPECT_FLOAT_EQ(k->HitTime, 0.65f);
  EXPECT_FLOAT_EQ(k->AttackMoveStartTime, 0.2f);
  EXPECT_FLOAT_EQ(k->AttackMoveEndTime, 0.6f);
  EXPECT_FLOAT_EQ(k->AttackEndTime, 1.0f);
  EXPECT_FLOAT_EQ(k->HitDamage, 20);
  EXPECT_FLOAT_EQ(k->CriticalModificator, 0);
  EXPECT_TRUE(k->SloMotion);
  EXPECT_FALSE(k->BreakBlock || k->UseImpuls || k->HitAreaKnockdown);
  EXPECT_FALSE(k->Trail.IsValid());
  CheckOrder(*k);
}

TEST_F(TableRecords, PlayerStrokesBindTheTrailsOfTheRig) {
  // Both registrations come before the table is made, because the rig and its trails are already
  // bound when Table returns.
  RegisterRenderComponents();
  RegisterClipComponents();
  auto* set = Table<AnimSetPlayer>();
  SceneNode* rig = set->Trails.Get();
  ASSERT_NE(rig, nullptr) << "trail rig template did not load";
  EXPECT_TRUE(rig->ActiveSelf());
  const auto& rows = AnimSetPlayer::AttackTable();
  for (int i = 0; i < AnimSetPlayer::kAttackCount; ++i) {
    const AnimAttackData& d = *set->AttackData[static_cast<size_t>(i)];
    SCOPED_TRACE(d.AnimName);
    // Has to be fatal, as the next line dereferences the handle.
    ASSERT_TRUE(d.Trail.IsValid());
    EXPECT_EQ(d.Trail->Name(), rows[static_cast<size_t>(i)].trail);
    EXPECT_EQ(d.Parent.Get(), rig);
    EXPECT_NE(d.Material, nullptr);
    EXPECT_FALSE(d.Trail->ActiveSelf());  // shown only while its stroke plays
  }
  EXPECT_FALSE(log.Contains("Trail - no Material"));
  // Catches a trail name in the table that has no node in the rig, besides the material message
  // checked above.
  EXPECT_FALSE(log.Contains("is missing"));
  // Finishing strokes raise dust.
  EXPECT_TRUE(set->AttackData[4]->Dust.IsValid());
  EXPECT_NE(set->AttackData[4]->MaterialDust, nullptr);

  // The rig goes with the table.
  engine->Destroy(&set->Node());
  // Destruction is given a frame to take effect before the lookup. The set pointer must not be
  // used from here on.
  Frames(1);
  EXPECT_EQ(engine->FindNode("trails_combo01"), nullptr);
}

}  // namespace
}  // namespace sk::test
