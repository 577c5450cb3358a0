/*
 * Plays the mission's rules on the small test level: choosing the start zone, lending and
 * returning pooled enemies, resolving melee swings, death and restart, and moving on to the next
 * zone. Enemies come from the mission's pool and are added to the current zone, which is what lets
 * a swing find them and a reset hand them back. Most combat tests follow one path: spawn, let two
 * frames pass, put the bodies back in place, strike through the zone, then tick until the routine
 * has done its work. Tests that loop over cases must also reset the zone and wait out the pool's
 * delay, or later cases get no enemy.
 */
#include <gtest/gtest.h>

#include "anim/anim_attack_data.h"
#include "platform/game_time.h"
#include "platform/physics/box_collider.h"
#include "core/agent.h"
#include "world/game_zone.h"
#include "world/spawn_zone.h"
#include "ai/goals/i_planner_zone.h"
#include "level_fixture.h"

namespace sk {
namespace {

class MissionTest : public test::TestLevel {
 protected:
  GameZoneBaze* Zone(int i) { return mission->GameZones[i].Get(); }
  Agent* Hero() { return mission->PlayerAgent(); }
  // Takes a swordsman from the pool at the given place and adds it to the current zone. The
  // default yaw of 180 turns it toward -Z, face to face with a hero who looks along +Z. Returns
  // null when the pool has nobody free, and then the zone is left unchanged.
  Agent* Spawn(Vec3 at, float yaw = 180) {
    SceneNode* spawn = engine->CreateNode("spawn");
    spawn->SetPositionAndRotation(at, Quat::Euler(0, yaw, 0));
    SceneNode* e = mission->GetHuman(E_EnemyType::SwordsMan, spawn);
    if (!e) return nullptr;
    Agent* a = e->GetComponent<Agent>();
    mission->CurrentGameZone->AddEnemy(a);
    return a;
  }
};

TEST_F(MissionTest, StartEnablesTheSavedZoneAndPlacesTheHero) {
  Load();
  EXPECT_EQ(mission->GameZoneIndex(), 0);
  EXPECT_TRUE(Zone(0)->Node().ActiveSelf());
  EXPECT_FALSE(Zone(1)->Node().ActiveSelf());
  ASSERT_NE(Hero(), nullptr);
  // The hero's spawn in zone 0 lies at z = -10; the later tests use the same spot as their origin.
  EXPECT_NEAR(Hero()->Position().z, -10.0f, 0.2f);
  EXPECT_EQ(game->GameState(), E_GameState::Game);
  EXPECT_EQ(game->CurrentLevel(), "testlevel");
}

// A save from another build of the level may name a zone it lacks: the level starts at zone 0,
// with its hero placed and one line saying why, as the restart after a death does.
TEST_F(MissionTest, SavedZoneTheLevelLacksStartsAtZoneZeroWithALogLine) {
  // One index past the end and one below zero, so both bounds are covered.
  for (int saved : {9, -3}) {
    game->SetCurrentGameZone(saved);
    // Cleared on each pass so that the count covers this load alone.
    log.Clear();
    Load();
    EXPECT_EQ(log.Count("is not one of the"), 1) << saved;
    EXPECT_EQ(mission->CurrentGameZone, Zone(0)) << saved;
    EXPECT_TRUE(Zone(0)->Node().ActiveSelf()) << saved;
    ASSERT_NE(Hero(), nullptr);
    EXPECT_NEAR(Hero()->Position().z, -10.0f, 0.2f) << saved;
  }
}

// The planner reads the level's fighters through the mission; once the level is gone no goal may
// reach into it.
TEST_F(MissionTest, PlannerZoneGoesWithTheLevel) {
  Load();
  // The cast converts to the interface type first, so the comparison holds wherever that base sits
  // inside the mission object.
  EXPECT_EQ(IPlannerZone::Instance(), static_cast<IPlannerZone*>(mission));
  ASSERT_TRUE(engine->Scenes().LoadSceneNow("Loading")) << engine->Scenes().LastError();
  Frames(2);
  EXPECT_EQ(IPlannerZone::Instance(), nullptr);
}

TEST_F(MissionTest, PoolsLendAndTakeBackWithTheHalfSecondDelay) {
  Load();
  // Three bodies are the whole pool: the three spawns below empty it and the fourth must fail.
  ASSERT_EQ(mission->HumansCache[0].Cache.size(), 3u);
  for (NodeHandle& h : mission->HumansCache[0].Cache) {
    EXPECT_EQ(h->Layer(), LiveHumanCache::cache_free);
    EXPECT_FALSE(h->ActiveSelf());
  }
  Agent* a = Spawn({-4, 0, 2});
  Agent* b = Spawn({4, 0, 2});
  Agent* c = Spawn({0, 0, 4});
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->Node().Layer(), LiveHumanCache::cache_inuse);
  EXPECT_EQ(a->EnemyType, E_EnemyType::SwordsMan);
  log.Clear();
  EXPECT_EQ(Spawn({0, 0, 6}), nullptr) << "an exhausted pool gives none";
  EXPECT_EQ(log.Count("exhausted"), 1);

