// Spawn zones on the test level: zone 0 brings two swordsmen in at once, zone 1 runs rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/agent.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_clip.h"
#include "platform/random.h"
#include "world/game_links.h"
#include "world/game_zone.h"
#include "core/interaction_game_object.h"
#include "world/load_next_level.h"
#include "world/spawn_point_enemy.h"
#include "world/spawn_zone.h"
#include "level_fixture.h"

namespace sk {
namespace {

using Round = SpawnZone::RoundInfo;
using Info = SpawnZone::RoundInfo::SpawnInfo;
using ZoneState = SpawnZone::E_State;
constexpr float kFrame = 1.0f / 60.0f;

class SpawnZoneTest : public test::TestLevel {
 protected:
  ~SpawnZoneTest() override {
    GameLinks::calmMusic = {};
    GameLinks::actionMusic = {};
    Random::ClearInjected();
  }
  void LoadAt(int zone) {
    game->SetCurrentGameZone(zone);
    Load();
    Hero()->BlackBoard.Invulnerable = true;  // the enemies fight back; the tests are about spawning
  }
  GameZone* Zone(int i) { return static_cast<GameZone*>(mission->GameZones[i].Get()); }
  SpawnZone* Spawner(int i) { return Zone(i)->SpawnZones[0].Get(); }
  Agent* Hero() { return mission->PlayerAgent(); }
  float Now() const { return elapsed_; }

  // Moves the hero into the spawn zone's volume; the clock and the spawn log start with the
  // physics step that reports the hero inside (frames are shorter than physics steps).
  void Enter(SpawnZone* z) {
    Hero()->Node().SetPosition(z->Node().Position());
    spawner_ = z;
    spawned.clear();
    last_.clear();
    ZoneState before = z->State;
    for (int i = 0; i < 3 && z->State == before; ++i) {
      elapsed_ = 0;
      Step();
    }
  }
  void Step() {
    engine->Tick(kFrame);
    elapsed_ += kFrame;
    if (!spawner_) return;
    // An arrival is an entry that was not in the list a frame ago (pooled copies come back).
    std::vector<Agent*> now;
    for (const Handle<Agent>& h : spawner_->EnemiesAlive)
      if (Agent* a = h.Get()) {
        now.push_back(a);
        if (std::find(last_.begin(), last_.end(), a) == last_.end()) spawned.push_back({a, elapsed_});
      }
    last_ = std::move(now);
  }
  void RunFor(float seconds) {
    for (float end = elapsed_ + seconds; elapsed_ < end;) Step();
  }
  bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
    for (float end = elapsed_ + maxSeconds; elapsed_ < end;) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  static void Kill(Agent* a) { a->ReceiveEnviromentDamage(100000, Vec3{}); }

  struct Spawned {
    Agent* agent;
    float at;
  };
  std::vector<Spawned> spawned;

