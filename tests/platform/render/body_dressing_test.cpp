// An actor's body: parts, dressing and weapons merged into one skinned mesh, shared between
// actors of one look, bending smoothly at its joints, and cut into pieces with capped wounds.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/clips/body_part.h"
#include "platform/render/actor_renderer.h"
#include "platform/render/body_dressing.h"
#include "platform/render/mesh.h"
#include "support/engine_fixture.h"

namespace sk {
namespace {

class BodyDressingTest : public test::EngineTest {
 protected:
  // A small body: a torso with a head on top and an arm (upper, lower) hanging beside it, a hat,
  // a quiver on a bone without a part, and a piece on a bone that does not exist.
  ActorRenderer* MakeActor(bool withHat, E_ActorWeapon weapon = E_ActorWeapon::None) {
    SceneNode* actor = engine->CreateNode("Actor");
    SceneNode* torso = engine->CreateNode("torso", actor);
    torso->SetLocalPosition({0, 1, 0});
    SceneNode* head = engine->CreateNode("head", torso);
    head->SetLocalPosition({0, 0.5f, 0});
    SceneNode* upper = engine->CreateNode("upperArm", torso);
    upper->SetLocalPosition({0.3f, 0.45f, 0});
    SceneNode* lower = engine->CreateNode("lowerArm", upper);
    lower->SetLocalPosition({0, -0.28f, 0});
    engine->CreateNode("weaponR", lower)->SetLocalPosition({0, -0.25f, 0});
    engine->CreateNode("back", torso);
    auto part = [](SceneNode* n, E_BodyShape shape, float length, float radius, Vec3 axis) {
      auto* p = n->AddComponent<BodyPart>();
      p->shape = shape;
      p->length = length;
      p->radiusStart = p->radiusEnd = radius;
      p->axis = axis;
      return p;
    };
    part(torso, E_BodyShape::Capsule, 0.5f, 0.15f, {0, 1, 0});
    part(head, E_BodyShape::Sphere, 0.24f, 0.12f, {0, 1, 0});
    part(upper, E_BodyShape::Capsule, 0.28f, 0.05f, {0, -1, 0});
    part(lower, E_BodyShape::Capsule, 0.25f, 0.045f, {0, -1, 0});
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
      hat.rigid = true;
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
    r->weapon = weapon;
    r->RefreshParts();
    r->Sync();
    return r;
  }