  mission->ReturnHuman(a->Node());
  EXPECT_FALSE(a->Node().ActiveSelf()) << "switched off at once";
  EXPECT_EQ(Spawn({0, 0, 6}), nullptr) << "not reusable before 0.5 s";
  // 40 frames are about 0.67 s, past the 0.5 s (30 frames) for which a returned body is held back.
  Frames(40);
  EXPECT_EQ(a->Node().Layer(), LiveHumanCache::cache_free);
  EXPECT_NE(Spawn({0, 0, 6}), nullptr);
}

TEST_F(MissionTest, UnknownKindsLogAndGiveNone) {
  Load();
  EXPECT_EQ(mission->GetHuman(E_EnemyType::BossOrochi, nullptr), nullptr) << "no pool for it in this level";
  LiveHumanCache bad;
  bad.EnemyType = E_EnemyType::None;
  bad.MaxCount = 2;
  log.Clear();
  // With a count of 2 and no valid kind, Init must give up as a whole: one log line, not one per
  // body, and an empty cache.
  bad.Init();
  EXPECT_TRUE(bad.Cache.empty());
  EXPECT_EQ(log.Count("HumanCache::Init -  Unknow enemy type"), 1);
}

// The hero's swing resolved against enemies placed around it.
struct SwingCase {
  const char* what;
  Vec3 enemyAt;     // relative to the hero, who faces +Z
  float enemyYaw;   // 180: facing the hero
  bool damaged;
};

TEST_F(MissionTest, HeroSwingStrikesOnlyWhatIsInReachAndInFront) {
  Load();
  Agent* hero = Hero();
  ASSERT_NE(hero, nullptr);
  hero->Node().SetPositionAndRotation({0, 0, -10}, Quat::Identity());
  // Distances in the table scale with the hero's real weapon range, so the cases keep their
  // meaning if that range is tuned.
  float range = hero->BlackBoard.WeaponRange;
  const SwingCase cases[] = {
      {"in front, in reach", {0, 0, range * 0.8f}, 180, true},
      {"exactly at reach is inside", {0, 0, range}, 180, true},
      {"behind the hero", {0, 0, -1.5f}, 0, false},
      {"beside, outside the cone", {range * 0.9f, 0, 0.1f}, 270, false},
      {"too far", {0, 0, range * 1.5f}, 180, false},
      {"very close, any angle", {0.3f, 0, -0.3f}, 180, true},
  };
  // The sixth argument, 20, is the damage. The record allows no critical hit, so each case tests
  // reach and angle alone.
  AnimAttackData data("attackX", nullptr, 0.5f, 0.3f, 0.6f, 20.0f, 40.0f, 0.2f, E_CriticalHitType::None, false);
  for (const SwingCase& c : cases) {
    Agent* enemy = Spawn(hero->Position() + c.enemyAt, c.enemyYaw);
    ASSERT_NE(enemy, nullptr) << c.what;
    Frames(2);
    // Placed again because the enemy may have moved or turned during the two frames, and the edge
    // cases leave no room for drift.
    enemy->Node().SetPositionAndRotation(hero->Position() + c.enemyAt, Quat::Euler(0, c.enemyYaw, 0));
    enemy->BlackBoard.CriticalAllowed = false;
    float before = enemy->BlackBoard.Health;
    mission->CurrentGameZone->DoMeleeDamage(hero, nullptr, E_WeaponType::Katana, &data, false, false);
    Frames(3);
    EXPECT_EQ(enemy->BlackBoard.Health < before, c.damaged) << c.what;
    // There are more cases than the three bodies in the pool. Without this reset and the 40 frames
    // after it, the fourth spawn would return null.
    mission->CurrentGameZone->Reset();  // returns the enemy
    Frames(40);
  }
}

// A stroke whose record asks for slow motion slows the game when it lands a critical hit or a
// kill, and only then; time comes back to normal speed by itself.
TEST_F(MissionTest, ATellingBlowSlowsTheGame) {
  // One blow: whether its record asks for slow motion, how hard it hits, from which side, and
  // whether time should slow.
  struct Case {
    const char* what;
    bool flag;
    float damage;
    bool fromBehind;  // with a critical record: a critical hit
    bool slowed;
  };
  const Case cases[] = {
      {"flagged, kills", true, 1000, false, true},
      {"flagged, critical hit", true, 5, true, true},
      {"flagged, only wounds", true, 5, false, false},
      {"not flagged, kills", false, 1000, false, false},
  };
  Load();
  Agent* hero = Hero();
  ASSERT_NE(hero, nullptr);
  for (const Case& c : cases) {
    hero->Node().SetPositionAndRotation({0, 0, -10}, Quat::Identity());
    // The enemy stands 1.2 units ahead of the hero. Yaw 0 makes it look the same way as the hero,
    // so the blow lands on its back.
    Agent* enemy = Spawn({0, 0, -8.8f}, c.fromBehind ? 0 : 180);
    ASSERT_NE(enemy, nullptr) << c.what;
    Frames(2);
    enemy->Node().SetPositionAndRotation({0, 0, -8.8f}, Quat::Euler(0, c.fromBehind ? 0 : 180, 0));
    // A critical hit needs the enemy's consent as well as a critical record, so both are switched
    // together by the case.
    enemy->BlackBoard.CriticalAllowed = c.fromBehind;
    AnimAttackData data("attackXXXXX", nullptr, 0.5f, 0.3f, 0.6f, c.damage, 60.0f, 0.2f,
                        c.fromBehind ? E_CriticalHitType::Vertical : E_CriticalHitType::None, false);
    data.SloMotion = c.flag;
    // Guards against slow motion left over from the case before, which would make an unslowed blow
    // look slowed.
    ASSERT_FLOAT_EQ(Time::TimeScale(), 1.0f) << c.what;
    mission->CurrentGameZone->DoMeleeDamage(hero, nullptr, E_WeaponType::Katana, &data, false, false);
    Frames(3);
    EXPECT_EQ(Time::TimeScale() < 0.5f, c.slowed) << c.what;
    Frames(150);  // 2.5 s of real frames: back at full speed
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f) << c.what;
    // The physics step must come back too, not just the time scale.
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f) << c.what;
    mission->CurrentGameZone->Reset();
    Frames(40);
  }
}

