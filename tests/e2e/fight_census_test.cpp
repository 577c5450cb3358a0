// The fight census: the pilot plays every story level over a few seeds while the census watches
// each enemy kind. The assertions are about behaviour in bands, never exact counts: every kind
// strikes while the hero is in its reach, the kinds that own a block block, the bosses use their
// specials, no goal is searched again on every update, and a boss holds out at least 30 s.
// SK_CENSUS_SEEDS (default 2) and SK_CENSUS_SECONDS (game seconds per
// run from a level's start, default 90; a boss zone gets twice that) widen it; scripts/census
// runs the long version.
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>

#include "core/agent.h"
#include "fight_census.h"
#include "level_fixture.h"
#include "platform/game_time.h"
#include "platform/random.h"
#include "player/autoplay_pilot.h"

namespace sk {
namespace {

using K = E_EnemyType;

// The sanitizer tree checks the census's memory, not the fights (they are the same there, at ten
// times the cost): it plays two short runs and asserts only what holds for any run.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

class FightCensusTest : public test::TestLevel {
 protected:
  // One level, one seed: the pilot plays until the level ends or the frames run out; the hero
  // is brought back from near death so that every zone gets fought.
  void Play(const char* level, int zone, uint64_t seed, int frames, E_GameDifficulty difficulty) {
    NewRun();
    Random::Seed(seed);
    game->GameDifficulty = difficulty;
    game->SetCurrentGameZone(zone);
    Load(level);
    if (!mission) return;
    census.Attach(*mission);
    AutoplayPilot pilot(AutoplayPilot::E_Skill::Perfect, seed);
    for (int64_t f = 0; f < frames && engine->Scenes().ActiveSceneName() == level; ++f) {
      if (Agent* hero = mission->PlayerAgent(); hero && hero->IsAlive() &&
                                                hero->BlackBoard.Health < 0.3f * hero->BlackBoard.RealMaxHealth()) {
        hero->BlackBoard.Health = hero->BlackBoard.RealMaxHealth();
        ++census.heroRefills;
      }
      pilot.BeforeFrame(*engine, f);
      Frames(1);
      census.Sample(Time::TimeSinceLevelLoad(), Time::DeltaTime());
    }
    census.Detach();
    NewRun();  // the engine goes while the census still lives
  }
  test::FightCensus census;
};

TEST_F(FightCensusTest, EveryKindFightsAsDesigned) {
  const int seeds = test::EnvInt("SK_CENSUS_SEEDS", kSanitized ? 1 : 2);
  const int frames = 60 * test::EnvInt("SK_CENSUS_SECONDS", kSanitized ? 30 : 90);
  // Every level from its start, and the two boss levels from their boss zone as well.
  struct Run {
    const char* level;
    int zone;
  };
  const Run runs[] = {{"level01", 0}, {"level02", 0}, {"level03", 0}, {"level04", 0}, {"level04", 2},
                      {"level05", 0}, {"level06", 0}, {"level07", 0}, {"level07", 3}};
  const Run smoke[] = {{"level01", 0}, {"level07", 3}};
  for (const Run& r : kSanitized ? std::span<const Run>(smoke) : std::span<const Run>(runs))
    for (int s = 0; s < seeds; ++s)
      Play(r.level, r.zone, static_cast<uint64_t>(s + 1), r.zone > 0 ? 2 * frames : frames, E_GameDifficulty::Normal);
  std::printf("fight census: %d seeds per level, at most %d frames per run (boss zones twice); the hero struck %d times, rolled %d "
              "times, was hurt %d times and refilled %d times\n%s",
              seeds, frames, census.heroStrokes, census.heroRolls, census.heroInjuries, census.heroRefills,
              census.Table().c_str());
  if (kSanitized) {
    for (int k = 0; k < test::kCensusKinds; ++k)
      EXPECT_LE(census.Kind(static_cast<K>(k)).maxNoPlanStreak, 2) << k;
    return;
  }

  for (K kind : {K::SwordsMan, K::SwordsManLow, K::Peasant, K::Bowman, K::TwoSwordsMan, K::MiniBoss01, K::BossOrochi}) {
    SCOPED_TRACE(static_cast<int>(kind));
    ASSERT_TRUE(census.Present(kind)) << "a kind of the shipped levels never noticed the hero";
    const test::KindCensus& k = census.Kind(kind);
    EXPECT_GE(k.AttacksPerMinuteInReach(), 6.0f) << "strikes while the hero is in reach";
    EXPECT_GT(k.hitsOnHero, 0);
    EXPECT_LE(k.maxNoPlanStreak, 2) << "a goal searched again on every update";
  }
  for (K kind : {K::SwordsMan, K::SwordsManLow}) {
    EXPECT_GT(census.Kind(kind).blocks, 0) << static_cast<int>(kind);
    EXPECT_GT(census.Kind(kind).counters, 0) << static_cast<int>(kind);
  }
  EXPECT_GT(census.Kind(K::Peasant).stepBacks, 0) << "peasants harass: in and out";
  EXPECT_GT(census.Kind(K::TwoSwordsMan).planned[static_cast<size_t>(E_GOAPAction::attackWhirl)], 0);
  EXPECT_GT(census.Kind(K::MiniBoss01).planned[static_cast<size_t>(E_GOAPAction::attackRoll)], 0);
  EXPECT_GT(census.Kind(K::BossOrochi).planned[static_cast<size_t>(E_GOAPAction::attackBoss)], 0);
  EXPECT_GT(census.Kind(K::BossOrochi).counters, 0);
  for (K boss : {K::MiniBoss01, K::BossOrochi}) {
    const test::KindCensus& k = census.Kind(boss);
    ASSERT_GT(k.killed, 0) << static_cast<int>(boss);
    EXPECT_GE(k.MeanKillSeconds(), 30.0f) << static_cast<int>(boss);
  }
}

}  // namespace
}  // namespace sk
