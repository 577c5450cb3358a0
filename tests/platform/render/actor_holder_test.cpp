// The box a frame that draws nothing tests an actor by before placing its parts: it must hold the
// bounds Sync gives in every pose (bones turned, stretched, scaled, the actor scaled and turned,
// parts beside the pelvis, a weapon on the hand), so that a camera that surely misses it misses
// the placed actor too; and it must refuse to answer once a part has changed shape.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/clips/body_part.h"
#include "platform/render/actor_renderer.h"
#include "platform/render/mat4.h"
#include "support/engine_fixture.h"

namespace sk {
namespace {

float At(Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

class ActorHolderTest : public test::EngineTest {
 protected:
  // A rig like the shipped one, small: pelvis with a leg and a spine, an arm with a sword on the
  // hand, and a satchel on a bone hung from the rig's root beside the pelvis.
  ActorRenderer* MakeActor() {
    actor_ = engine->CreateNode("Actor");
    SceneNode* rig = engine->CreateNode("Rig", actor_);
    SceneNode* pelvis = Bone("pelvis", rig, {0, 0.95f, 0}, E_BodyShape::Box, 0.2f, 0.15f);
    SceneNode* spine = Bone("spine", pelvis, {0, 0.1f, 0}, E_BodyShape::Capsule, 0.3f, 0.14f);
    SceneNode* chest = Bone("chest", spine, {0, 0.2f, 0}, E_BodyShape::Box, 0.3f, 0.2f);
    SceneNode* upper = Bone("upperArmR", chest, {0.2f, 0.25f, 0}, E_BodyShape::Capsule, 0.28f, 0.05f);
    SceneNode* lower = Bone("lowerArmR", upper, {0, -0.28f, 0}, E_BodyShape::Capsule, 0.25f, 0.045f);
    SceneNode* hand = Bone("handR", lower, {0, -0.25f, 0}, E_BodyShape::Box, 0.08f, 0.04f);
    engine->CreateNode("weaponR", hand)->SetLocalPosition({0, -0.07f, 0});
    SceneNode* thigh = Bone("thighL", pelvis, {-0.1f, 0, 0}, E_BodyShape::Capsule, 0.42f, 0.08f);
    Bone("shinL", thigh, {0, -0.42f, 0}, E_BodyShape::Capsule, 0.4f, 0.06f);
    Bone("satchel", rig, {0.25f, 0.8f, -0.15f}, E_BodyShape::Box, 0.2f, 0.1f);
    auto* r = actor_->AddComponent<ActorRenderer>();
    r->weapon = E_ActorWeapon::Sword;
    r->RefreshParts();
    return r;
  }
  SceneNode* Bone(const char* name, SceneNode* parent, Vec3 at, E_BodyShape shape, float length, float radius) {
    SceneNode* n = engine->CreateNode(name, parent);
    n->SetLocalPosition(at);
    auto* p = n->AddComponent<BodyPart>();
    p->shape = shape;
    p->length = length;
    p->radiusStart = p->radiusEnd = radius;
    p->axis = {0, 1, 0};
    parts_.push_back(p);
    bones_.push_back(n);
    return n;
  }
  // A fixed sequence, so a failure shows the same pose again.
  float Next(float lo, float hi) {
    seed_ = seed_ * 6364136223846793005ull + 1442695040888963407ull;
    return lo + (hi - lo) * static_cast<float>(seed_ >> 40) / static_cast<float>(1ull << 24);
  }
  Vec3 NextVec(float lo, float hi) { return {Next(lo, hi), Next(lo, hi), Next(lo, hi)}; }

  SceneNode* actor_ = nullptr;
  std::vector<SceneNode*> bones_;
  std::vector<BodyPart*> parts_;
  uint64_t seed_ = 7;
};

TEST_F(ActorHolderTest, HoldsTheBoundsSyncPlacesInEveryPoseAndAMissedHolderIsAMissedActor) {
  ActorRenderer* r = MakeActor();
  struct Case {
    const char* name;
    float turn;     // degrees each bone may turn per axis
    float stretch;  // metres a bone's offset may move per axis
    float scale;    // how far from 1 a bone's scale may stray per axis (negative: mirrored too)
    bool actorScaled;
  };
  const Case cases[] = {
      {"turned", 180, 0, 0, false},
      {"turned and stretched", 180, 0.6f, 0, false},
      {"scaled bones", 90, 0.2f, 0.5f, false},
      {"mirrored bones", 90, 0.1f, -1.5f, false},
      {"scaled actor", 180, 0.3f, 0.3f, true},
  };
  int missed = 0, near = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int pose = 0; pose < 200; ++pose) {
      actor_->SetPositionAndRotation(NextVec(-20, 20), Quat::Euler(NextVec(0, 360)));
      actor_->SetLocalScale(c.actorScaled ? NextVec(0.5f, 2.5f) : Vec3::One());
      for (SceneNode* b : bones_) {
        b->SetLocalRotation(Quat::Euler(NextVec(-c.turn, c.turn)));
        if (c.stretch > 0) b->SetLocalPosition(b->LocalPosition() + NextVec(-c.stretch, c.stretch) * 0.1f);
        Vec3 s = c.scale >= 0 ? Vec3::One() + NextVec(-c.scale, c.scale)
                              : Vec3{Next(c.scale, -c.scale), Next(c.scale, -c.scale), Next(c.scale, -c.scale)};
        b->SetLocalScale(s);
      }
      r->weaponVisible = pose % 3 != 0;
      Bounds holder;
      ASSERT_TRUE(r->SyncHolder(holder));
      r->Sync(false);
      const Bounds placed = r->WorldBounds();
      ASSERT_FALSE(placed.IsEmpty());
      for (int axis = 0; axis < 3; ++axis) {
        ASSERT_LE(At(holder.Min(), axis), At(placed.Min(), axis)) << "pose " << pose << " axis " << axis;
        ASSERT_GE(At(holder.Max(), axis), At(placed.Max(), axis)) << "pose " << pose << " axis " << axis;
      }
      // Cameras around the actor, some grazing it: surely missing the holder is missing it.
      for (int k = 0; k < 8; ++k) {
        Vec3 eye = placed.center + NextVec(-8, 8);
        // Half the cameras look away from it.
        Vec3 towards = (placed.center + NextVec(-6, 6)) - eye;
        Quat look = LookRotation(k % 2 ? towards : towards * -1.0f);
        Frustum f = Frustum::FromViewProjection(Mat4::Perspective(Next(20, 90), 16.0f / 9.0f, 0.3f, Next(2, 40)) *
                                                Mat4::View(eye, look));
        if (f.SurelyMisses(holder.center, holder.extents)) {
          ++missed;
          ASSERT_FALSE(f.Intersects(placed.center, placed.extents)) << "pose " << pose << " camera " << k;
        } else if (!f.Intersects(placed.center, placed.extents)) {
          ++near;
        }
      }
    }
  }
  // Both kinds of camera must have come up, or the check proves little.
  EXPECT_GT(missed, 1000);
  EXPECT_GT(near, 300);
}

TEST_F(ActorHolderTest, AChangedPartLeavesTheAnswerToSync) {
  ActorRenderer* r = MakeActor();
  // Alone, and right after SyncAnchor (which looks at the parts itself when there is no shadow).
  for (bool shadow : {true, false})
    for (bool afterAnchor : {false, true}) {
      SCOPED_TRACE(testing::Message() << "shadow " << shadow << ", after the anchor " << afterAnchor);
      r->blobShadow = shadow;
      Bounds holder;
      if (afterAnchor) r->SyncAnchor();
      ASSERT_TRUE(r->SyncHolder(holder));
      parts_[1]->length += 1.5f;  // a longer spine than the mesh was built with
      if (afterAnchor) r->SyncAnchor();
      EXPECT_FALSE(r->SyncHolder(holder));
      r->Sync();  // rebuilds the mesh from the part as it is now
      if (afterAnchor) r->SyncAnchor();
      ASSERT_TRUE(r->SyncHolder(holder));
      const Bounds placed = r->WorldBounds();
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_LE(At(holder.Min(), axis), At(placed.Min(), axis));
        EXPECT_GE(At(holder.Max(), axis), At(placed.Max(), axis));
      }
    }
}

}  // namespace
}  // namespace sk
