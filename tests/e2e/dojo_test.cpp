// The survival dojo on its own scene: the start sequence, rounds in one go and in waves, the
// round saved on each win, and the end of the run. The tests swap in rounds of their own, built
// on the scene's spawn points, before the first round is activated (4.3 s after the start).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/agent.h"
#include "platform/game_time.h"
#include "platform/key_value_store.h"
#include "world/dojo_round.h"
#include "world/game_zone_dojo.h"
#include "world/spawn_point_enemy.h"
#include "level_fixture.h"

namespace sk {
namespace {

using Points = std::vector<ComponentRef<SpawnPointEnemy>>;
using ZoneState = GameZoneDojo::E_State;
using RoundState = DojoRound::E_RoundState;
constexpr float kFrame = 1.0f / 60.0f;

class Dojo : public test::TestLevel {
 protected:
  // Loads the dojo at `savedRound`; `make` (when given) builds the rounds to play instead of the
  // scene's once its spawn points exist.
  void Start(int savedRound, const std::function<std::vector<DojoRound>()>& make,
             E_GameType type = E_GameType::Survival) {
    game->_GameType = type;
    game->GameDifficulty = E_GameDifficulty::Hard;
    game->SetCurrentSurvivalRound(savedRound);
    Load("dojo");
    zone = dynamic_cast<GameZoneDojo*>(mission->GameZones[0].Get());
    ASSERT_NE(zone, nullptr);
    Hero()->BlackBoard.Invulnerable = true;
    points = zone->Rounds[1].SpawnPoints;  // the scene's wave round uses every corner
    ASSERT_GE(points.size(), 3u);
    if (make) zone->Rounds = make();
  }
  // A round in one go: one enemy of `kind` on each of the first `count` points.
  DojoRound Simple(int count, E_EnemyType kind = E_EnemyType::Peasant) {
    DojoRound r;
    for (int i = 0; i < count; ++i) {
      r.SpawnPoints.push_back(points[static_cast<size_t>(i)]);
      points[static_cast<size_t>(i)]->EnemyType = kind;
    }
    return r;
  }
  // A new run on a new engine, for the next case of a table.
  void TearDownRun() {
    if (!zone) return;
    zone = nullptr;
    mission = nullptr;
    engine.reset();
    engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    game = engine->CreateNode("Game")->AddComponent<Game>();
  }
  Agent* Hero() { return mission->PlayerAgent(); }
  bool Shown(const NodeHandle& banner) { return banner.Get() && banner.Get()->ActiveSelf(); }
  float Now() const { return Time::TimeSinceLevelLoad(); }
  bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
    for (float end = Now() + maxSeconds; Now() < end;) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  void RunFor(float seconds) {
    for (float end = Now() + seconds; Now() < end;) Frames(1);
  }
  void KillAll() {
    for (const Handle<Agent>& h : zone->Enemies())
      if (Agent* a = h.Get(); a && a->IsAlive()) a->ReceiveEnviromentDamage(10000, {});
  }
  int AliveInZone() {
    int n = 0;
    for (const Handle<Agent>& h : zone->Enemies())
      if (Agent* a = h.Get(); a && a->IsAlive()) ++n;
    return n;
  }
  // Plays the current round to its win: waits until everyone is in, kills them all.
  void WinRound(DojoRound& round) {
    ASSERT_TRUE(RunUntil([&] { return round.RoundState == RoundState::E_IN_PROGRESS; }, 12));
    KillAll();
    ASSERT_TRUE(RunUntil([&] { return zone->State != ZoneState::E_ROUND_IN_PROGRESS; }, 1));
  }
  std::string PoolsFree() {
    std::string out;
    for (const LiveHumanCache& pool : mission->HumansCache) {
      int free = 0;
      for (const NodeHandle& h : pool.Cache)
        if (h.Get() && h.Get()->Layer() == LiveHumanCache::cache_free) ++free;
      out += ", " + std::to_string(static_cast<int>(pool.EnemyType)) + ": " + std::to_string(free) + " of " +
             std::to_string(pool.Cache.size()) + " free";
    }
    return out;
  }
  int StoredRound() { return engine->Store()->GetInt(game->SlotPrefix() + "SurvivalRound", -1); }

