// The receive operations: health, facts, world-state event, effects, statistics and rewards.
#include <gtest/gtest.h>

#include "core_fakes.h"
#include "platform/random.h"

namespace sk::test {
namespace {

using S = IGame::E_Statistic;

// The hero stands behind the victim, who faces +Z, and the enemy stands in front. Tests that need
// another side only turn the hero and leave its position, since the attacker's facing decides the
// side, not the place it stands on.
class ReceiveTest : public CoreTest {
 protected:
  ReceiveTest() {
    victim = MakeActor("victim", false, {0, 0, 0});
    hero = MakeActor("hero", true, {0, 0, -2});
    enemy = MakeActor("enemy", false, {0, 0, 2}, Quat::Euler(0, 180, 0));
  }
  E_EventTypes Event(Agent& a) { return WS(a).GetEvent(E_PropKey::E_EVENT); }
  Agent* victim;
  Agent* hero;
  Agent* enemy;
};

// One row is one strike. The effect becomes BloodBig from 15 points on, measured after the
// difficulty factor: on easy the hero's 12.5 becomes 15 and leaves 85, while an enemy's 20 becomes
// 16 and leaves the hero 84.
struct DamageCase {
  const char* name;
  E_GameDifficulty difficulty;
  bool heroStrikes;  // else an enemy strikes the hero
  bool knockedDown;
  float health, damage;
  float expectHealth;
  E_EventTypes expectEvent;
  E_DamageType expectType;
  size_t expectFacts;
  const char* expectEffects;
  int expectScore;
  // In this table only kills bring experience. The expected factors fit 1 + 0.1 per hit counted +
  // 0.5 for a critical: the plain kill gives 1.1, the knocked-down kill 1.6, and the critical hit
  // test further down, at 5 hits, 2.0.
  float expectExpFactor;  // 0: no experience
};

TEST_F(ReceiveTest, DamageTable) {
  const DamageCase cases[] = {
      {"plain hit", E_GameDifficulty::Normal, true, false, 100, 10, 90, E_EventTypes::Hit, E_DamageType::Front, 1, "Blood", 0, 0},
      {"easy: x1.2 reaches 15, big blood", E_GameDifficulty::Easy, true, false, 100, 12.5f, 85, E_EventTypes::Hit, E_DamageType::Front, 1, "BloodBig", 0, 0},
      {"just under 15", E_GameDifficulty::Normal, true, false, 100, 14.9f, 85.1f, E_EventTypes::Hit, E_DamageType::Front, 1, "Blood", 0, 0},
      {"kill", E_GameDifficulty::Normal, true, false, 10, 30, 0, E_EventTypes::Died, E_DamageType::Front, 1, "BloodBig", 10, 1.1f},
      {"hero hurt on easy: x0.8", E_GameDifficulty::Easy, false, false, 100, 20, 84, E_EventTypes::Hit, E_DamageType::Front, 1, "BloodBig", 0, 0},
      {"knocked down: 0 damage kills", E_GameDifficulty::Normal, true, true, 100, 0, 0, E_EventTypes::Died, E_DamageType::InKnockdown, 0, "Critical", 10, 1.6f},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    effects.calls.clear();
    player.experience.clear();
    // A fresh game clears hits and score but the difficulty as well, so the row's difficulty is
    // set right after it.
    game = FakeGame{};
    game.difficulty = c.difficulty;
    Agent* target = c.heroStrikes ? victim : hero;
    Agent* attacker = c.heroStrikes ? hero : enemy;
    // Brings back a target that died in an earlier row. It comes before the row's health is set,
    // since it restores the health itself.
    target->PrepareForStart();
    Mem(*target).Reset();
    target->BlackBoard.Health = c.health;
    if (c.knockedDown) target->BlackBoard.MotionType = E_MotionType::Knockdown;
    TestAttackData data{2.5f, false};

    target->ReceiveDamage(attacker, E_WeaponType::Katana, c.damage, &data);

    EXPECT_NEAR(target->BlackBoard.Health, c.expectHealth, 1e-4f);
    EXPECT_EQ(Event(*target), c.expectEvent);
    EXPECT_EQ(target->BlackBoard.DamageType, c.expectType);
    EXPECT_EQ(Mem(*target).facts.size(), c.expectFacts);
    EXPECT_EQ(effects.Names(), c.expectEffects);
    ASSERT_FALSE(effects.calls.empty());
    EXPECT_EQ(effects.calls.back().dir, -attacker->Forward());
    EXPECT_EQ(target->BlackBoard.Attacker.Get(), attacker);
    EXPECT_EQ(target->BlackBoard.Impuls, attacker->Forward() * 2.5f);
    // Only strikes by the hero count as hits; the enemy's strike on the hero leaves the counter at
    // 0.
    EXPECT_EQ(game.hits, c.heroStrikes ? 1 : 0);
    EXPECT_EQ(game.score, c.expectScore);
    if (c.expectExpFactor > 0) {
      ASSERT_EQ(player.experience.size(), 1u);
      EXPECT_EQ(player.experience[0].first, 10);
      EXPECT_NEAR(player.experience[0].second, c.expectExpFactor, 1e-5f);
    } else {
      EXPECT_TRUE(player.experience.empty());
    }
  }
}

TEST_F(ReceiveTest, DamageOnTheDeadChangesNothing) {
  victim->BlackBoard.Health = 0;
  // Set to None first, so any event written by the two calls would show.
  WS(*victim).SetWSProperty(E_PropKey::E_EVENT, E_EventTypes::None);
  TestAttackData data;
  victim->ReceiveDamage(hero, E_WeaponType::Katana, 10, &data);
  victim->ReceiveKnockDown(hero, {1, 0, 0});
  EXPECT_EQ(Event(*victim), E_EventTypes::None);
  EXPECT_TRUE(effects.calls.empty());
  EXPECT_EQ(game.hits, 0);
}

TEST_F(ReceiveTest, EveryThirdDeathOfTheHeroAsksForAnAdvert) {
  const int shownAfter[] = {0, 0, 1, 1, 1, 2};
  const int countAfter[] = {1, 2, 0, 1, 2, 0};
  TestAttackData data;
  for (int i = 0; i < 6; ++i) {
    // Revives the hero between deaths but must leave gebermeSayisi alone, because the count runs
    // on across the loop: 1, 2, then back to 0 as the advert is shown.
    hero->PrepareForStart();
    hero->ReceiveDamage(enemy, E_WeaponType::Katana, 1000, &data);
    EXPECT_EQ(ads.shown, shownAfter[i]) << "death " << i + 1;
    EXPECT_EQ(hero->gebermeSayisi, countAfter[i]) << "death " << i + 1;
  }
}

struct BlockCase {
  const char* name;
  float attackerYaw;  // the victim faces +Z
  bool breakBlock;
  float health, damage;
  float expectHealth;
  E_DamageType expectType;
  const char* expectEffect;
  S statistic;
  int expectStatistic;
  int expectDecals;
};

// A hit from outside the guard takes health but stops at 1: 5 - 50 leaves 1, while 30 - 10 leaves
// 20. Health already below 1, such as 0.5, stays as it is. Against the guard no health is lost,
// even if the guard breaks.
TEST_F(ReceiveTest, BlockedHitTable) {
  const BlockCase cases[] = {
      {"against the guard", 180, false, 50, 20, 50, E_DamageType::Front, "BlockHit", S::NumberOfBlockedHits, 1, 0},
      {"guard broken", 180, true, 50, 20, 50, E_DamageType::BreakBlock, "BlockBreak", S::NumberOfBreakBlocks, 1, 0},
      {"from behind never kills", 0, true, 5, 50, 1, E_DamageType::BreakBlock, "Blood", S::NumberOfBlockedHits, 0, 1},
      {"from the side", 90, false, 30, 10, 20, E_DamageType::BreakBlock, "Blood", S::NumberOfBlockedHits, 0, 1},
      {"below 1 is not lifted", 0, false, 0.5f, 10, 0.5f, E_DamageType::BreakBlock, "Blood", S::NumberOfBlockedHits, 0, 1},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    effects.calls.clear();
    game = FakeGame{};
    sprites.bloods = 0;
    victim->PrepareForStart();
    Mem(*victim).Reset();
    victim->BlackBoard.Health = c.health;
    victim->BlackBoard.MotionType = E_MotionType::Block;
    // Yaw 180 meets the victim head on, so the guard counts. At 0 and 90 it does not, and the
    // damage type is BreakBlock even where the attack data does not ask for it.
    hero->Node().SetRotation(Quat::Euler(0, c.attackerYaw, 0));
    TestAttackData data{1, c.breakBlock};

    victim->ReceiveBlockedHit(hero, E_WeaponType::Katana, c.damage, &data);

    EXPECT_NEAR(victim->BlackBoard.Health, c.expectHealth, 1e-5f);
    EXPECT_EQ(victim->BlackBoard.DamageType, c.expectType);
    EXPECT_EQ(Event(*victim), E_EventTypes::HitBlocked);
    EXPECT_EQ(effects.Names(), c.expectEffect);
    if (std::string(c.expectEffect) == "BlockHit") {
      EXPECT_EQ(effects.calls[0].pos, victim->ChestPosition());
    }
    EXPECT_EQ(game.Stat(c.statistic), c.expectStatistic);
    EXPECT_EQ(sprites.bloods, c.expectDecals);
    // No row leaves a fact, not even those that take health, unlike a plain unblocked hit.
    EXPECT_TRUE(Mem(*victim).facts.empty());
  }
}

TEST_F(ReceiveTest, CompletelyBlockedHitRaisesMoodsUnclampedAndLeavesTheWorldStateAlone) {
  victim->BlackBoard.BerserkMax = 1;
  // 0.9 + 0.5 gives 1.4, above the maximum of 1, so a clamp anywhere on this path would show.
  victim->BlackBoard.Berserk = 0.9f;
  victim->BlackBoard.BerserkBlockModificator = 0.5f;
  victim->BlackBoard.RageBlockModificator = 0.25f;
  // The journal grows with world-state writes, so an unchanged length shows that the hit wrote
  // none.
  const size_t writes = planner.journal.size();
  victim->ReceiveHitCompletelyBlocked(hero);
  EXPECT_FLOAT_EQ(victim->BlackBoard.Berserk, 1.4f);
  EXPECT_FLOAT_EQ(victim->BlackBoard.Rage, 0.25f);
  EXPECT_EQ(planner.journal.size(), writes);
  EXPECT_EQ(game.Stat(S::NumberOfBlockedHits), 1);
  ASSERT_EQ(effects.Names(), "BlockHit");
  EXPECT_EQ(effects.calls[0].pos, victim->ChestPosition());
}

TEST_F(ReceiveTest, HorizontalCriticalChoosesTheBodyByOneDraw) {
  const std::pair<int, E_DeadBodyType> cases[] = {{0, E_DeadBodyType::Legs},        {32, E_DeadBodyType::Legs},
                                                  {33, E_DeadBodyType::Beheaded},   {65, E_DeadBodyType::Beheaded},
                                                  {66, E_DeadBodyType::HalfBody},   {99, E_DeadBodyType::HalfBody}};
  for (auto [r, body] : cases) {
    // Fixes the draw. Values up to 32 give Legs, 33 to 65 Beheaded and 66 upward HalfBody, so the
    // rows sit on both sides of each border.
    Random::InjectInt(r);
    EXPECT_EQ(victim->ChooseDeadBody(hero, E_CriticalHitType::Horizontal), body) << "r = " << r;
  }
}

// The slice follows the angle between the two facings: near 0 or 180 it is SliceFrontBack, near 90
// or 270 SliceLeftRight. The rows at 80 and 100 show that the sideways zone has some width; 45 and
// 135 still belong to front and back.
TEST_F(ReceiveTest, VerticalCriticalChoosesTheSliceBySide) {
  const std::pair<float, E_DeadBodyType> cases[] = {
      {0, E_DeadBodyType::SliceFrontBack},   {45, E_DeadBodyType::SliceFrontBack}, {80, E_DeadBodyType::SliceLeftRight},
      {90, E_DeadBodyType::SliceLeftRight},  {100, E_DeadBodyType::SliceLeftRight}, {135, E_DeadBodyType::SliceFrontBack},
      {180, E_DeadBodyType::SliceFrontBack}, {270, E_DeadBodyType::SliceLeftRight}};
  for (auto [yaw, body] : cases) {
    hero->Node().SetRotation(Quat::Euler(0, yaw, 0));
    EXPECT_EQ(victim->ChooseDeadBody(hero, E_CriticalHitType::Vertical), body) << "yaw " << yaw;
  }
}

TEST_F(ReceiveTest, CriticalHitReplacesTheActorWithADeadBody) {
  // Starts at 4 so that this strike becomes the fifth hit, which the experience factor includes.
  game.hits = 4;
  victim->EnemyType = E_EnemyType::SwordsMan;
  // Yaw 90 selects SliceLeftRight, as in the vertical table, so the body handed to the mission is
  // known.
  hero->Node().SetRotation(Quat::Euler(0, 90, 0));
  victim->ReceiveCriticalHit(hero, E_CriticalHitType::Vertical, true);
  EXPECT_TRUE(victim->BlackBoard.Stop());
  EXPECT_EQ(victim->BlackBoard.Health, 0);
  EXPECT_EQ(mission.bodies, std::vector<E_DeadBodyType>{E_DeadBodyType::SliceLeftRight});
  EXPECT_EQ(mission.returned, std::vector<SceneNode*>{&victim->Node()});
  EXPECT_EQ(effects.Names(), "Critical");
  EXPECT_EQ(game.hits, 5);
  EXPECT_EQ(game.score, 10);
  EXPECT_EQ(game.Stat(S::NumberOfCriticals), 1);
  ASSERT_EQ(player.experience.size(), 1u);
  EXPECT_NEAR(player.experience[0].second, 2.0f, 1e-5f);
  EXPECT_TRUE(Mem(*victim).facts.empty());
}

TEST_F(ReceiveTest, KnockDown) {
  victim->ReceiveKnockDown(hero, {0, 0, 3});
  EXPECT_EQ(Event(*victim), E_EventTypes::Knockdown);
  EXPECT_EQ(victim->BlackBoard.Impuls, Vec3(0, 0, 3));
  // The knockdown costs no health, yet it counts as a hit and in its own statistic.
  EXPECT_EQ(victim->BlackBoard.Health, 100);
  EXPECT_EQ(game.hits, 1);
  EXPECT_EQ(game.Stat(S::NumberOfKnockdowns), 1);
  EXPECT_EQ(effects.Names(), "Knockdown");

  // An actor that cannot be knocked down ignores it entirely.
  effects.calls.clear();
  enemy->BlackBoard.KnockDown = false;
  enemy->ReceiveKnockDown(hero, {0, 0, 3});
  EXPECT_EQ(Event(*enemy), E_EventTypes::None);
  EXPECT_TRUE(effects.calls.empty());
  EXPECT_EQ(game.hits, 1);
}

TEST_F(ReceiveTest, ImpulsPushesWithoutHurting) {
  // With a single point left, a loss of 1 or more would show up as a death.
  victim->BlackBoard.Health = 1;
  victim->ReceiveImpuls(enemy, {1, 0, 0});
  EXPECT_TRUE(victim->IsAlive());
  EXPECT_EQ(victim->BlackBoard.Health, 1);
  EXPECT_EQ(Event(*victim), E_EventTypes::Hit);
  EXPECT_EQ(victim->BlackBoard.AttackerWeapon, E_WeaponType::None);
  EXPECT_EQ(victim->BlackBoard.DamageType, E_DamageType::Front);
  EXPECT_EQ(Mem(*victim).facts.size(), 1u);
}

TEST_F(ReceiveTest, RangeAndEnvironmentDamage) {
  game.difficulty = E_GameDifficulty::Easy;
  // On easy the hero takes 10 x 0.8 = 8 from the arrow, which leaves 92.
  hero->ReceiveRangeDamage(enemy, 10, {0, 0, -1});
  EXPECT_FLOAT_EQ(hero->BlackBoard.Health, 92);
  EXPECT_EQ(hero->BlackBoard.AttackerWeapon, E_WeaponType::Bow);
  EXPECT_EQ(Event(*hero), E_EventTypes::Hit);
  ASSERT_EQ(effects.Names(), "Blood");
  EXPECT_EQ(effects.calls[0].dir, Vec3(0, 0, -1));  // along the arrow

  hero->ReceiveEnviromentDamage(10, {0, 1, 0});
  // Only half of the 10 is taken, 92 - 5 = 87, and the easy factor of 0.8 is not applied on top.
  EXPECT_FLOAT_EQ(hero->BlackBoard.Health, 87);
  EXPECT_EQ(hero->BlackBoard.DamageType, E_DamageType::Enviroment);
  // The enemy was the attacker after the arrow; a hit from the environment has none, so the field
  // is emptied.
  EXPECT_FALSE(hero->BlackBoard.Attacker.IsValid());
  EXPECT_EQ(camera.anims, std::vector<std::string>{"shakeCombo3"});

  enemy->ReceiveEnviromentDamage(500, {});
  EXPECT_EQ(Event(*enemy), E_EventTypes::Died);
  EXPECT_EQ(camera.anims.size(), 1u);  // only the hero's camera shakes
  EXPECT_EQ(Mem(*enemy).facts.size(), 1u);
}

TEST_F(ReceiveTest, WithoutCollaboratorsTheRulesStillApply) {
  // The fixture has already created the actors at this point, so only the receive calls run
  // without the managers. 100 - 30 leaves 70, and the critical hit still ends at 0 although no
  // mission is there to supply a body.
  IGame::SetInstance(nullptr);
  ICombatEffectsManager::SetInstance(nullptr);
  ISpriteEffectsManager::SetInstance(nullptr);
  IPlayer::SetInstance(nullptr);
  IMission::SetInstance(nullptr);
  TestAttackData data;
  victim->ReceiveDamage(hero, E_WeaponType::Katana, 30, &data);
  EXPECT_EQ(victim->BlackBoard.Health, 70);
  victim->ReceiveCriticalHit(hero, E_CriticalHitType::Horizontal);
  EXPECT_EQ(victim->BlackBoard.Health, 0);
}

}  // namespace
}  // namespace sk::test
