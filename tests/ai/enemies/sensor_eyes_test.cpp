// What the enemy's eyes make of where the hero stands: noticing by distance and angle, looking,
// ranges, ahead and behind, the hero's death, the off-screen freeze and the optional wall check.
#include "ai/enemies/component_enemy.h"
#include "ai/enemies/sensor_best_combat_positions.h"
#include "enemies_fixture.h"

namespace sk::test {
namespace {

using K = E_PropKey;

class SensorEyesTest : public EnemiesTest {
 protected:
  void SetUp() override {
    MakeHero();
    MakeEnemy<ComponentEnemySwordsman>();
    Activate(*enemy);
    enemy->BlackBoard.WeaponRange = 2;
    enemy->BlackBoard.CombatRange = 4;
  }
  // A wall box on layer 10 centred at c; colliders join the physics world on its next step.
  void Wall(Vec3 c, Vec3 size) {
    SceneNode* w = engine->CreateNode("wall");
    w->SetLayer(10);
    w->SetPosition(c);
    w->SetActive(false);
    w->AddComponent<BoxCollider>()->size = size;
    w->SetActive(true);
  }
  void Look() { eyes->FixedUpdate(); }
  bool Alerted() { return Is(*enemy, K::E_ALERTED); }
};

TEST_F(SensorEyesTest, TakesTheHeroWhenFirstEnabledAndClearsTheTarget) {
  EXPECT_EQ(eyes->Owner, enemy);
  EXPECT_EQ(eyes->MyEnemy.Get(), hero);
  EXPECT_FALSE(enemy->BlackBoard.DesiredTarget.IsValid());
  EXPECT_FLOAT_EQ(eyes->sqrEyeRange(), 36);
}

TEST_F(SensorEyesTest, NoticesTheHeroWithinEyeRangeAndFieldOfView) {
  const struct {
    float distance, deg;
    bool noticed;
  } table[] = {
      {5, 0, true}, {5, 110, true}, {5, -110, true}, {5, 130, false}, {5, 180, false},
      {7, 0, false}, {5.9f, 119, true}, {6.1f, 0, false},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(testing::Message() << row.distance << " m at " << row.deg << " deg");
    Activate(*enemy);
    enemy->BlackBoard.DesiredTarget.Reset();
    PlaceHero(row.distance, row.deg);
    Look();
    EXPECT_EQ(Alerted(), row.noticed);
    EXPECT_EQ(Is(*enemy, K::E_ATTACK_TARGET), row.noticed);
    EXPECT_EQ(enemy->BlackBoard.DesiredTarget.Get(), row.noticed ? hero : nullptr);
    EXPECT_NEAR(enemy->BlackBoard.DistanceToTarget, row.distance, 1e-3f);
    // Noticing does not count as looking yet, even straight ahead.
    EXPECT_FALSE(Is(*enemy, K::E_LOOKING_AT_TARGET));
  }
}

TEST_F(SensorEyesTest, AnAlertedEnemyLooksOnlyWithinTenDegreesAndStaysAlertedFarAway) {
  PlaceHero(3, 0);
  Look();
  ASSERT_TRUE(Alerted());
  enemy->BlackBoard.DesiredTarget.Reset();  // the target is set only at the moment of noticing
  const struct {
    float distance, deg;
    bool looking;
  } table[] = {{3, 0, true}, {3, 9, true}, {3, -9, true}, {3, 11, false}, {3, 150, false}, {30, 2, true}};
  for (const auto& row : table) {
    SCOPED_TRACE(testing::Message() << row.distance << " m at " << row.deg << " deg");
    PlaceHero(row.distance, row.deg);
    Look();
    EXPECT_TRUE(Alerted());
    EXPECT_TRUE(Is(*enemy, K::E_ATTACK_TARGET));
    EXPECT_EQ(Is(*enemy, K::E_LOOKING_AT_TARGET), row.looking);
    EXPECT_FALSE(enemy->BlackBoard.DesiredTarget.IsValid());
  }
}

TEST_F(SensorEyesTest, WeaponAndCombatRangesFollowTheDistance) {
  const struct {
    float distance;
    bool weapon, combat;
  } table[] = {{1.5f, true, true}, {1.99f, true, true}, {2.01f, false, true}, {3.9f, false, true},
               {4.1f, false, false}, {20, false, false}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.distance);
    PlaceHero(row.distance, 170);  // out of sight: ranges are written all the same
    Look();
    EXPECT_EQ(Is(*enemy, K::E_IN_WEAPONS_RANGE), row.weapon);
    EXPECT_EQ(Is(*enemy, K::E_IN_COMBAT_RANGE), row.combat);
  }
}

TEST_F(SensorEyesTest, AheadWhenTheHeroFacesTheEnemyBehindWhenItTurnsItsBack) {
  const struct {
    float deg;
    bool ahead, behind;
  } table[] = {{180, true, false}, {140, true, false}, {130, false, false}, {90, false, false},
               {50, false, false}, {40, false, true},  {0, false, true}};
  PlaceHero(3, 0);
  for (const auto& row : table) {
    SCOPED_TRACE(row.deg);
    TurnHero(row.deg);
    Look();
    EXPECT_EQ(Is(*enemy, K::E_AHEAD_OF_ENEMY), row.ahead);
    EXPECT_EQ(Is(*enemy, K::E_BEHIND_ENEMY), row.behind);
  }
}

TEST_F(SensorEyesTest, TheHerosDeathClearsAlertAndAttackWishOnTheNextStep) {
  PlaceHero(3, 0);
  TurnHero(180);
  Look();
  ASSERT_TRUE(Alerted());
  ASSERT_TRUE(Is(*enemy, K::E_AHEAD_OF_ENEMY));
  hero->BlackBoard.Health = 0;
  Look();
  EXPECT_FALSE(Alerted());
  EXPECT_FALSE(Is(*enemy, K::E_ATTACK_TARGET));
  // Nothing else is written while the hero is dead.
  EXPECT_TRUE(Is(*enemy, K::E_AHEAD_OF_ENEMY));
  // A hero gone for good reads the same.
  heroLink.hero = nullptr;
  engine->Destroy(&hero->Node());
  Frames(1);
  WS(*enemy).SetWSProperty(K::E_ALERTED, true);
  Look();
  EXPECT_FALSE(Alerted());
}

TEST_F(SensorEyesTest, OffScreenTheEyesWriteNothingHoweverCloseTheHeroIs) {
  seen->visible = false;
  PlaceHero(1, 0);
  Look();
  EXPECT_FALSE(Alerted());
  EXPECT_FALSE(Is(*enemy, K::E_IN_WEAPONS_RANGE));
  EXPECT_FLOAT_EQ(enemy->BlackBoard.DistanceToTarget, 0);
  seen->visible = true;
  Look();
  EXPECT_TRUE(Alerted());
}

TEST_F(SensorEyesTest, WallsHideTheHeroOnlyWhenLineOfSightIsAsked) {
  PlaceHero(5, 0);
  Wall(enemy->Position() + enemy->Forward() * 2.5f + Vec3{0, 1.5f, 0}, {6, 3, 0.5f});
  Frames(2);
  const struct {
    bool lineOfSight;
    bool wallBetween;
    bool noticed;
  } table[] = {{false, true, true}, {true, true, false}, {true, false, true}};
  for (const auto& row : table) {
    SCOPED_TRACE(testing::Message() << "line of sight " << row.lineOfSight << ", wall " << row.wallBetween);
    Activate(*enemy);
    eyes->LineOfSight = row.lineOfSight;
    // Without a wall between them: the hero stands beside it, off to the right.
    PlaceHero(row.wallBetween ? 5 : 4, row.wallBetween ? 0 : 60);
    Look();
    EXPECT_EQ(Alerted(), row.noticed);
  }
  // Once noticed, a wall no longer matters.
  eyes->LineOfSight = true;
  PlaceHero(5, 0);
  Look();
  EXPECT_TRUE(Alerted());
}

TEST_F(SensorEyesTest, GroundProbeFindsLevelGroundBelowAPoint) {
  Wall({0, -0.5f, 0}, {4, 1, 4});  // a floor slab, top at y = 0
  Frames(2);
  EXPECT_TRUE(SensorBestCombatPositions::IsGroundThere({1, 0, 1}));
  EXPECT_TRUE(SensorBestCombatPositions::IsGroundThere({1, 3.5f, 1}));  // 4 m up: within the probe
  EXPECT_FALSE(SensorBestCombatPositions::IsGroundThere({1, 4.5f, 1}));
  EXPECT_FALSE(SensorBestCombatPositions::IsGroundThere({5, 0, 0}));
}

}  // namespace
}  // namespace sk::test
