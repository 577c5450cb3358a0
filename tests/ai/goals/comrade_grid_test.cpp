// The bucketed comrade probe must answer exactly as a scan of the zone list does: the same fighter,
// ties to the earlier in the list, after moves, deaths and list changes it was not told about.
#include <gtest/gtest.h>

#include <random>

#include "ai/goals/comrade_grid.h"
#include "goals_fixture.h"

namespace sk::test {
namespace {

class ComradeGridTest : public GoalsTest {
 protected:
  // Every corridor from every fighter in four directions, bucketed and scanned.
  void ExpectSameAnswers(ComradeGrid& grid, uint64_t stamp, const char* when) {
    ComradeGrid scan;
    scan.enabled = false;
    int found = 0;
    for (const Handle<Agent>& h : zone.enemies) {
      Agent* self = h.Get();
      if (!self) continue;
      Vec3 p = self->Position();
      for (Vec3 d : {self->Forward(), -self->Forward(), self->Right(), -self->Right()}) {
        Agent* want = scan.NearestInCorridor(zone.enemies, stamp, *self, p, p + d * 1.0f, p + d * 3.0f, 0.4f);
        Agent* got = grid.NearestInCorridor(zone.enemies, stamp, *self, p, p + d * 1.0f, p + d * 3.0f, 0.4f);
        ASSERT_EQ(got, want) << when;
        found += want != nullptr;
      }
    }
    EXPECT_GT(found, 20) << when;  // the crowd is close enough for the corridors to catch comrades
  }
};

TEST_F(ComradeGridTest, BucketedProbeAnswersAsTheScanOfTheList) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> at(-6.0f, 6.0f);
  std::uniform_int_distribution<int> yaw(0, 7);
  for (int i = 0; i < 80; ++i) MakeActor("fighter", {at(rng), 0, at(rng)}, 45.0f * static_cast<float>(yaw(rng)));
  // Two fighters on one spot, straight ahead of a third, and cell borders (multiples of 2 m).
  MakeActor("twinA", {10, 0, 12});
  MakeActor("twinB", {10, 0, 12});
  MakeActor("facingTwins", {10, 0, 10});
  MakeActor("onBorder", {4, 0, -2});
  MakeActor("nearBorder", {3.999f, 0, -0.4f});
  ComradeGrid grid;
  ExpectSameAnswers(grid, 1, "as placed");
  Agent* facing = zone.enemies[82].Get();
  EXPECT_EQ(grid.NearestInCorridor(zone.enemies, 1, *facing, facing->Position(), facing->Position() + Vec3{0, 0, 1},
                                   facing->Position() + Vec3{0, 0, 3}, 0.4f),
            zone.enemies[80].Get());

  // Moves the grid is not told of (the stamp stays), a death, a fighter turned invisible by
  // leaving the hierarchy.
  for (int i = 0; i < 80; i += 3) zone.enemies[static_cast<size_t>(i)].Get()->Node().SetPosition({at(rng), 0, at(rng)});
  zone.enemies[5].Get()->BlackBoard.Health = 0;
  zone.enemies[6].Get()->Node().SetActive(false);
  ExpectSameAnswers(grid, 1, "after moves and a death");

  // One fighter swapped for another in place, with a new stamp; then the list shrunk.
  std::swap(zone.enemies[10], zone.enemies[60]);
  ExpectSameAnswers(grid, 2, "after a swap");
  zone.enemies.resize(50);
  ExpectSameAnswers(grid, 2, "after the list shrank");
}

}  // namespace
}  // namespace sk::test
