// Enemies do not wait for the hero to strike first: the pilot walks the hero into level01's first
// fight and then lets go of every control; the enemies in reach must take his health.
#include <gtest/gtest.h>

#include "core/agent.h"
#include "level_fixture.h"
#include "platform/game_time.h"
#include "platform/input/input.h"
#include "player/autoplay_pilot.h"
#include "world/game_zone_baze.h"

namespace sk {
namespace {

class IdleHeroTest : public test::TestLevel {};

// The enemy of the current zone nearest to the hero, and its distance.
float NearestEnemy(Mission& mission, const Agent& hero) {
  float best = 1e9f;
  GameZoneBaze* zone = mission.CurrentGameZone;
  if (!zone) return best;
  for (const Handle<Agent>& h : zone->Enemies())
    if (const Agent* a = h.Get(); a && a->IsAlive())
      best = std::min(best, Distance(a->Node().Position(), hero.Node().Position()));
  return best;
}

TEST_F(IdleHeroTest, EnemiesStrikeAHeroWhoStandsStill) {
  Load("level01");
  AutoplayPilot pilot;
  Agent* hero = mission->PlayerAgent();
  ASSERT_NE(hero, nullptr);
  // Walk in until an enemy stands within a few metres.
  int64_t f = 0;
  for (; f < 60 * 60 && NearestEnemy(*mission, *hero) > 3.0f; ++f) {
    pilot.BeforeFrame(*engine, f);
    engine->Tick(1.0f / 60.0f);
  }
  ASSERT_LE(NearestEnemy(*mission, *hero), 3.0f) << "the pilot never reached the first fight";
  // Hands off: the pilot's stick and buttons let go, then no input at all for twenty seconds.
  Input& input = engine->System<Input>();
  input.SetVirtualAxis(E_VirtualAxis::Horizontal, 0);
  input.SetVirtualAxis(E_VirtualAxis::Vertical, 0);
  for (int b = 0; b < kVirtualButtonCount; ++b) input.SetVirtualButton(static_cast<E_VirtualButton>(b), false);
  const float before = hero->BlackBoard.Health;
  Frames(60 * 20);
  ASSERT_NE(mission->PlayerAgent(), nullptr);
  EXPECT_LT(mission->PlayerAgent()->BlackBoard.Health, before) << "nobody struck a hero who stood still";
}

}  // namespace
}  // namespace sk