 private:
  SpawnZone* spawner_ = nullptr;
  std::vector<Agent*> last_;
  float elapsed_ = 0;
};

TEST_F(SpawnZoneTest, SimpleModeUsesEachPointFromItsDifficultyUp) {
  // Zone 0's first point is used from Easy up, its second from Normal up.
  struct Case {
    E_GameDifficulty difficulty;
    size_t enemies;
  };
  const Case cases[] = {{E_GameDifficulty::Easy, 1}, {E_GameDifficulty::Normal, 2}, {E_GameDifficulty::Hard, 2}};
  for (const Case& c : cases) {
    LoadAt(0);
    game->GameDifficulty = c.difficulty;
    SpawnZone* z = Spawner(0);
    ASSERT_EQ(z->State, ZoneState::E_WAITING_FOR_START);
    Enter(z);
    EXPECT_EQ(z->State, ZoneState::E_SPAWNING_ENEMIES);
    EXPECT_EQ(Zone(0)->State, GameZone::E_State::E_IN_PROGRESS);
    RunFor(2);
    EXPECT_EQ(spawned.size(), c.enemies) << static_cast<int>(c.difficulty);
    EXPECT_EQ(z->State, ZoneState::E_SPAWNING_ENEMIES) << "4 s pass before the fight counts as under way";
    ASSERT_TRUE(RunUntil([&] { return z->State == ZoneState::E_IN_PROGRESS; }, 4));
    EXPECT_GT(Now(), 4.2f);
    EXPECT_LT(Now(), 5.2f);
    for (auto& s : spawned) {
      EXPECT_EQ(s.agent->EnemyType, E_EnemyType::SwordsMan);
      EXPECT_NEAR(s.agent->Position().z, 2.0f, 0.6f) << "at a spawn point of zone 0";
    }
    EXPECT_EQ(Zone(0)->Enemies().size(), c.enemies) << "the game zone knows them too";
  }
}

TEST_F(SpawnZoneTest, WhenAllItsEnemiesAreDeadTheZoneFinishesAndTheGameZoneOpensTheNext) {
  SoundClip calm("calm", 1, 8000, std::vector<float>(8000, 0.0f));
  SoundClip action("action", 1, 8000, std::vector<float>(8000, 0.0f));
  LoadAt(0);
  // After the level's own sound table has published its tracks.
  GameLinks::calmMusic = {&calm, 0.5f, 0, 0};
  GameLinks::actionMusic = {&action, 0.8f, 0, 0};
  SpawnZone* z = Spawner(0);
  Enter(z);
  Frames(2);
  EXPECT_EQ(mission->Music->clip, &action);
  RunFor(2);
  ASSERT_EQ(spawned.size(), 2u);

  // Walking out and in again while it fights changes nothing.
  Hero()->Node().SetPosition({0, 0, -10});
  RunFor(0.2f);
  Enter(z);
  RunFor(1);
  EXPECT_EQ(spawned.size(), 2u) << "no third enemy";
  EXPECT_EQ(z->GetEnemyCount(), 2);

  ASSERT_TRUE(RunUntil([&] { return z->State == ZoneState::E_IN_PROGRESS; }, 5));
  Kill(z->GetEnemy(0));
  RunFor(0.2f);
  EXPECT_EQ(z->State, ZoneState::E_IN_PROGRESS) << "one is still standing";
  EXPECT_TRUE(z->IsActive());
  EXPECT_FALSE(Zone(1)->Node().ActiveSelf());
  Kill(z->GetEnemy(0));
  RunFor(0.1f);
  EXPECT_EQ(z->State, ZoneState::E_FINISHED);
  EXPECT_FALSE(z->IsActive());
  EXPECT_EQ(mission->Music->clip, &calm);
  EXPECT_EQ(Zone(0)->State, GameZone::E_State::E_ACCOMPLISHED);
  EXPECT_TRUE(Zone(1)->Node().ActiveSelf()) << "the next zone opens";

  // A restart (the hero's death) waits for the hero again.
  Zone(0)->Reset();
  EXPECT_EQ(z->State, ZoneState::E_WAITING_FOR_START);
}

// One timeline of rounds in zone 1: whose arrival time is measured, and what the test does meanwhile.
struct RoundsCase {
  const char* what;
  std::vector<Round> rounds;
  float killFirstAt;      // kill the first enemy then (< 0: never)
  bool returnKilled;      // and give it back to its pool at once
  size_t watch;           // index of the arrival to time
  float expectedAt;       // seconds after entry
  float tolerance;
};

Info Enemy(E_EnemyType type, float delay = 0, bool key = false) {
  Info i;
  i.EnemyType = type;
  i.SpawnDelay = delay;
  i.WhenKilledStopSpawn = key;
  return i;
}
Round MakeRound(std::vector<Info> spawns, float delay = 0, int minAlive = 0) {
  Round r;
  r.Spawns = std::move(spawns);
  r.SpawnDelay = delay;
  r.MinEnemiesFomLastRound = minAlive;
  return r;
}

TEST_F(SpawnZoneTest, RoundsWaitTheirDelayOrLessWhenFewAreLeft) {
  const E_EnemyType S = E_EnemyType::SwordsMan, P = E_EnemyType::Peasant;
  const RoundsCase cases[] = {
      {"two stand: the round waits its full delay (twenty checks)",
       {MakeRound({Enemy(S), Enemy(S)}), MakeRound({Enemy(P)}, 10, 1)}, -1, false, 2, 10.4f, 0.25f},
      {"one stands: the round starts at the first check",
       {MakeRound({Enemy(S)}), MakeRound({Enemy(P)}, 10, 1)}, -1, false, 1, 0.1f, 0.1f},
      {"a kill lets the round start at the next check",
       {MakeRound({Enemy(S), Enemy(S)}), MakeRound({Enemy(P)}, 10, 1)}, 3.0f, false, 2, 3.45f, 0.3f},
      {"an enemy's own delay comes before it",
       {MakeRound({Enemy(S), Enemy(P, 1.5f)})}, -1, false, 1, 1.6f, 0.1f},
      {"a kind whose copies are all out waits until one is free again (0.5 s after its return)",
       {MakeRound({Enemy(P), Enemy(P), Enemy(P)})}, 1.0f, true, 2, 1.6f, 0.15f},
  };
  for (const RoundsCase& c : cases) {
    LoadAt(1);
    game->GameDifficulty = E_GameDifficulty::Easy;  // rounds do not look at the points' difficulty
    SpawnZone* z = Spawner(1);
    z->SpawnRounds = c.rounds;
    Enter(z);
    bool killed = false;
    RunUntil(
        [&] {
          if (!killed && c.killFirstAt >= 0 && Now() >= c.killFirstAt && !spawned.empty()) {
            killed = true;
            Kill(spawned[0].agent);
            if (c.returnKilled) mission->ReturnHuman(spawned[0].agent->Node());
          }
          return spawned.size() > c.watch;
        },
        c.expectedAt + 2);
    ASSERT_GT(spawned.size(), c.watch) << c.what;
    EXPECT_NEAR(spawned[c.watch].at, c.expectedAt, c.tolerance) << c.what;
  }
}

TEST_F(SpawnZoneTest, KeyEnemysDeathStopsFurtherRoundsAndTheLevelExitOpensWhenTheRestFall) {
  LoadAt(1);
  SpawnZone* z = Spawner(1);
  // The level's own rounds: a key swordsman and a peasant, then a peasant (10 s, early at one
  // left) and a swordsman (5 s).
  ASSERT_EQ(z->SpawnRounds.size(), 3u);
  InteractionGameObject* lever = Zone(1)->InteractionObjects[0].Get();
  ASSERT_NE(lever, nullptr);
  EXPECT_TRUE(lever->Node().ActiveSelf());
  Enter(z);
  EXPECT_FALSE(lever->IsEnabled()) << "levers are off during the fight";
  EXPECT_FALSE(lever->Node().ActiveSelf());
  ASSERT_TRUE(RunUntil([&] { return spawned.size() == 2; }, 2));
  Agent* key = spawned[0].agent;
  EXPECT_EQ(key->EnemyType, E_EnemyType::SwordsMan);
  RunFor(1);
  Kill(key);  // the next round is waiting its delay: it never comes, nor does the last
  RunFor(12);
  EXPECT_EQ(spawned.size(), 2u);
  EXPECT_EQ(z->State, ZoneState::E_IN_PROGRESS);
  EXPECT_EQ(Zone(1)->State, GameZone::E_State::E_IN_PROGRESS);
  Kill(spawned[1].agent);
  RunFor(0.1f);
  EXPECT_EQ(z->State, ZoneState::E_FINISHED);
  EXPECT_EQ(Zone(1)->State, GameZone::E_State::E_ACCOMPLISHED);
  EXPECT_TRUE(Zone(1)->LoadNextLevel->Node().ActiveSelf()) << "the last zone switches its exit on";
  EXPECT_TRUE(lever->IsEnabled());
  EXPECT_TRUE(lever->Node().ActiveSelf());
}

// Spawn-point choice around the hero: offsets of the candidates, which of them an enemy
// occupies, and the index expected (an injected random draw decides when nothing scores).
struct ChoiceCase {
  const char* what;
  std::vector<Vec3> offsets;
  std::vector<bool> occupied;
  int injected;  // -1: no draw expected
  int expected;
};

TEST_F(SpawnZoneTest, SpawnPointChoicePrefersSevenAwayAndFreePoints) {
  const ChoiceCase cases[] = {
      {"closest to seven wins", {{3, 0, 0}, {0, 0, 7}, {-9, 0, 0}}, {false, false, false}, -1, 1},
      {"ties keep the earlier", {{4, 0, 4}, {-4, 0, 4}}, {false, false}, -1, 0},
      {"ten away beats twelve away", {{12, 0, 0}, {0, 0, 10}}, {false, false}, -1, 1},
      {"beyond 10.5 nothing scores: chosen at random", {{0, 0, 12}, {11, 0, 0}}, {false, false}, 1, 1},
      {"an occupied point is skipped", {{0, 0, 7}, {5, 0, 0}}, {true, false}, -1, 1},
      {"all occupied: chosen at random among them", {{0, 0, 7}, {6, 0, 0}}, {true, true}, 0, 0},
      {"all occupied, the other draw", {{0, 0, 7}, {6, 0, 0}}, {true, true}, 1, 1},
  };
  LoadAt(0);
  Agent* hero = Hero();
  hero->Node().SetPosition({0, 0, 4});  // inside zone 0, outside its spawn zone's volume
  SpawnZone* z = Spawner(0);
  for (const ChoiceCase& c : cases) {
    std::vector<ComponentRef<SpawnPointEnemy>> points;
    std::vector<SceneNode*> nodes;
    for (size_t i = 0; i < c.offsets.size(); ++i) {
      SceneNode* n = engine->CreateNode("point");
      n->SetPosition(hero->Position() + c.offsets[i]);
      n->AddComponent<SpawnPointEnemy>();
      points.push_back({n->Handle()});
      nodes.push_back(n);
      if (c.occupied[i]) {
        SceneNode* e = mission->GetHuman(E_EnemyType::SwordsMan, n);
        ASSERT_NE(e, nullptr) << c.what;
        Zone(0)->AddEnemy(e->GetComponent<Agent>());
      }
    }
    Random::ClearInjected();
    if (c.injected >= 0) Random::InjectInt(c.injected);
    SpawnPointEnemy* chosen = z->GetAvailableSpawnPoint(points);
    ASSERT_NE(chosen, nullptr) << c.what;
    EXPECT_EQ(&chosen->Node(), nodes[static_cast<size_t>(c.expected)]) << c.what;
    Zone(0)->Reset();  // gives the occupying enemies back
    for (SceneNode* n : nodes) engine->Destroy(n);
    Frames(40);  // the pool lends them again 0.5 s later
  }
  EXPECT_EQ(z->GetAvailableSpawnPoint({}), nullptr);
}

}  // namespace
}  // namespace sk