// A body driven by the blow that kills or fells it stops at a wall: it never ends inside or
// beyond one.
TEST_F(MissionTest, DyingAndFelledBodiesStopAtAWall) {
  // How the enemy is brought down, and whether it is pushed again while lying.
  struct Case {
    const char* what;
    bool knockdown;
    bool pushedAfter;  // a push reaches the body once it lies
  };
  const Case cases[] = {{"killed", false, false}, {"knocked down", true, false}, {"killed, then pushed", false, true},
                        {"felled, then pushed", true, true}};
  Load();
  Agent* hero = Hero();
  ASSERT_NE(hero, nullptr);
  for (const Case& c : cases) {
    hero->Node().SetPositionAndRotation({0, 0, -10}, Quat::Identity());
    Agent* enemy = Spawn({0, 0, -8.8f}, 180);
    ASSERT_NE(enemy, nullptr) << c.what;
    Frames(2);
    enemy->Node().SetPositionAndRotation({0, 0, -8.8f}, Quat::Euler(0, 180, 0));
    enemy->BlackBoard.CriticalAllowed = false;
    SceneNode* wall = engine->CreateNode("Wall");
    wall->SetLayer(10);
    wall->SetPosition({0, 1.5f, -8.0f});
    auto* box = wall->AddComponent<BoxCollider>();
    // The wall is centred at z = -8 and is 0.2 thick, so its near face is at -8.1, 0.7 in front of
    // the enemy at -8.8.
    box->size = {6, 3, 0.2f};
    box->Refresh();
    Frames(2);
    // Both blows come from the hero's side and drive the body along +Z, toward the wall. The cast
    // on the null attack record selects the overload that takes one.
    if (c.knockdown)
      enemy->ReceiveKnockDown(hero, Vec3{0, 0, 4});
    else
      enemy->ReceiveDamage(hero, E_WeaponType::Katana, 1000, static_cast<const AnimAttackData*>(nullptr));
    // Either way the body gets 150 frames: all at once, or 60 to come to rest and 90 after the
    // push.
    Frames(c.pushedAfter ? 60 : 150);
    if (c.pushedAfter) {
      enemy->ReceiveImpuls(hero, Vec3{0, 0, 4});
      Frames(90);
    }
    // The limit is -8.4: the near face at -8.1 less 0.3 for the body's own extent, since Position
    // is a single point of it.
    EXPECT_LT(enemy->Position().z, -8.0f - 0.1f - 0.3f) << c.what << ": through the wall";
    // The next case spawns its enemy in the same place and builds its own wall, so this one must
    // go first.
    engine->Destroy(wall);
    mission->CurrentGameZone->Reset();
    Frames(40);
  }
}

