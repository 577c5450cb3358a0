#include <functional>

#include "physics_fixture.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace sk::test {
namespace {

struct MoveCase {
  const char* name;
  std::function<void(PhysicsTest&)> level;  // built on top of the floor
  Vec3 move;
  Vec3 expectedFeet;
  Vec3 tolerance;
  uint8_t mustHave;
  uint8_t mustNotHave;
};

class ControllerMoves : public PhysicsTest {};

TEST_F(ControllerMoves, TableOfMoves) {
  const float skin = 0.02f;
  const MoveCase cases[] = {
      {"flat floor", [](PhysicsTest&) {}, {1, -0.1f, 0.5f}, {1, skin, 0.5f}, {0.02f, 0.02f, 0.02f}, kCollisionBelow,
       kCollisionSides | kCollisionAbove},
      // Wall face at z = 1: the capsule stops 0.4 + skin short of it and keeps all of its x.
      {"wall slide at 45 degrees",
       [](PhysicsTest& t) { t.Box("Wall", {0, 1, 1.5f}, {40, 2, 1}); },
       {1.5f, -0.1f, 1.5f}, {1.5f, skin, 1 - 0.4f - skin}, {0.05f, 0.02f, 0.02f}, kCollisionSides | kCollisionBelow,
       kCollisionAbove},
      {"step 0.3 is climbed",
       [](PhysicsTest& t) { t.Box("Step", {5.8f, 0.15f, 0}, {10, 0.3f, 40}); },
       {1.5f, -0.1f, 0}, {1.5f, 0.3f + skin, 0}, {0.05f, 0.03f, 0.01f}, kCollisionBelow, kCollisionSides},
      {"step 0.6 blocks",
       [](PhysicsTest& t) { t.Box("Step", {5.8f, 0.3f, 0}, {10, 0.6f, 40}); },
       {1.5f, -0.1f, 0}, {0.8f - 0.4f - skin, skin, 0}, {0.02f, 0.02f, 0.01f}, kCollisionSides | kCollisionBelow, 0},
      {"slope 30 is walked up", [](PhysicsTest& t) { t.Ramp(0.8f, 30); },
       {1.5f, -0.1f, 0}, {1.45f, 0.45f, 0}, {0.1f, 0.12f, 0.01f}, kCollisionBelow, kCollisionSides},
      {"slope 60 is refused", [](PhysicsTest& t) { t.Ramp(0.8f, 60); },
       {1.5f, -0.1f, 0}, {0.55f, skin, 0}, {0.2f, 0.05f, 0.01f}, kCollisionSides | kCollisionBelow, 0},
      // Ceiling 0.5 above the head: an upward move stops skin short of it.
      {"ceiling", [](PhysicsTest& t) { t.Box("Ceiling", {0, 2.8f, 0}, {40, 1, 40}); },
       {0, 1, 0}, {0, 2.3f - 1.8f - skin, 0}, {0.01f, 0.02f, 0.01f}, kCollisionAbove, kCollisionSides},
      {"into another actor's capsule", [](PhysicsTest& t) { t.Actor("Other", {1.5f, 0, 0}); },
       {2, -0.1f, 0}, {1.5f - 0.8f - skin, skin, 0}, {0.03f, 0.02f, 0.01f}, kCollisionSides | kCollisionBelow, 0},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine.reset();  // the old engine first, so the current one is never a dead one
    engine = std::make_unique<Engine>();
    Floor();
    c.level(*this);
    CharacterController* cc = Actor("Hero", {0, 0.5f, 0});
    Settle(cc);
    ASSERT_TRUE(cc->IsGrounded());
    ASSERT_NEAR(cc->Node().Position().y, skin, 0.02f);
    E_CollisionFlags flags = cc->Move(c.move);
    Vec3 p = cc->Node().Position();
    EXPECT_NEAR(p.x, c.expectedFeet.x, c.tolerance.x);
    EXPECT_NEAR(p.y, c.expectedFeet.y, c.tolerance.y);
    EXPECT_NEAR(p.z, c.expectedFeet.z, c.tolerance.z);
    EXPECT_EQ(flags & c.mustHave, c.mustHave) << int(flags);
    EXPECT_EQ(flags & c.mustNotHave, 0) << int(flags);
    EXPECT_EQ(cc->IsGrounded(), (flags & kCollisionBelow) != 0);
  }
}

}  // namespace
}  // namespace sk::test
