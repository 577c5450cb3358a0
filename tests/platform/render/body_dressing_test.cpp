// An actor's dressing: merged into the mesh of the bone it sits on, hidden with that bone's part,
// and shared between actors of one look.
#include <gtest/gtest.h>

#include "platform/clips/body_part.h"
#include "platform/render/actor_renderer.h"
#include "platform/render/body_dressing.h"
#include "platform/render/mesh.h"
#include "support/engine_fixture.h"

namespace sk {
namespace {

class BodyDressingTest : public test::EngineTest {
 protected:
  // A two-bone body: a head with a part, and a socket bone without one.
  ActorRenderer* MakeActor(bool withHat) {
    SceneNode* actor = engine->CreateNode("Actor");
    SceneNode* head = engine->CreateNode("head", actor);
    engine->CreateNode("back", actor);
    auto* part = head->AddComponent<BodyPart>();
    part->shape = E_BodyShape::Sphere;
    part->radiusStart = 0.12f;
    part->length = 0.24f;
    part->axis = {0, 1, 0};
    auto* dress = actor->AddComponent<BodyDressing>();
    if (withHat) {
      DressPiece hat;
      hat.bone = "head";
      hat.shape = E_MeshShape::Cone;
      hat.radius = 0.4f;
      hat.radiusEnd = 0;
      hat.length = 0.17f;
      hat.position = {0, 0.2f, 0};
      hat.slot = "straw";
      dress->pieces.push_back(hat);
    }
    DressPiece quiver;
    quiver.bone = "back";
    quiver.shape = E_MeshShape::Cylinder;
    quiver.radius = 0.06f;
    quiver.length = 0.5f;
    dress->pieces.push_back(quiver);
    DressPiece stray;
    stray.bone = "tail";  // no such bone: left out
    dress->pieces.push_back(stray);
    auto* r = actor->AddComponent<ActorRenderer>();
    r->weapon = E_ActorWeapon::None;
    r->RefreshParts();
    return r;
  }
  static int PartOn(const ActorRenderer& r, const char* bone) {
    for (int i = 0; i < r.PartCount(); ++i)
      if (r.Part(i).bone.Get() && r.Part(i).bone->Name() == bone) return i;
    return -1;
  }
};

TEST_F(BodyDressingTest, PiecesMergeIntoTheirBoneAndFollowItsPart) {
  ActorRenderer* bare = MakeActor(false);
  ActorRenderer* hatted = MakeActor(true);
  int head = PartOn(*hatted, "head"), back = PartOn(*hatted, "back");
  ASSERT_GE(head, 0);
  ASSERT_GE(back, 0) << "a bone with dressing but no part still draws";
  EXPECT_EQ(hatted->PartCount(), 2) << "one mesh per bone; the piece on a missing bone is dropped";
  const MeshData& withHat = *hatted->Part(head).mesh;
  const MeshData& without = *bare->Part(PartOn(*bare, "head")).mesh;
  EXPECT_GT(withHat.TriangleCount(), without.TriangleCount());
  EXPECT_NEAR(withHat.bounds.Max().x, 0.4f, 2e-3f) << "the hat's brim widens the head's mesh";
  EXPECT_EQ(withHat.colors.size(), withHat.positions.size());

  hatted->Sync();
  EXPECT_TRUE(hatted->PartShown(head));
  hatted->Part(head).part->visible = false;  // a dead-body piece without its head
  EXPECT_FALSE(hatted->PartShown(head)) << "the hat goes with the head";
  EXPECT_TRUE(hatted->PartShown(back));
}

TEST_F(BodyDressingTest, ActorsOfOneLookShareTheirMeshes) {
  ActorRenderer* a = MakeActor(true);
  ActorRenderer* b = MakeActor(true);
  ActorRenderer* other = MakeActor(false);
  int head = PartOn(*a, "head");
  EXPECT_EQ(a->Part(head).mesh, b->Part(PartOn(*b, "head")).mesh);
  EXPECT_NE(a->Part(head).mesh, other->Part(PartOn(*other, "head")).mesh);
}

}  // namespace
}  // namespace sk