TEST_F(MissionTest, TwoEnemiesInReachAreStruckOnSuccessiveFrames) {
  Load();
  Agent* hero = Hero();
  hero->Node().SetPositionAndRotation({0, 0, -10}, Quat::Identity());
  Agent* a = Spawn({-0.4f, 0, -8.8f});
  Agent* b = Spawn({0.4f, 0, -8.8f});
  Frames(2);
  // Side by side at equal distance, so neither is favoured by reach; the test expects the one
  // added first to be struck first.
  a->Node().SetPosition({-0.4f, 0, -8.8f});
  b->Node().SetPosition({0.4f, 0, -8.8f});
  a->BlackBoard.CriticalAllowed = b->BlackBoard.CriticalAllowed = false;
  float ha = a->BlackBoard.Health, hb = b->BlackBoard.Health;
  AnimAttackData data("attackX", nullptr, 0.5f, 0.3f, 0.6f, 10.0f, 60.0f, 0.2f, E_CriticalHitType::None, false);
  mission->CurrentGameZone->DoMeleeDamage(hero, nullptr, E_WeaponType::Katana, &data, false, false);
  // Single ticks matter here: with two at once both would be hurt and the order could not be seen.
  engine->Tick(1.0f / 60.0f);  // the routine waits for this frame's end, then strikes the first
  EXPECT_LT(a->BlackBoard.Health, ha);
  EXPECT_EQ(b->BlackBoard.Health, hb);
  engine->Tick(1.0f / 60.0f);
  EXPECT_LT(b->BlackBoard.Health, hb);
}

TEST_F(MissionTest, TheSwingPassesOverTheDeadAndTheKnockedDown) {
  Load();
  Agent* hero = Hero();
  hero->Node().SetPositionAndRotation({0, 0, -10}, Quat::Identity());
  Agent* lying = Spawn({-0.5f, 0, -8.8f});
  Agent* dead = Spawn({0.5f, 0, -8.8f});
  // Stands between the other two and slightly farther off, 1.4 units from the hero, so the swing
  // has to get past them to reach it.
  Agent* standing = Spawn({0, 0, -8.6f});
  ASSERT_TRUE(lying && dead && standing);
  Frames(2);
  lying->Node().SetPosition({-0.5f, 0, -8.8f});
  dead->Node().SetPosition({0.5f, 0, -8.8f});
  standing->Node().SetPosition({0, 0, -8.6f});
  for (Agent* a : {lying, dead, standing}) a->BlackBoard.CriticalAllowed = false;
  lying->BlackBoard.MotionType = E_MotionType::Knockdown;  // on the ground: finished only by a fatality
  lying->BlackBoard.KnockDownDamageDeadly = true;
  // Death is staged by writing the health, so the body stays where it is as a possible target.
  dead->BlackBoard.Health = 0;
  float lyingHealth = lying->BlackBoard.Health, standingHealth = standing->BlackBoard.Health;
  AnimAttackData data("attackX", nullptr, 0.5f, 0.3f, 0.6f, 10.0f, 60.0f, 0.2f, E_CriticalHitType::None, false);
  mission->CurrentGameZone->DoMeleeDamage(hero, nullptr, E_WeaponType::Katana, &data, false, false);
  // One target is struck per frame, so four frames would give all three bodies a turn if none were
  // skipped.
  Frames(4);
  EXPECT_EQ(lying->BlackBoard.Health, lyingHealth);
  EXPECT_EQ(dead->BlackBoard.Health, 0.0f);
  EXPECT_LT(standing->BlackBoard.Health, standingHealth);
}