  // Where the host puts vertex i this frame.
  static Vec3 Skinned(const ActorRenderer& r, int i) {
    const MeshData& m = *r.Mesh();
    Vec3 out;
    for (int k = 0; k < 4; ++k) {
      const SkinWeights& w = m.skin[static_cast<size_t>(i)];
      out = out + r.Palette()[w.bone[k]].MultiplyPoint(m.positions[static_cast<size_t>(i)]) * w.weight[k];
    }
    return out;
  }
};

TEST_F(BodyDressingTest, OneSkinnedMeshCarriesPartsDressingAndWeapon) {
  ActorRenderer* bare = MakeActor(false);
  ActorRenderer* hatted = MakeActor(true, E_ActorWeapon::Sword);
  ASSERT_NE(hatted->Mesh(), nullptr);
  const MeshData& m = *hatted->Mesh();
  EXPECT_TRUE(m.Skinned());
  EXPECT_EQ(m.colors.size(), m.positions.size());
  EXPECT_GT(m.TriangleCount(), bare->Mesh()->TriangleCount());
  EXPECT_NEAR(m.bounds.Max().x, 0.4f, 2e-3f) << "the hat's brim widens the mesh";
  EXPECT_GE(hatted->BoneIndex("back"), 0) << "a bone with dressing but no part is in the palette";
  EXPECT_GE(hatted->BoneIndex("weaponR"), 0);
  EXPECT_LT(hatted->BoneIndex("tail"), 0);
  for (const SkinWeights& w : m.skin) {
    float sum = w.weight[0] + w.weight[1] + w.weight[2] + w.weight[3];
    ASSERT_NEAR(sum, 1, 1e-4f);
    ASSERT_GE(w.weight[0], w.weight[1]);
    for (uint8_t b : w.bone) ASSERT_LT(b, hatted->BoneCount());
  }
  // In the bind pose every vertex stays where it was built.
  for (int i = 0; i < m.VertexCount(); i += 37) {
    Vec3 expect = hatted->Node().TransformPoint(m.positions[static_cast<size_t>(i)]);
    ASSERT_LT((Skinned(*hatted, i) - expect).Magnitude(), 1e-4f);
  }
}

TEST_F(BodyDressingTest, ActorsOfOneLookShareTheirMesh) {
  ActorRenderer* a = MakeActor(true);
  ActorRenderer* b = MakeActor(true);
  a->Node().SetPositionAndRotation({3.7f, 0.2f, -11.3f}, Quat::Euler(0, 77, 0));
  a->RefreshParts();  // collected where it stands: the same bind, the same mesh
  ActorRenderer* other = MakeActor(false);
  EXPECT_EQ(a->Mesh(), b->Mesh());
  EXPECT_NE(a->Mesh(), other->Mesh());
}

TEST_F(BodyDressingTest, AHiddenPartTakesItsDressingAlong) {
  ActorRenderer* r = MakeActor(true);
  int before = r->Mesh()->TriangleCount();
  r->Node().FindInDescendants("head")->GetComponent<BodyPart>()->visible = false;
  r->Sync();
  EXPECT_LT(r->Mesh()->TriangleCount(), before);
  EXPECT_LT(r->Mesh()->bounds.Max().x, 0.39f) << "the hat went with the head";
}

TEST_F(BodyDressingTest, TheElbowBendsSmoothlyAndTheWeaponHides) {
  ActorRenderer* r = MakeActor(false, E_ActorWeapon::Sword);
  const MeshData& m = *r->Mesh();
  int upper = r->BoneIndex("upperArm"), lower = r->BoneIndex("lowerArm"), socket = r->BoneIndex("weaponR");
  // Bind space: the elbow sits at (0.3, 1.17, 0).
  auto shareOf = [&](size_t i, int bone) {
    float s = 0;
    for (int k = 0; k < 4; ++k) s += m.skin[i].bone[k] == bone ? m.skin[i].weight[k] : 0;
    return s;
  };
  bool sawHalf = false;
  for (size_t i = 0; i < m.positions.size(); ++i) {
    Vec3 p = m.positions[i];
    if (std::fabs(p.x - 0.3f) > 0.06f || std::fabs(p.z) > 0.06f || p.y > 1.44f || p.y < 0.97f) continue;  // the arm
    float dy = p.y - 1.17f;
    if (std::fabs(dy) < 0.005f && std::fabs(shareOf(i, upper) - 0.5f) < 0.05f) sawHalf = true;
    if (dy > 0.12f && p.y < 1.38f) {
      EXPECT_GT(shareOf(i, upper), 0.99f) << "mid upper arm";
    }
    if (dy < -0.1f && p.y > 0.95f) {
      EXPECT_GT(shareOf(i, lower), 0.99f) << "mid forearm";
    }
    EXPECT_EQ(shareOf(i, socket), 0) << "the body never follows the weapon's socket";
  }
  EXPECT_TRUE(sawHalf) << "on the elbow's plane the arm is half upper, half lower";

  // Bend the elbow: the forearm's vertices go with it rigidly, the joint's lie between.
  SceneNode* forearm = r->Node().FindInDescendants("lowerArm");
  forearm->SetLocalRotation(Quat::Euler(-90, 0, 0));
  r->Sync();
  Transform bindLower = forearm->WorldTransform();
  bindLower.rotation = Quat::Identity();
  for (size_t i = 0; i < m.positions.size(); ++i) {
    if (shareOf(i, lower) < 0.999f) continue;
    Vec3 expect = forearm->WorldTransform().TransformPoint(bindLower.InverseTransformPoint(m.positions[i]));
    ASSERT_LT((Skinned(*r, static_cast<int>(i)) - expect).Magnitude(), 1e-3f);
  }
  Vec3 hilt, tip;
  EXPECT_TRUE(r->BladeSegment(hilt, tip));
  r->weaponVisible = false;
  r->Sync();
  const Mat4& hidden = r->Palette()[socket];
  EXPECT_EQ(hidden.MultiplyDirection({1, 1, 1}), (Vec3{0, 0, 0})) << "a hidden weapon collapses to a point";
}

// Edges of a closed surface are each shared by two triangles, once in each direction.
bool Closed(const MeshData& m) {
  std::map<std::pair<long, long>, int> edges;
  auto key = [&](uint32_t i) {
    Vec3 p = m.positions[i];
    return std::lround(p.x * 1e4) * 1000003L * 1000003L + std::lround(p.y * 1e4) * 1000003L + std::lround(p.z * 1e4);
  };
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
    for (int e = 0; e < 3; ++e) {
      long a = key(m.indices[t + e]), b = key(m.indices[t + (e + 1) % 3]);
      if (a == b) continue;
      edges[{a, b}] += 1;
    }
  for (const auto& [e, n] : edges) {
    auto back = edges.find({e.second, e.first});
    if (back == edges.end() || back->second != n) return false;
  }
  return true;
}

TEST_F(BodyDressingTest, APieceIsTheBodyCutAtTheJointWithCappedWounds) {
  ActorRenderer* whole = MakeActor(false);
  SceneNode* n = engine->CreateNode("Piece");
  ActorRenderer* head = nullptr;
  ActorRenderer* stump = nullptr;
  for (bool beyond : {true, false}) {
    ActorRenderer* r = MakeActor(false);
    r->cutJoints = {"head"};
    r->keepBeyondJoints = beyond;
    r->RefreshParts();
    r->Sync();
    (beyond ? head : stump) = r;
  }
  (void)n;
  ASSERT_NE(head->Mesh(), nullptr);
  ASSERT_NE(stump->Mesh(), nullptr);
  EXPECT_GT(head->Mesh()->bounds.Min().y, 1.4f) << "the head piece holds the head only";
  EXPECT_LT(stump->Mesh()->bounds.Max().y, 1.56f) << "the stump ends at the neck";
  EXPECT_LT(head->Mesh()->TriangleCount(), whole->Mesh()->TriangleCount());
  int flesh = 0;
  for (const Color& c : stump->Mesh()->colors) flesh += c.r > 0.5f && c.g < 0.15f ? 1 : 0;
  EXPECT_GT(flesh, 8) << "a flesh-coloured cap closes the stump";
  EXPECT_TRUE(Closed(*head->Mesh())) << "the head's wound is capped";
}

TEST_F(BodyDressingTest, ASliceKeepsOneSideOfTheMidPlane) {
  ActorRenderer* r = MakeActor(false);
  r->cutPlane = {1, 0, 0};
  r->RefreshParts();
  r->Sync();
  ASSERT_NE(r->Mesh(), nullptr);
  EXPECT_GT(r->Mesh()->bounds.Min().x, -1e-3f);
  EXPECT_GT(r->Mesh()->bounds.Max().x, 0.3f) << "the arm on that side stays";
}

// The coarse body stands in for the full one for actors small on screen, the caster body in the
// sun's depth pass: each must be the same body (the same bones, the same cuts, closed wounds,
// about the same size), only with fewer triangles.
TEST_F(BodyDressingTest, TheCoarseBodyIsTheSameBodyWithFewerTriangles) {
  struct Case {
    const char* name;
    std::vector<std::string> joints;
    bool beyond;
    Vec3 plane;
    bool hat;     // with a hat and a sword
    bool closed;  // the full body is a closed surface
  };
  const Case cases[] = {{"whole, hat and sword", {}, true, {}, true, false},
                        {"whole", {}, true, {}, false, true},
                        {"head piece", {"head"}, true, {}, false, true},
                        {"stump", {"head"}, false, {}, false, true},
                        {"slice", {}, true, {1, 0, 0}, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ActorRenderer* r = MakeActor(c.hat, c.hat ? E_ActorWeapon::Sword : E_ActorWeapon::None);
    r->cutJoints = c.joints;
    r->keepBeyondJoints = c.beyond;
    r->cutPlane = c.plane;
    r->RefreshParts();
    r->Sync();
    ASSERT_NE(r->Mesh(), nullptr);
    ASSERT_NE(r->CoarseMesh(), nullptr);
    ASSERT_NE(r->CasterMesh(), nullptr);
    const MeshData& full = *r->Mesh();
    EXPECT_LT(r->CoarseMesh()->TriangleCount(), full.TriangleCount() * 4 / 5);
    EXPECT_LT(r->CasterMesh()->TriangleCount(), r->CoarseMesh()->TriangleCount());
    if (c.closed) {
      EXPECT_TRUE(Closed(full));
    }
    for (const MeshData* m : {r->CoarseMesh(), r->CasterMesh()}) {
      SCOPED_TRACE(m == r->CoarseMesh() ? "coarse" : "caster");
      EXPECT_TRUE(m->Skinned());
      for (const SkinWeights& w : m->skin)
        for (uint8_t b : w.bone) ASSERT_LT(b, r->BoneCount());
      // Facets lie inside the round shapes they stand for: the hat's brim of 40 cm on six sides
      // reaches 5.4 cm less far.
      for (Vec3 d : {m->bounds.Min() - full.bounds.Min(), full.bounds.Max() - m->bounds.Max()}) {
        EXPECT_GT(d.x, -1e-3f);
        EXPECT_GT(d.y, -1e-3f);
        EXPECT_GT(d.z, -1e-3f);
        EXPECT_LT(d.Magnitude(), 0.06f);
      }
      if (c.closed) {
        EXPECT_TRUE(Closed(*m)) << "cuts close it as they close the full body";
      }
    }
  }
  // A button casts nothing a shadow map could show: the caster leaves it out, the others keep it.
  ActorRenderer* plain = MakeActor(true);
  ActorRenderer* buttoned = MakeActor(true);
  DressPiece button;
  button.bone = "torso";
  button.shape = E_MeshShape::Sphere;
  button.radius = 0.012f;
  button.position = {0, 0.3f, 0.16f};
  buttoned->Node().GetComponent<BodyDressing>()->pieces.push_back(button);
  buttoned->RefreshParts();
  buttoned->Sync();
  EXPECT_GT(buttoned->Mesh()->TriangleCount(), plain->Mesh()->TriangleCount());
  EXPECT_GT(buttoned->CoarseMesh()->TriangleCount(), plain->CoarseMesh()->TriangleCount());
  EXPECT_EQ(buttoned->CasterMesh()->TriangleCount(), plain->CasterMesh()->TriangleCount());
  ActorRenderer* a = MakeActor(true);
  ActorRenderer* b = MakeActor(true);
  EXPECT_EQ(a->CoarseMesh(), b->CoarseMesh()) << "one look, one coarse body";
  EXPECT_NE(a->CoarseMesh(), a->Mesh());
}

}  // namespace
}  // namespace sk
