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
      // Up the slope with all of the horizontal move: foot on the plane plus skin along its normal.
      {"slope 30 is walked up", [](PhysicsTest& t) { t.Ramp(0.8f, 30); },
       {1.5f, -0.1f, 0}, {1.5f, 0.49f, 0}, {0.01f, 0.01f, 0.01f}, kCollisionBelow, kCollisionSides},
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

// Many small moves, as the game makes them each frame: steps and slopes must hold up over time,
// not just in one big move.
TEST_F(ControllerMoves, WalkingInSmallMovesClimbsStairsAndGentleSlopesOnly) {
  struct Walk {
    const char* name;
    std::function<void(PhysicsTest&)> level;
    float minY, maxY;
  };
  const Walk walks[] = {
      {"stairs of 0.25", [](PhysicsTest& t) {
         for (int i = 0; i < 4; ++i) {
           float top = 0.25f * (i + 1);
           t.Box("Stair", {1 + 0.5f * i + 5, top * 0.5f, 0}, {10, top, 4});
         }
       }, 1.0f, 1.05f},
      {"slope 30", [](PhysicsTest& t) { t.Ramp(0.8f, 30, 8); }, 1.2f, 2.0f},
      {"slope 60", [](PhysicsTest& t) { t.Ramp(0.8f, 60, 8); }, -0.01f, 0.05f},
  };
  for (const Walk& w : walks) {
    SCOPED_TRACE(w.name);
    engine.reset();
    engine = std::make_unique<Engine>();
    Floor();
    w.level(*this);
    CharacterController* cc = Actor("Hero", {0, 0.1f, 0});
    Settle(cc);
    for (int i = 0; i < 40; ++i) cc->Move({0.1f, -0.15f, 0});
    float y = cc->Node().Position().y;
    EXPECT_GE(y, w.minY);
    EXPECT_LE(y, w.maxY);
    EXPECT_TRUE(cc->IsGrounded());
  }
}

TEST_F(ControllerMoves, SteepSlopeUnderfootIsSlidDown) {
  Floor();
  Ramp(0, 60, 2);
  CharacterController* cc = Actor("Hero", {1, 2.5f, 0});
  float startY = 0;
  for (int i = 0; i < 60; ++i) {
    cc->Move({0, -0.15f, 0});
    if (i == 0) startY = cc->Node().Position().y;
  }
  EXPECT_LT(cc->Node().Position().y, startY - 0.5f);
  EXPECT_LT(cc->Node().Position().x, 1.0f) << "slid down the slope, away from its top";
}

// Off: actors pass through each other (whichever of the two has it off), yet the capsule still
// falls onto and rests on the ground, and walls still stop it.
TEST_F(ControllerMoves, DetectCollisionsOffPassesActorsButNotTheWorld) {
  Floor();
  Box("Wall", {4.5f, 1, 0}, {1, 2, 10});
  CharacterController* other = Actor("Other", {1.5f, 0, 0});
  CharacterController* hero = Actor("Hero", {0, 1, 0});
  hero->detectCollisions = false;
  Settle(hero);
  EXPECT_TRUE(hero->IsGrounded());
  EXPECT_NEAR(hero->Node().Position().y, 0.02f, 0.02f);

  E_CollisionFlags f = hero->Move({2, -0.1f, 0});
  EXPECT_NEAR(hero->Node().Position().x, 2, 0.01f) << "through the other actor";
  EXPECT_EQ(f & kCollisionSides, 0);
  hero->Move({3, -0.1f, 0});
  EXPECT_NEAR(hero->Node().Position().x, 4 - 0.4f - 0.02f, 0.02f) << "the wall still blocks";

  // The other way round: the mover detects, the one in the way does not.
  hero->detectCollisions = true;
  other->detectCollisions = false;
  hero->Node().SetPosition({0, 0.02f, 0});
  hero->Move({2, -0.1f, 0});
  EXPECT_NEAR(hero->Node().Position().x, 2, 0.01f);
}