  GameZoneDojo* zone = nullptr;
  Points points;
};

TEST_F(Dojo, StartSequenceHoldsTheHeroThenActivatesTheSavedRound) {
  Start(2, [&] { return std::vector<DojoRound>{Simple(1), Simple(1), Simple(1)}; });
  const float begun = 0;  // the sequence starts with the scene
  EXPECT_EQ(zone->State, ZoneState::E_WAITING_FOR_ROUND_START);
  // Frozen through the fade, the jump to the spawn point and the banner: about 4.3 s.
  while (Now() < begun + 4.2f) {
    EXPECT_TRUE(Hero()->BlackBoard.Stop()) << "at " << Now();
    if (Now() < begun + 2.75f || Now() > begun + 2.95f) {
      EXPECT_EQ(Shown(zone->StartDojo), Now() > begun + 2.85f) << "at " << Now();
    }
    Frames(1);
  }
  ASSERT_TRUE(RunUntil([&] { return zone->State == ZoneState::E_ROUND_IN_PROGRESS; }, 0.3f));
  EXPECT_NEAR(Now(), begun + 4.3f, 0.1f);
  EXPECT_FALSE(Hero()->BlackBoard.Stop());
  EXPECT_FALSE(Shown(zone->StartDojo));
  const Vec3 spawn = zone->PlayerSpawn.Get()->Position();
  EXPECT_NEAR((Hero()->Position() - spawn).Magnitude(), 0, 0.3f);
  // The saved round plays directly; the earlier ones never start.
  EXPECT_NE(zone->Rounds[2].RoundState, RoundState::E_WAITING_FOR_START);
  EXPECT_EQ(zone->Rounds[0].RoundState, RoundState::E_WAITING_FOR_START);
  EXPECT_EQ(zone->Rounds[1].RoundState, RoundState::E_WAITING_FOR_START);
}

TEST_F(Dojo, EachWonRoundSavesTheNextAndTheLastEndsTheRun) {
  Start(0, [&] { return std::vector<DojoRound>{Simple(1), Simple(2), Simple(1)}; });
  for (int r = 0; r < 2; ++r) {
    SCOPED_TRACE(r);
    Hero()->BlackBoard.Health = 10;
    WinRound(zone->Rounds[static_cast<size_t>(r)]);
    EXPECT_EQ(zone->State, ZoneState::E_ROUND_DONE);
    EXPECT_EQ(game->CurrentSurvivalRound(), r + 1);
    EXPECT_EQ(StoredRound(), r + 1);  // saved at once, in the survival slot
    EXPECT_TRUE(game->IsResumePossible(E_GameType::Survival));
    // 3 s later the won banner: the hero healed and held for its 2 s.
    ASSERT_TRUE(RunUntil([&] { return Shown(zone->AreaClear); }, 3.2f));
    const float shown = Now();
    while (Now() < shown + 1.9f) {
      EXPECT_TRUE(Hero()->BlackBoard.Stop());
      Frames(1);
    }
    ASSERT_TRUE(RunUntil([&] { return !Shown(zone->AreaClear); }, 0.3f));
    EXPECT_EQ(zone->State, ZoneState::E_WAITING_FOR_ROUND_START);  // the next start sequence
    // Healed while the banner shows (the hero's health climbs back over a moment).
    EXPECT_TRUE(RunUntil([&] { return Hero()->BlackBoard.Health >= Hero()->BlackBoard.RealMaxHealth(); }, 4));
  }
  WinRound(zone->Rounds[2]);
  EXPECT_EQ(zone->State, ZoneState::E_FINISHED);
  EXPECT_EQ(game->CurrentSurvivalRound(), 3);
  EXPECT_EQ(StoredRound(), 2);  // the last win saves nothing
  EXPECT_TRUE(Shown(zone->EndDojo));
  // Banner 1.5 s, the survival ending's 3 s and 1.1 s: the slot is cleared, the score screen comes.
  ASSERT_TRUE(RunUntil([&] { return engine->Scenes().ActiveSceneName() != "dojo"; }, 7));
  EXPECT_FALSE(game->IsResumePossible(E_GameType::Survival));
}

TEST_F(Dojo, AWaveComesEarlyOnlyWhenFewEnoughAreLeft) {
  struct Case {
    const char* name;
    bool killOne;
    float minDelay, maxDelay;  // from the end of the first wave to the second's enemy
  };
  const Case cases[] = {{"one of two killed: early", true, 0, 1.2f}, {"nobody killed: full delay", false, 5.4f, 6.6f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDownRun();
    DojoRound round;
    DojoRound::RoundInfo first;
    first.Spawns = {{E_EnemyType::SwordsMan}, {E_EnemyType::SwordsMan, {}, 0.3f}};
    DojoRound::RoundInfo second;
    second.SpawnDelay = 6;
    second.MinEnemiesFomLastRound = 1;
    second.Spawns = {{E_EnemyType::Peasant}};
    round.SpawnRounds = {first, second};
    Start(0, [&] {
      round.SpawnPoints = points;  // the scene's, known once it is loaded
      return std::vector<DojoRound>{round};
    });
    DojoRound& r = zone->Rounds[0];
    ASSERT_TRUE(RunUntil([&] { return r.EnemiesAlive.size() == 2; }, 6));
    const float firstDone = Now();
    if (c.killOne) r.EnemiesAlive[0]->ReceiveEnviromentDamage(10000, {});
    ASSERT_TRUE(RunUntil([&] { return r.RoundState == RoundState::E_IN_PROGRESS; }, 8));
    EXPECT_GE(Now() - firstDone, c.minDelay);
    EXPECT_LE(Now() - firstDone, c.maxDelay);
    // The round is won by its own list: every enemy of both waves dead.
    EXPECT_EQ(r.EnemiesAlive.size(), c.killOne ? 2u : 3u);
    KillAll();
    ASSERT_TRUE(RunUntil([&] { return r.RoundState == RoundState::E_FINISHED; }, 0.2f));
  }
}

TEST_F(Dojo, ARoundInOneGoSkipsPointsAboveTheDifficulty) {
  Start(0, [&] { return std::vector<DojoRound>{Simple(3), Simple(1)}; });
  points[0]->Difficulty = E_GameDifficulty::Easy;
  points[1]->Difficulty = E_GameDifficulty::Normal;
  points[2]->Difficulty = E_GameDifficulty::Hard;
  game->GameDifficulty = E_GameDifficulty::Normal;
  DojoRound& r = zone->Rounds[0];
  ASSERT_TRUE(RunUntil([&] { return r.RoundState == RoundState::E_IN_PROGRESS; }, 12));
  EXPECT_EQ(r.EnemiesAlive.size(), 2u);
  for (const Handle<Agent>& h : r.EnemiesAlive) EXPECT_EQ(h->EnemyType, E_EnemyType::Peasant);
}

TEST_F(Dojo, TheZoneListDropsOneDeadPerStepWhileTheRoundDropsThemAll) {
  Start(0, [&] { return std::vector<DojoRound>{Simple(3), Simple(1)}; });
  DojoRound& r = zone->Rounds[0];
  ASSERT_TRUE(RunUntil([&] { return r.RoundState == RoundState::E_IN_PROGRESS; }, 12));
  ASSERT_EQ(zone->Enemies().size(), 3u);
  KillAll();
  const float step = Time::FixedDeltaTime();
  RunFor(step);  // one physics step
  EXPECT_TRUE(r.EnemiesAlive.empty());
  EXPECT_EQ(r.RoundState, RoundState::E_FINISHED);
  EXPECT_EQ(zone->State, ZoneState::E_ROUND_DONE);
  // The zone stops updating once the round is won; what is left there goes with the next reset.
  EXPECT_GE(zone->Enemies().size(), 2u);
}

// Played outside survival (a story game type), a death restarts from the last save like a story
// zone: the dojo switches off and on, and the round it was in is played again from its start.
TEST_F(Dojo, ADeathOutsideSurvivalPlaysTheRoundAgain) {
  Start(0, [&] { return std::vector<DojoRound>{Simple(2), Simple(1)}; }, E_GameType::SinglePlayer);
  DojoRound& r = zone->Rounds[0];
  ASSERT_TRUE(RunUntil([&] { return r.RoundState == RoundState::E_IN_PROGRESS; }, 12));
  Hero()->ReceiveEnviromentDamage(100000, {});
  ASSERT_FALSE(Hero()->IsAlive());
  ASSERT_TRUE(RunUntil([&] { return Hero()->IsAlive(); }, 8)) << "the restart from the last save";
  EXPECT_EQ(engine->Scenes().ActiveSceneName(), "dojo");
  ASSERT_TRUE(RunUntil([&] { return zone->State == ZoneState::E_ROUND_IN_PROGRESS; }, 8)) << "the dojo stalled";
  ASSERT_TRUE(RunUntil([&] { return r.RoundState == RoundState::E_IN_PROGRESS; }, 12));
  EXPECT_EQ(AliveInZone(), 2);
  EXPECT_FALSE(Hero()->BlackBoard.Stop());
  WinRound(r);
  EXPECT_EQ(zone->State, ZoneState::E_ROUND_DONE);
}

TEST_F(Dojo, ASavedRoundBeyondTheRoundsPlaysTheLastWithALogLine) {
  Start(7, [&] { return std::vector<DojoRound>{Simple(1), Simple(1)}; });
  ASSERT_TRUE(RunUntil([&] { return zone->State == ZoneState::E_ROUND_IN_PROGRESS; }, 5));
  EXPECT_EQ(game->CurrentSurvivalRound(), 1);
  EXPECT_NE(zone->Rounds[1].RoundState, RoundState::E_WAITING_FOR_START);
  EXPECT_TRUE(log.Contains("saved survival round 7"));
}

TEST_F(Dojo, TheDojoSceneRoundsAllPlay) {
  // The scene's own rounds, won one after the other, end the run with the score screen.
  Start(0, nullptr);
  const int count = static_cast<int>(zone->Rounds.size());
  ASSERT_GE(count, 3);
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    DojoRound& r = zone->Rounds[static_cast<size_t>(i)];
    // Waves wait for their delay or for the living to thin out: keep killing until the round ends.
    ASSERT_TRUE(RunUntil(
        [&] {
          if (r.RoundState == RoundState::E_SPAWNING_ENEMIES || r.RoundState == RoundState::E_IN_PROGRESS) KillAll();
          return zone->State == ZoneState::E_ROUND_DONE || zone->State == ZoneState::E_FINISHED;
        },
        40))
        << "round state " << static_cast<int>(r.RoundState) << ", alive " << r.EnemiesAlive.size() << ", in zone "
        << zone->Enemies().size() << PoolsFree();
    if (i + 1 < count) {
      ASSERT_TRUE(RunUntil([&] { return zone->State == ZoneState::E_ROUND_IN_PROGRESS; }, 12));
    }
  }
  EXPECT_EQ(zone->State, ZoneState::E_FINISHED);
  EXPECT_TRUE(RunUntil([&] { return engine->Scenes().ActiveSceneName() != "dojo"; }, 7));
}

}  // namespace
}  // namespace sk
