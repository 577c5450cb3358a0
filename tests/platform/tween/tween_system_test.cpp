// Moving a node along a Bezier path over time: the curve itself, timing, delay, replacement and
// the node dying under a move.
#include <gtest/gtest.h>

#include "platform/tween/tween_system.h"
#include "support/engine_fixture.h"

namespace sk {
namespace {

// Each axis is checked on its own, so a failure names the component that is off. `eps` is an
// absolute bound in the units of the position, not a relative one.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(BezierPath, CurvesThroughTheirControlPolygon) {
  struct Case {
    const char* what;
    std::vector<Vec3> points;
    float t;
    Vec3 expected;
  };
  // `start` counts as the first control point, so n added points give a curve of degree n. For the
  // quadratic at t = 0.5 the weights are 0.25, 0.5 and 0.25: x = 0.25*1 + 0.5*1 + 0.25*5 = 2 and z
  // = 0.25*3 + 0.5*7 + 0.25*3 = 5.
  const Case cases[] = {
      {"no point stays at the start", {}, 0.5f, {1, 2, 3}},
      {"one point is a straight line", {{3, 2, 3}}, 0.25f, {1.5f, 2, 3}},
      {"quadratic halfway", {{1, 2, 7}, {5, 2, 3}}, 0.5f, {2, 2, 5}},
      {"cubic ends on its last point", {{0, 0, 0}, {9, 9, 9}, {4, 4, 4}}, 1, {4, 4, 4}},
      {"t below 0 clamps to the start", {{3, 2, 3}}, -1, {1, 2, 3}},
      {"t above 1 clamps to the end", {{3, 2, 3}}, 7, {3, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BezierPath p;
    p.start = {1, 2, 3};
    for (Vec3 v : c.points) ASSERT_TRUE(p.Add(v));
    ExpectNear(p.Evaluate(c.t), c.expected);
  }
}

TEST(BezierPath, RefusesPointsBeyondItsCapacity) {
  BezierPath p;
  for (int i = 0; i < BezierPath::kMaxPoints; ++i) ASSERT_TRUE(p.Add({static_cast<float>(i), 0, 0}));
  EXPECT_FALSE(p.Add({100, 0, 0}));
  // The accepted points have x = 0 to kMaxPoints - 1, so the end shows that the refused point did
  // not overwrite the last one.
  EXPECT_EQ(p.End().x, BezierPath::kMaxPoints - 1);
}

class TweenTest : public test::EngineTest {
 protected:
  TweenSystem& Tweens() { return *TweenSystem::Current(); }
  // Builds a one-point path, which is a straight line. The path's start is left unset here; the
  // delay test below shows that the move takes it from the node.
  TweenMoveDef MoveTo(Vec3 target, float time, float delay = 0) {
    TweenMoveDef d;
    d.path.Add(target);
    d.time = time;
    d.delay = delay;
    return d;
  }
};

TEST_F(TweenTest, MovesOverItsTimeAndLandsExactly) {
  // 10 frames of 0.1 s: a 1 s move from 0 to 10 along x.
  SceneNode* n = engine->CreateNode("n");
  Tweens().MoveAlongPath(*n, MoveTo({10, 0, 0}, 1));
  Frames(5, 0.1f);
  EXPECT_NEAR(n->LocalPosition().x, 5, 1e-3f);
  EXPECT_TRUE(Tweens().IsMoving(*n));
  Frames(5, 0.1f);
  // The bound is far tighter than at the halfway check: the node has to end on the target itself,
  // without the rounding error of ten added 0.1 s steps.
  ExpectNear(n->LocalPosition(), {10, 0, 0}, 1e-6f);
  EXPECT_FALSE(Tweens().IsMoving(*n));
  // Frames after the end must not carry the node past its target.
  Frames(3, 0.1f);
  ExpectNear(n->LocalPosition(), {10, 0, 0}, 1e-6f);
}

TEST_F(TweenTest, ZeroTimeLandsInTheSameFrame) {
  SceneNode* n = engine->CreateNode("n");
  n->SetLocalPosition({1, 1, 1});
  Tweens().MoveAlongPath(*n, MoveTo({0, 8, -4}, 0));
  Frames(1);
  ExpectNear(n->LocalPosition(), {0, 8, -4}, 1e-6f);
  EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, DelayWaitsAndThePathStartsWhereTheNodeThenIs) {
  SceneNode* n = engine->CreateNode("n");
  Tweens().MoveAlongPath(*n, MoveTo({10, 0, 0}, 1, 0.5f));
  Frames(3, 0.1f);
  // Only 0.3 s of the 0.5 s delay has passed, so the move may not have written the position yet
  // and an exact comparison holds.
  EXPECT_EQ(n->LocalPosition().x, 0);
  n->SetLocalPosition({4, 0, 0});  // moved by someone else before the move begins
  Frames(2, 0.1f);                 // 0.5 s: the move begins here
  Frames(5, 0.1f);
  // Half of the way from 4 to 10 is 7. A start taken when the move was requested, at 0, would give
  // 5.
  EXPECT_NEAR(n->LocalPosition().x, 7, 1e-3f);
}

TEST_F(TweenTest, FollowsScaledTime) {
  SceneNode* n = engine->CreateNode("n");
  Time::SetTimeScale(2);
  Tweens().MoveAlongPath(*n, MoveTo({10, 0, 0}, 2));
  Frames(5, 0.1f);  // 1 s of game time
  EXPECT_NEAR(n->LocalPosition().x, 5, 1e-3f);
  // Frames still run at scale 0 but game time stands still, so the move must hold its place.
  Time::SetTimeScale(0);
  Frames(5, 0.1f);
  EXPECT_NEAR(n->LocalPosition().x, 5, 1e-3f);
}

TEST_F(TweenTest, ANewMoveReplacesTheRunningOne) {
  SceneNode* n = engine->CreateNode("n");
  Tweens().MoveAlongPath(*n, MoveTo({10, 0, 0}, 1));
  Frames(5, 0.1f);
  // The node is at x = 5 now and the new target has x = 5 too. If the first move kept running, it
  // would pull x on towards 10.
  Tweens().MoveAlongPath(*n, MoveTo({5, 0, 10}, 1));
  EXPECT_EQ(Tweens().ActiveCount(), 1);
  Frames(10, 0.1f);
  ExpectNear(n->LocalPosition(), {5, 0, 10});
}

TEST_F(TweenTest, StopAndDeathEndTheMove) {
  SceneNode* a = engine->CreateNode("a");
  SceneNode* b = engine->CreateNode("b");
  Tweens().MoveAlongPath(*a, MoveTo({10, 0, 0}, 1));
  Tweens().MoveAlongPath(*b, MoveTo({10, 0, 0}, 1));
  Frames(2, 0.1f);
  Tweens().Stop(*a);
  float stoppedAt = a->LocalPosition().x;
  // This move still has 0.8 s to go, so the system has to drop it by itself once its node is gone.
  engine->Destroy(b);
  Frames(3, 0.1f);
  // Stopping leaves the node where it was, about x = 2, and does not jump it to the target.
  EXPECT_EQ(a->LocalPosition().x, stoppedAt);
  EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST(TweenEase, KeepsItsEnds) {
  for (E_TweenEase e : {E_TweenEase::Linear, E_TweenEase::Smooth, E_TweenEase::EaseOut}) {
    EXPECT_NEAR(ApplyTweenEase(e, 0), 0, 1e-6f);
    EXPECT_NEAR(ApplyTweenEase(e, 1), 1, 1e-6f);
  }
  // Smooth is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
  EXPECT_NEAR(ApplyTweenEase(E_TweenEase::Smooth, 0.25f), 0.15625f, 1e-6f);
}

}  // namespace
}  // namespace sk
