// Procedural shapes: closed, outward-wound, with the bounds the level layout expects.
#include <gtest/gtest.h>

#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_world.h"
#include "support/engine_fixture.h"

namespace sk {
namespace {

// Builds meshes from shape descriptions and checks their geometry, then checks the components that
// put meshes and materials on scene nodes. The first tests need no engine: they fill a
// MeshShapeDesc, pass it to BuildMesh and read the resulting positions, indices, normals and uvs
// directly. ShapeCase pairs a description with the box its mesh must fill, in the shape's own
// space. The later tests run on the engine fixture, where renderers look up materials by name in
// the RenderWorld and the fixture's log shows which names were not found.
struct ShapeCase {
  const char* name;
  MeshShapeDesc desc;
  Vec3 min, max;
};

// Only shape and size are set here; a test that depends on a radius, height, length or tiling sets
// it on the returned copy.
MeshShapeDesc Shape(E_MeshShape s, Vec3 size = {1, 1, 1}) {
  MeshShapeDesc d;
  d.shape = s;
  d.size = size;
  return d;
}

TEST(Mesh, EveryShapeIsWoundOutwardsAndFillsItsBounds) {
  MeshShapeDesc cylinder = Shape(E_MeshShape::Cylinder);
  cylinder.radius = 0.5f;
  cylinder.height = 2;
  MeshShapeDesc capsule = Shape(E_MeshShape::Capsule);
  capsule.radius = 0.3f;
  // The height includes the round ends: 1.8 gives y from -0.9 to 0.9, with the 0.3 radius already
  // inside it.
  capsule.height = 1.8f;
  MeshShapeDesc limb = Shape(E_MeshShape::Limb);
  // A limb starts at its node and its round ends reach past the length: y runs from -0.08, the
  // start radius, to 0.4 + 0.05 = 0.45.
  limb.length = 0.4f;
  limb.radius = 0.08f;
  limb.radiusEnd = 0.05f;
  MeshShapeDesc roundBox = Shape(E_MeshShape::RoundBox, {0.4f, 0.3f, 0.2f});
  // Rounding must not widen the box: even with this radius the expected bounds stay at half the
  // size, 0.2 by 0.15 by 0.1.
  roundBox.radius = 0.4f;
  MeshShapeDesc boxy = roundBox;
  boxy.radius = 0;  // clamped to a small rounding, never a degenerate shape
  MeshShapeDesc cone = Shape(E_MeshShape::Cone);
  cone.radius = 0.3f;
  cone.radiusEnd = 0.1f;
  // A cone stands on its node, so y runs from 0 to its length, while the cylinder is centred and
  // spans -1 to 1 for a height of 2.
  cone.length = 0.5f;
  MeshShapeDesc hat = cone;
  hat.radius = 0.4f;
  hat.radiusEnd = 0;  // a point: no top cap
  hat.length = 0.17f;
  const ShapeCase cases[] = {
      {"round box", roundBox, {-0.2f, -0.15f, -0.1f}, {0.2f, 0.15f, 0.1f}},
      {"nearly square round box", boxy, {-0.2f, -0.15f, -0.1f}, {0.2f, 0.15f, 0.1f}},
      {"cone", cone, {-0.3f, 0, -0.3f}, {0.3f, 0.5f, 0.3f}},
      {"pointed hat", hat, {-0.4f, 0, -0.4f}, {0.4f, 0.17f, 0.4f}},
      {"box", Shape(E_MeshShape::Box, {2, 1, 4}), {-1, -0.5f, -2}, {1, 0.5f, 2}},
      {"wall stands on its node", Shape(E_MeshShape::Wall, {6, 3, 0.4f}), {-3, 0, -0.2f}, {3, 3, 0.2f}},
      {"ramp", Shape(E_MeshShape::Ramp, {2, 1, 4}), {-1, -0.5f, -2}, {1, 0.5f, 2}},
      {"floor", Shape(E_MeshShape::Floor, {20, 1, 10}), {-10, 0, -5}, {10, 0, 5}},
      {"cylinder", cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
      {"capsule", capsule, {-0.3f, -0.9f, -0.3f}, {0.3f, 0.9f, 0.3f}},
      {"limb", limb, {-0.08f, -0.08f, -0.08f}, {0.08f, 0.45f, 0.08f}},
  };
  for (const ShapeCase& c : cases) {
    MeshData m = BuildMesh(c.desc);
    ASSERT_GT(m.TriangleCount(), 0) << c.name;
    EXPECT_NEAR(m.bounds.Min().x, c.min.x, 2e-3) << c.name;
    EXPECT_NEAR(m.bounds.Min().y, c.min.y, 2e-3) << c.name;
    EXPECT_NEAR(m.bounds.Max().y, c.max.y, 2e-3) << c.name;
    EXPECT_NEAR(m.bounds.Max().z, c.max.z, 2e-3) << c.name;
    // Every face points away from the shape's centre (the floor: up).
    Vec3 centre = m.bounds.center;
    int inward = 0;
    for (int t = 0; t < m.TriangleCount(); ++t) {
      Vec3 a = m.positions[m.indices[t * 3]], b = m.positions[m.indices[t * 3 + 1]], cc = m.positions[m.indices[t * 3 + 2]];
      // The cross product follows the vertex order, so swapping two indices of a triangle turns it
      // round. Comparing it with the direction from the centre to the triangle's centroid tells
      // outward from inward, as long as the shape has no hollows seen from its centre.
      Vec3 face = Cross(b - a, cc - a);
      // The flat floor holds its own centre in the plane of its triangles, so the centroid
      // direction would give a dot product of about 0 for either winding. Up is used there
      // instead.
      Vec3 out = c.desc.shape == E_MeshShape::Floor ? Vec3::Up() : (a + b + cc) / 3 - centre;
      if (Dot(face, out) < 0) ++inward;
    }
    EXPECT_EQ(inward, 0) << c.name;
  }
}

TEST(Mesh, AppendedPiecesAreMovedScaledAndPainted) {
  MeshShapeDesc d = Shape(E_MeshShape::Box, {1, 1, 1});
  MeshData piece = BuildMesh(d);
  MeshData merged;
  // The unit box becomes twice as tall and spans x 1.5 to 2.5 and y -1 to 1. The second copy,
  // turned a quarter about y, spans x -2.5 to -1.5, which gives the merged bounds below.
  AppendMesh(merged, piece, {{2, 0, 0}, Quat::Identity(), {1, 2, 1}}, {1, 0, 0, 1});
  AppendMesh(merged, piece, {{-2, 0, 0}, Quat::Euler(0, 90, 0), Vec3::One()}, {0, 0, 1, 1});
  ASSERT_EQ(merged.VertexCount(), 2 * piece.VertexCount());
  ASSERT_EQ(merged.colors.size(), merged.positions.size());
  EXPECT_EQ(merged.TriangleCount(), 2 * piece.TriangleCount());
  EXPECT_NEAR(merged.bounds.Min().x, -2.5f, 1e-4f);
  EXPECT_NEAR(merged.bounds.Max().x, 2.5f, 1e-4f);
  EXPECT_NEAR(merged.bounds.Max().y, 1.0f, 1e-4f) << "the first piece is twice as tall";
  EXPECT_EQ(merged.colors.front().r, 1);
  EXPECT_EQ(merged.colors.back().b, 1);
  // The second piece's indices have to be shifted by the vertex count of the first; this catches a
  // shift that runs past the end.
  for (uint32_t i : merged.indices) ASSERT_LT(i, static_cast<uint32_t>(merged.VertexCount()));
  // The uneven scale of the first piece would stretch normals, so they must come out at unit
  // length again.
  for (Vec3 n : merged.normals) EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-4f);
}

TEST(Mesh, TextureCoordinatesRunInWorldUnitsTimesTiling) {
  // 8 x 4 units at a tiling of 0.5 per unit give uvs up to 4 and 2, so a bigger floor repeats its
  // texture more often instead of stretching it.
  MeshShapeDesc d = Shape(E_MeshShape::Floor, {8, 1, 4});
  d.tiling = {0.5f, 0.5f};
  MeshData m = BuildMesh(d);
  float maxU = 0, maxV = 0;
  for (Vec2 uv : m.uvs) maxU = std::max(maxU, uv.x), maxV = std::max(maxV, uv.y);
  EXPECT_FLOAT_EQ(maxU, 4);
  EXPECT_FLOAT_EQ(maxV, 2);
}

class MeshRendererTest : public test::EngineTest {};

TEST_F(MeshRendererTest, IdenticalShapesShareOneMeshAndBoundsFollowTheNode) {
  SceneNode* a = engine->CreateNode("A");
  SceneNode* b = engine->CreateNode("B");
  for (SceneNode* n : {a, b}) {
    n->AddComponent<MeshFilter>()->size = {2, 2, 2};
    n->AddComponent<MeshRenderer>();
  }
  // Comparing pointers, not contents: two filters with equal descriptions must get the very same
  // mesh object.
  EXPECT_EQ(a->GetComponent<MeshFilter>()->Mesh(), b->GetComponent<MeshFilter>()->Mesh());
  b->SetPosition({10, 0, 0});
  b->SetRotation(Quat::Euler(0, 45, 0));
  Bounds wb = b->GetComponent<MeshRenderer>()->WorldBounds();
  EXPECT_NEAR(wb.center.x, 10, 1e-4);
  // Turned by 45 degrees about y, half extents of 1 reach cos 45 + sin 45 = 1.414 along x, while
  // the height keeps its half extent of 1.
  EXPECT_NEAR(wb.extents.x, std::sqrt(2.0f), 1e-4);
  EXPECT_NEAR(wb.extents.y, 1, 1e-4);
}

TEST_F(MeshRendererTest, MaterialsAreSharedByNameUntilARendererTakesItsOwnCopy) {
  MaterialDef def;
  def.name = "Enemy";
  def.color = {0.5f, 0.5f, 0.5f, 1};
  RenderWorld::Of().Materials().Define(def);
  auto* a = engine->CreateNode("A")->AddComponent<MeshRenderer>();
  auto* b = engine->CreateNode("B")->AddComponent<MeshRenderer>();
  a->material = b->material = "Enemy";
  EXPECT_EQ(a->SharedMaterial(), b->SharedMaterial());
  // Asking for the instance is what separates this renderer from the shared material; from here on
  // its draws use the copy, and b still reads the definition.
  a->MaterialInstance()->SetColor("_Color", {1, 0, 0, 0.25f});
  EXPECT_EQ(a->DrawMaterial().GetColor("_Color"), (Color{1, 0, 0, 0.25f}));
  EXPECT_EQ(b->DrawMaterial().GetColor("_Color"), (Color{0.5f, 0.5f, 0.5f, 1})) << "the other enemy is untouched";
  a->MaterialInstance()->SetColor("_TintColor", {0, 1, 0, 1});
  EXPECT_EQ(a->DrawMaterial().TintColor(), (Color{0, 1, 0, 1}));

  // An unknown property name is reported in the log, and the call returns normally.
  a->MaterialInstance()->SetColor("_Glow", {1, 1, 1, 1});
  EXPECT_TRUE(log.Contains("no colour property \"_Glow\""));
  auto* c = engine->CreateNode("C")->AddComponent<MeshRenderer>();
  c->material = "Missing";
  // An undefined name falls back to the default material, so the renderer still has something to
  // draw with.
  EXPECT_EQ(c->SharedMaterial(), RenderWorld::Of().Materials().Default());
  // Setting the same missing name again and looking it up a second time must not add another log
  // line.
  c->SetMaterial("Missing");
  c->SharedMaterial();
  EXPECT_EQ(log.Count("\"Missing\" is not defined"), 1) << "reported once";
  // A failed lookup does not stick: a defined name set afterwards resolves as usual.
  c->SetMaterial("Enemy");
  EXPECT_EQ(c->SharedMaterial()->Name(), "Enemy");
}

}  // namespace
}  // namespace sk
