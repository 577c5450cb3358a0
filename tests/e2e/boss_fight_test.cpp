// Boss fights against the pilot at its three skills: the level starts at its boss zone and the
// fight ends with the boss's death (a win) or the hero's first death (a loss). Over 20 seeds the
// average pilot wins 25-75 % at every difficulty; the perfect one wins at least as often, the
// poor one at most as often. The short version (CI) fights at Normal over SK_BOSS_SEEDS seeds
// (default 2) per boss and skill; SK_BOSS_ALL=1 fights at every difficulty, and scripts/census runs
// that with 20 seeds and asserts the 25-75 % band for the average pilot.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "core/agent.h"
#include "fight_census.h"
#include "level_fixture.h"
#include "platform/game_time.h"
#include "platform/random.h"
#include "player/autoplay_pilot.h"
#include "world/game_zone_baze.h"

namespace sk {
namespace {

using Skill = AutoplayPilot::E_Skill;
using D = E_GameDifficulty;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // the sanitizer tree checks memory: one short fight per skill
#else
constexpr bool kSanitized = false;
#endif

struct Boss {
  const char* level;
  int zone;
  E_EnemyType kind;
};
const Boss kBosses[] = {{"level04", 2, E_EnemyType::MiniBoss01}, {"level07", 3, E_EnemyType::BossOrochi}};

struct Outcome {
  bool won = false, fought = false;
  float seconds = 0;  // from the boss's noticing the hero to the end
};

class BossFightTest : public test::TestLevel {
 protected:
  const Agent* FindBoss(E_EnemyType kind) const {
    GameZoneBaze* zone = mission ? mission->CurrentGameZone : nullptr;
    if (!zone) return nullptr;
    for (const Handle<Agent>& h : zone->Enemies())
      if (const Agent* a = h.Get(); a && a->EnemyType == kind) return a;
    return nullptr;
  }
  Outcome Fight(const Boss& boss, D difficulty, Skill skill, uint64_t seed) {
    NewRun();
    Random::Seed(seed);
    game->GameDifficulty = difficulty;
    game->SetCurrentGameZone(boss.zone);
    // What a player has bought by the last levels: more health, a better sword, longer combos.
    game->HealthLevel = E_HealthLevel::Three;
    game->SwordLevel = E_SwordLevel::Three;
    game->ComboLevel.fill(E_ComboLevel::Two);
    Load(boss.level);
    Outcome o;
    if (!mission) return o;
    AutoplayPilot pilot(skill, seed);
    census.Attach(*mission);
    Handle<Agent> bossHandle;
    float began = -1;
    const float limit = kSanitized ? 20 : 300;  // game seconds
    for (int64_t f = 0; f < 60 * 400; ++f) {
      Agent* hero = mission->PlayerAgent();
      if (!hero || !hero->IsAlive()) break;  // the first death ends the fight
      if (!bossHandle.Get())
        if (const Agent* b = FindBoss(boss.kind)) bossHandle = Handle<Agent>(const_cast<Agent*>(b));
      const Agent* b = bossHandle.Get();
      if (b && began < 0 && b->IsAlive()) began = Time::TimeSinceLevelLoad();
      if (b && !b->IsAlive()) {
        o.won = true;
        break;
      }
      if (began >= 0 && Time::TimeSinceLevelLoad() - began > limit) break;
      if (std::getenv("SK_BOSS_TRACE") && f % 300 == 0) {
        int alive = 0;
        for (const Handle<Agent>& h : mission->CurrentGameZone->Enemies())
          if (h.Get() && h.Get()->IsAlive()) ++alive;
        std::printf("t=%.1f hero %.0f boss %.0f alive %d dist %.1f\n", static_cast<double>(Time::TimeSinceLevelLoad()),
                    static_cast<double>(hero->BlackBoard.Health), static_cast<double>(b ? b->BlackBoard.Health : -1), alive,
                    static_cast<double>(b ? Distance(b->Position(), hero->Position()) : -1));
      }
      pilot.BeforeFrame(*engine, f);
      Frames(1);
      census.Sample(Time::TimeSinceLevelLoad(), Time::DeltaTime());
      if (engine->Scenes().ActiveSceneName() != boss.level) break;
    }
    o.fought = began >= 0;
    o.seconds = o.fought ? Time::TimeSinceLevelLoad() - began : 0;
    census.Detach();
    NewRun();
    return o;
  }
  test::FightCensus census;  // who hurt the hero, for the printed table
  struct Tally {
    int fights = 0, wins = 0;
    float seconds = 0;
    float WinShare() const { return fights ? static_cast<float>(wins) / static_cast<float>(fights) : 0; }
  };
  Tally Series(D difficulty, Skill skill, int seeds) {
    Tally t;
    for (const Boss& boss : kBosses) {
      if (kSanitized && boss.kind != E_EnemyType::BossOrochi) continue;
      for (int s = 0; s < seeds; ++s) {
        const Outcome o = Fight(boss, difficulty, skill, static_cast<uint64_t>(100 + s));
        if (!o.fought) {
          ADD_FAILURE() << boss.level << ": the boss never came";
          continue;
        }
        ++t.fights;
        t.wins += o.won ? 1 : 0;
        t.seconds += o.seconds;
      }
    }
    return t;
  }
};

TEST_F(BossFightTest, TheAveragePilotWinsSomeAndLosesSomeAtEveryDifficulty) {
  const int seeds = test::EnvInt("SK_BOSS_SEEDS", kSanitized ? 1 : 2);
  const bool all = test::EnvInt("SK_BOSS_ALL", 0) == 1;
  const char* names[] = {"perfect", "average", "poor"};
  const char* levels[] = {"Easy", "Normal", "Hard"};
  for (D d : {D::Easy, D::Normal, D::Hard}) {
    if (!all && d != D::Normal) continue;
    Tally by[3];
    for (Skill s : {Skill::Perfect, Skill::Average, Skill::Poor}) {
      by[static_cast<int>(s)] = Series(d, s, seeds);
      const Tally& t = by[static_cast<int>(s)];
      std::printf("boss fights %-6s %-7s: %2d of %2d won (%3.0f %%), %5.1f s a fight\n", levels[static_cast<int>(d)],
                  names[static_cast<int>(s)], t.wins, t.fights, static_cast<double>(100 * t.WinShare()),
                  static_cast<double>(t.fights ? t.seconds / static_cast<float>(t.fights) : 0));
    }
    if (std::getenv("SK_BOSS_TRACE")) std::printf("%s", census.Table().c_str());
    census = test::FightCensus();
    SCOPED_TRACE(levels[static_cast<int>(d)]);
    if (kSanitized) continue;
    const Tally& avg = by[static_cast<int>(Skill::Average)];
    if (seeds >= 20) {
      EXPECT_GE(avg.WinShare(), 0.25f);
      EXPECT_LE(avg.WinShare(), 0.75f);
    } else {
      // Too few fights for a share: the skills must still tell apart, and the boss be beatable.
      EXPECT_GT(by[static_cast<int>(Skill::Perfect)].wins, 0) << "the perfect pilot never wins";
      EXPECT_LT(avg.wins, avg.fights) << "the average pilot never loses";
    }
    EXPECT_GE(by[static_cast<int>(Skill::Perfect)].WinShare(), avg.WinShare());
    EXPECT_LE(by[static_cast<int>(Skill::Poor)].WinShare(), avg.WinShare());
  }
}

}  // namespace
}  // namespace sk
