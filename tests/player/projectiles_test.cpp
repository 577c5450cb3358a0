// Arrows: the pool, straight flight, the hit test against the hero, retirement one per physics
// step and the return to the free pool.
#include "player/projectile_manager.h"
#include "player/effects_fixture.h"

namespace sk {
namespace {

// Lets the projectile code reach the hero through GameLinks::player without a full player
// component. Health is read from the agent's blackboard on each call, so damage written there is
// seen at once. The agent is borrowed, not owned.
class HeroLink final : public GamePlayer {
 public:
  explicit HeroLink(Agent* a) : agent(a) {}
  float Health() const override { return agent->BlackBoard.Health; }
  float RealMaxHealth() const override { return agent->BlackBoard.MaxHealth; }
  void HealToFullHealth() override {}
  Agent* PlayerAgent() override { return agent; }
  Agent* agent;
};

class ProjectilesTest : public test::EffectsTest {
 protected:
  ProjectilesTest() {
    SceneNode* n = engine->CreateNode("Projectiles");
    // The node is inactive while the component is added, so the arrow's path is already set when
    // activation lets the manager build its pool.
    n->SetActive(false);
    manager = n->AddComponent<ProjectileManager>();
    manager->Arrow = "Effects/Arrow";
    n->SetActive(true);
    hero = MakeHero({0, 0, 10});
    link = std::make_unique<HeroLink>(hero);
    GameLinks::player = link.get();
    archer = engine->CreateNode("archer")->AddComponent<Agent>();
  }
  // The pool keeps free and flying arrows in one list and tells them apart by the layer of their
  // node, so counting the free ones means comparing layers.
  int FreeArrows() const {
    int n = 0;
    for (const auto& a : manager->Cache.Cache) n += a->Transform->Layer() == ArrowProjectileCache::cache_free ? 1 : 0;
    return n;
  }
  // Shoots from `from` straight along +z at 15 m/s.
  ArrowProjectile* Shoot(Vec3 from, float damage = 10) {
    manager->SpawnArrow(archer, from, {0, 0, 1}, 15, damage);
    // The newest arrow is at the back. This is the arrow just shot only if the spawn succeeded;
    // null comes back when nothing is in the air.
    return manager->ArrowsInAir.empty() ? nullptr : manager->ArrowsInAir.back();
  }
  ProjectileManager* manager = nullptr;
  Agent* hero = nullptr;
  Agent* archer = nullptr;
  std::unique_ptr<HeroLink> link;
};

TEST_F(ProjectilesTest, TenFreeArrowsAreMadeAtCreation) {
  ASSERT_EQ(manager->Cache.Cache.size(), 10u);
  EXPECT_EQ(FreeArrows(), 10);
  for (size_t i = 0; i < manager->Cache.Cache.size(); ++i) {
    SceneNode* n = manager->Cache.Cache[i]->Transform;
    EXPECT_FALSE(n->ActiveSelf());
    EXPECT_EQ(n->Name(), "Arrow" + std::to_string(i));
  }
  EXPECT_EQ(IProjectileManager::Instance(), manager);
}

TEST_F(ProjectilesTest, AMissingArrowFlies45MetresIn3SecondsAndIsRetired) {
  hero->Node().SetPosition({50, 0, 0});  // far to the side
  ArrowProjectile* a = Shoot({0, 1.5f, 0});
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Transform->Layer(), ArrowProjectileCache::cache_inuse);
  EXPECT_TRUE(a->Transform->ActiveSelf());
  // Three seconds are exactly 192 of these frames, so the check below falls right at the end of
  // the flight time.
  const float dt = 1.0f / 64;
  Seconds(3, dt);
  // An arrow covers 15 / 64 = 0.23 m per frame, so this tolerance allows for one frame more or
  // less.
  EXPECT_NEAR(a->Transform->Position().z, 45, 0.25f);
  EXPECT_EQ(manager->ArrowsInAir.size(), 1u);
  Seconds(0.05f, dt);
  EXPECT_TRUE(manager->ArrowsInAir.empty());
  EXPECT_FALSE(a->Transform->ActiveSelf());
  EXPECT_NEAR(a->Transform->Position().z, 45, 0.5f);  // finished arrows no longer move
}

// The arrows fly along z, so their x offset is their smallest horizontal distance to the hero. The
// limit itself does not count: 0.39 m hits and 0.4 m misses, at whatever height the arrow passes.
TEST_F(ProjectilesTest, TheHitTestUsesTheHorizontalDistanceOnly) {
  struct Case {
    const char* what;
    Vec3 from;
    bool hits;
  };
  const Case cases[] = {
      {"0.39 m beside at chest height", {0.39f, 1.5f, 0}, true},
      {"0.39 m beside far above", {-0.39f, 30, 0}, true},
      {"0.4 m beside", {0.4f, 1.5f, 0}, false},
      {"0.4 m beside far below", {-0.4f, -5, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A hit in the case before took 10 health, so each case starts from 100 again.
    hero->BlackBoard.Health = 100;
    ArrowProjectile* a = Shoot(c.from, 10);
    ASSERT_NE(a, nullptr);
    Seconds(1.2f);  // 18 m: well past the hero at z 10
    EXPECT_EQ(a->Hit, c.hits);
    EXPECT_FLOAT_EQ(hero->BlackBoard.Health, c.hits ? 90 : 100);
    if (c.hits) {
      EXPECT_EQ(hero->BlackBoard.Attacker.Get(), archer);
      EXPECT_FALSE(a->Transform->ActiveSelf());
      EXPECT_LT(a->Transform->Position().z, 10.5f);  // stopped where it struck
    }
    // Together with the 1.2 s above this makes 3.7 s, longer than the 3 s flight, so a missed
    // arrow is retired before the next case shoots.
    Seconds(2.5f);
  }
}

TEST_F(ProjectilesTest, ARollingOrInvulnerableHeroIsNotHitAndTheArrowFliesOn) {
  for (int invulnerable = 0; invulnerable < 2; ++invulnerable) {
    SCOPED_TRACE(invulnerable);
    // Each pass turns on one protection and turns the other off: first the roll, then
    // invulnerability. Either one has to be enough alone.
    hero->BlackBoard.MotionType = invulnerable ? E_MotionType::None : E_MotionType::Roll;
    hero->BlackBoard.Invulnerable = invulnerable != 0;
    ArrowProjectile* a = Shoot({0, 1, 0});
    Seconds(1);
    EXPECT_FALSE(a->Hit);
    EXPECT_FLOAT_EQ(hero->BlackBoard.Health, 100);
    // One second at 15 m/s is 15 m, so the arrow is well past the hero at z 10 and was not stopped
    // there.
    EXPECT_GT(a->Transform->Position().z, 14);
    Seconds(2.5f);
  }
}

TEST_F(ProjectilesTest, ArrowsFinishingTogetherRetireInConsecutiveSteps) {
  hero->Node().SetPosition({50, 0, 0});
  Shoot({0, 1, 0});
  Shoot({1, 1, 0});
  Frames(1);
  // Drops the physics time left over from the frame before, so that each 0.02 s frame below runs
  // exactly one physics step.
  engine->Clock().fixedAccumulator = 0;
  // Puts both arrows past their 3 s flight at the same moment. One physics step takes a single
  // arrow out, so the second has to wait for the next step.
  for (ArrowProjectile* a : manager->ArrowsInAir) a->Timer = 3.5f;
  Frames(1, 0.02f);
  EXPECT_EQ(manager->ArrowsInAir.size(), 1u);
  Frames(1, 0.02f);
  EXPECT_TRUE(manager->ArrowsInAir.empty());
}

TEST_F(ProjectilesTest, AnArrowThatHitIsFreeAgainATenthOfASecondAfterItsRetirement) {
  // The arrow starts 0.5 m in front of the hero, just outside the hit distance. One frame moves it
  // 15 x 0.02 = 0.3 m, which leaves 0.2 m and makes it a hit.
  ArrowProjectile* a = Shoot({0, 1.5f, 9.5f});
  Frames(1, 0.02f);  // hits in this frame's update
  ASSERT_TRUE(a->Hit);
  EXPECT_EQ(a->Transform->Layer(), ArrowProjectileCache::cache_inuse);
  Frames(1, 0.02f);  // retired in this frame's physics step
  EXPECT_TRUE(manager->ArrowsInAir.empty());
  // Four frames are 0.08 s after the retirement, still under a tenth of a second. The two frames
  // that follow make it 0.12 s, and the arrow is free.
  Frames(4, 0.02f);
  EXPECT_EQ(a->Transform->Layer(), ArrowProjectileCache::cache_inuse);
  Frames(2, 0.02f);
  EXPECT_EQ(a->Transform->Layer(), ArrowProjectileCache::cache_free);
  EXPECT_EQ(FreeArrows(), 10);
}

// An arrow that is not in the pool's list must be turned down before anything is done to it, so
// its node stays active.
TEST_F(ProjectilesTest, ReturningAForeignArrowIsRefused) {
  SceneNode* stray = engine->CreateNode("stray");
  ArrowProjectile foreign(*stray);
  EXPECT_FALSE(manager->Cache.Return(&foreign, *manager));
  EXPECT_TRUE(stray->ActiveSelf());
}

TEST_F(ProjectilesTest, WithEveryArrowInFlightAShotIsSkippedWithOneLine) {
  hero->Node().SetPosition({50, 0, 0});
  // Takes the arrows straight from the pool without spawning them. The pool is then empty while
  // ArrowsInAir is too, so a shot that did get through would show up there.
  for (int i = 0; i < 10; ++i) ASSERT_NE(manager->Cache.Get(), nullptr);
  log.Clear();
  manager->SpawnArrow(archer, {}, {0, 0, 1}, 15, 10);
  // The second skipped shot must not log again, or an archer shooting at an empty pool would fill
  // the log.
  manager->SpawnArrow(archer, {}, {0, 0, 1}, 15, 10);
  EXPECT_TRUE(manager->ArrowsInAir.empty());
  EXPECT_EQ(log.Count("arrows are in flight"), 1);
}

}  // namespace
}  // namespace sk
