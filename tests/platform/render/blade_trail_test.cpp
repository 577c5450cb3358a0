// Blade trail sampling: what the ribbon is drawn through, taken from a real rig's sword socket.
#include <gtest/gtest.h>

#include "platform/render/actor_renderer.h"
#include "platform/render/blade_trail.h"
#include "support/engine_fixture.h"

namespace sk {
namespace {

// The trail sits on a node of its own and reaches the blade only through Follow. Tests move the
// hand and pass the time to Sync themselves, so no frames run and speeds and ages are exact.
class BladeTrailTest : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    SceneNode* actor = engine->CreateNode("Actor");
    hand = engine->CreateNode("weaponR", actor);
    body = actor->AddComponent<ActorRenderer>();
    body->weaponLength = 1.0f;
    body->RefreshParts();
    trail = engine->CreateNode("trail")->AddComponent<BladeTrail>();
    trail->lifetime = 0.2f;
    trail->Follow(body);
  }
  SceneNode* hand = nullptr;
  ActorRenderer* body = nullptr;
  BladeTrail* trail = nullptr;
};

TEST_F(BladeTrailTest, SamplesTheBladeAndMeasuresTipSpeed) {
  Vec3 hilt, tip;
  ASSERT_TRUE(body->BladeSegment(hilt, tip));
  EXPECT_NEAR(tip.z - hilt.z, 0.78f, 1e-4f) << "blade runs along the socket's forward axis";
  trail->Sync(1.0f);
  // The whole blade shifts sideways, so the tip covers 0.5 in 0.1 s, which gives the speed of 5
  // below.
  hand->SetPosition({0.5f, 0, 0});
  trail->Sync(1.1f);
  ASSERT_EQ(trail->SampleCount(), 2);
  EXPECT_NEAR(trail->SampleAt(1).speed, 5.0f, 1e-3f);
  EXPECT_FALSE(trail->WorldBounds().IsEmpty());
  trail->Sync(1.1f);  // a second pass in the same game instant (pause) adds nothing
  EXPECT_EQ(trail->SampleCount(), 2);
}

TEST_F(BladeTrailTest, OldSamplesAgeOutAndTheRingStaysBounded) {
  // Steps of 1 ms keep a full ring younger than the 0.2 s lifetime, so capacity and not age limits
  // the count; a kCapacity well above 200 would break this.
  for (int i = 0; i < 3 * BladeTrail::kCapacity; ++i) trail->Sync(0.001f * static_cast<float>(i));
  EXPECT_EQ(trail->SampleCount(), BladeTrail::kCapacity);
  float last = trail->SampleAt(trail->SampleCount() - 1).time;
  EXPECT_FLOAT_EQ(last, 0.001f * (3 * BladeTrail::kCapacity - 1));
  EXPECT_LT(trail->SampleAt(0).time, last);
  trail->Sync(last + 0.15f);
  // The sample taken at last + 0.15 is now 0.35 s old, past the 0.2 s lifetime, which leaves the
  // one added here.
  trail->Sync(last + 0.5f);
  EXPECT_EQ(trail->SampleCount(), 1) << "only the newest sample is younger than the lifetime";
}

TEST_F(BladeTrailTest, NoBladeOrNoActorNoSamples) {
  body->weaponVisible = false;
  trail->Sync(1.0f);
  EXPECT_EQ(trail->SampleCount(), 0);
  EXPECT_TRUE(trail->WorldBounds().IsEmpty());
  // Shown again, so that only the bow can be the reason for the empty trail below.
  body->weaponVisible = true;
  body->weapon = E_ActorWeapon::Bow;
  body->RefreshParts();
  trail->Sync(1.1f);
  EXPECT_EQ(trail->SampleCount(), 0) << "a bow leaves no streak";
  trail->Follow(nullptr);
  trail->Sync(1.2f);
  EXPECT_EQ(trail->SampleCount(), 0);
}

}  // namespace
}  // namespace sk