TEST_F(ControllerMoves, OverlapsItDidNotCauseArePushedOut) {
  Floor();
  CharacterController* a = Actor("A", {0, 0.02f, 0});
  CharacterController* b = Actor("B", {0.5f, 0.02f, 0});  // placed half inside A
  b->Move({0, -0.05f, 0});
  EXPECT_GT(b->Node().Position().x, 0.5f + 0.2f) << "pushed away from A";
  EXPECT_NEAR(a->Node().Position().x, 0, 1e-5f) << "A is not moved by B's move";
  // A gate switched on around an actor does not hold it.
  BoxCollider* gate = Box("Gate", {0, 0.9f, 3}, {4, 1.8f, 0.6f});
  CharacterController* c = Actor("C", {0, 0.02f, 3.1f});
  for (int i = 0; i < 3; ++i) c->Move({0, -0.05f, 0.1f});
  EXPECT_GT(c->Node().Position().z, 3.3f + 0.4f - 0.01f) << "out of the gate on its far side";
  (void)gate;
}

// A lift's collider follows its node; the actor standing on it rides up.
TEST_F(ControllerMoves, ActorRidesAMovingLift) {
  Floor();
  BoxCollider* lift = Box("Lift", {0, 0.1f, 0}, {3, 0.2f, 3});
  CharacterController* cc = Actor("Hero", {0, 0.3f, 0});
  Settle(cc);
  ASSERT_NEAR(cc->Node().Position().y, 0.22f, 0.02f);
  for (int i = 0; i < 40; ++i) {
    lift->Node().SetPosition(lift->Node().Position() + Vec3(0, 0.05f, 0));
    cc->Move({0, -0.15f, 0});
    Frames(1);
  }
  EXPECT_NEAR(cc->Node().Position().y, 2.22f, 0.05f);
  EXPECT_TRUE(cc->IsGrounded());
}

TEST_F(ControllerMoves, VelocityIsWhatTheMoveAchievedOverTheFrame) {
  Floor();
  Box("Wall", {1.5f, 1, 0}, {1, 2, 10});
  CharacterController* cc = Actor("Hero", {0, 0.02f, 0});
  Settle(cc);
  Frames(1, 0.05f);
  cc->Move({0.2f, -0.01f, 0});
  EXPECT_NEAR(cc->Velocity().x, 0.2f / 0.05f, 0.01f);
  EXPECT_NEAR(cc->Velocity().y, 0, 0.05f);
  cc->Move({2, -0.01f, 0});  // only 0.38 more before the wall
  EXPECT_NEAR(cc->Velocity().x, (1 - 0.4f - 0.02f - 0.2f) / 0.05f, 0.05f);
}

TEST_F(ControllerMoves, MoveOfASwitchedOffControllerChangesNothing) {
  Floor();
  CharacterController* cc = Actor("Hero", {0, 0.02f, 0});
  cc->SetEnabled(false);
  EXPECT_EQ(cc->Move({1, 0, 0}), kCollisionNone);
  EXPECT_EQ(cc->Node().Position().x, 0);
  EXPECT_EQ(log.Count("Move while not in the collision world"), 1);
  cc->SetEnabled(true);
  cc->Move({1, -0.1f, 0});
  EXPECT_NEAR(cc->Node().Position().x, 1, 1e-4f);
}

// The game hides a dead body's capsule 20 below its node; the capsule is then out of every
// other actor's way.
TEST_F(ControllerMoves, CentreDroppedBelowTheFloorClearsTheWay) {
  Floor();
  CharacterController* body = Actor("Body", {1.5f, 0.02f, 0});
  CharacterController* hero = Actor("Hero", {0, 0.02f, 0});
  Settle(hero);
  body->detectCollisions = false;
  body->center = Vec3(0, 0.9f, 0) + Vec3::Up() * -20.0f;
  hero->Move({3, -0.1f, 0});
  EXPECT_NEAR(hero->Node().Position().x, 3, 1e-3f);
}

}  // namespace
}  // namespace sk::test