TEST_F(MissionTest, AKilledEnemyFadesOutAndGoesBackToItsPool) {
  Load();
  Agent* enemy = Spawn({3, 0, -6});
  ASSERT_NE(enemy, nullptr);
  Frames(2);
  enemy->ReceiveEnviromentDamage(10000, {});
  EXPECT_FALSE(enemy->IsAlive());
  Frames(60 * 16);  // a death by the level waits 15 s, then fades out in a quarter of a second
  EXPECT_FALSE(enemy->Node().ActiveSelf()) << "the body faded and was handed back";
  // Switching off and becoming free are separate steps; these frames cover the half second between
  // them.
  Frames(40);
  EXPECT_EQ(enemy->Node().Layer(), LiveHumanCache::cache_free);
}

TEST_F(MissionTest, DeathRestartsFromTheLastSave) {
  Load();
  game->_GameType = E_GameType::SinglePlayer;
  game->SetMoney(300);
  game->Save_Save();
  Frames(1);
  game->SetMoney(900);  // earned after the save: lost on death
  Agent* enemy = Spawn({0, 0, 0});
  ASSERT_NE(enemy, nullptr);
  // The loss is declared directly, with the hero unharmed, so only the restart is under test.
  mission->EndOfMission(false);
  // Five seconds leave time for the whole restart, after which money, zone, enemies and hero are
  // all back at the saved state.
  Frames(60 * 5);
  EXPECT_EQ(game->Money(), 300);
  EXPECT_EQ(mission->GameZoneIndex(), 0);
  EXPECT_TRUE(Zone(0)->Node().ActiveSelf());
  EXPECT_TRUE(mission->CurrentGameZone->Enemies().empty()) << "the zone was reset";
  EXPECT_FALSE(enemy->Node().ActiveSelf());
  EXPECT_NEAR(Hero()->Position().z, -10.0f, 0.3f) << "back at the zone's spawn";
}

TEST_F(MissionTest, EnteringTheNextZoneSavesWithItsIndex) {
  Load();
  // The store keys read at the end belong to the single player save.
  game->_GameType = E_GameType::SinglePlayer;
  // Once in progress with every spawn zone finished, the zone is accomplished at the next step
  // and opens zone 1.
  auto* zone0 = static_cast<GameZone*>(Zone(0));
  // Finishing the spawn zones by hand saves fighting through them. Empty handles in the list are
  // skipped.
  for (auto& s : zone0->SpawnZones)
    if (SpawnZone* z = s.Get()) z->State = SpawnZone::E_State::E_FINISHED;
  mission->CurrentGameZone->SetInProgress();
  Frames(2);
  EXPECT_TRUE(Zone(1)->Node().ActiveSelf());
  Agent* hero = Hero();
  // Walk the hero into zone 1's volume.
  for (int i = 0; i < 200 && mission->GameZoneIndex() != 1; ++i) {
    // Steps of 0.15 with a tick after each let the zone's volume notice the hero instead of being
    // jumped over. 200 steps cover at most 30 units, so a zone that is never entered fails the
    // check below rather than looping on.
    hero->Node().SetPosition(hero->Position() + Vec3{0, 0, 0.15f});
    Frames(1);
  }
  EXPECT_EQ(mission->GameZoneIndex(), 1);
  // One more frame lets the save reach the store before it is read.
  Frames(1);
  EXPECT_EQ(engine->Store()->GetInt("SinglePlayerGameZone"), 1);
  EXPECT_EQ(engine->Store()->GetInt("SinglePlayerSaveExist"), 1);
  EXPECT_FALSE(Zone(0)->Node().ActiveSelf()) << "the zone before is locked";
}

}  // namespace
}  // namespace sk
