// Cutting a mesh along a field: the kept side only, closed again by caps that face the side cut
// away, with the cut's new vertices between their edge's bone weights.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/render/mesh.h"
#include "platform/render/mesh_cut.h"

namespace sk {
namespace {

constexpr Color kCap{0.6f, 0.1f, 0.08f, 1};

// A sphere whose lower half follows bone 0 and upper half bone 1, blended across the equator.
MeshData SkinnedSphere() {
  MeshShapeDesc d;
  d.shape = E_MeshShape::Sphere;
  d.radius = 0.5f;
  d.segments = 16;
  MeshData m = BuildMesh(d);
  for (Vec3 p : m.positions) {
    SkinWeights w;
    float up = std::clamp(p.y / 0.5f * 0.5f + 0.5f, 0.0f, 1.0f);
    w.bone[0] = up >= 0.5f ? 1 : 0, w.bone[1] = up >= 0.5f ? 0 : 1;
    w.weight[0] = std::max(up, 1 - up), w.weight[1] = 1 - w.weight[0];
    m.skin.push_back(w);
  }
  return m;
}

// Each edge, welded by position, is used once in each direction by the triangles.
bool Closed(const MeshData& m) {
  std::map<std::pair<long, long>, int> edges;
  auto key = [&](uint32_t i) {
    Vec3 p = m.positions[i];
    return std::lround(p.x * 1e4) * 1000003L * 1000003L + std::lround(p.y * 1e4) * 1000003L + std::lround(p.z * 1e4);
  };
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
    for (int e = 0; e < 3; ++e) {
      long a = key(m.indices[t + e]), b = key(m.indices[t + (e + 1) % 3]);
      if (a != b) edges[{a, b}] += 1;
    }
  for (const auto& [e, n] : edges) {
    auto back = edges.find({e.second, e.first});
    if (back == edges.end() || back->second != n) return false;
  }
  return true;
}

TEST(MeshCut, PlanesThroughASphereLeaveAClosedCappedPiece) {
  const MeshData sphere = SkinnedSphere();
  struct Case {
    Vec3 normal;
    float offset;  // keeps dot(p, normal) >= offset
  };
  const Case cases[] = {{{0, 1, 0}, 0}, {{0, -1, 0}, 0.2f}, {{1, 0, 0}, -0.31f}, {Vec3{1, 1, 0}.Normalized(), 0.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.normal.x << "," << c.normal.y << "," << c.normal.z << " @" << c.offset);
    std::vector<float> field;
    for (Vec3 p : sphere.positions) field.push_back(Dot(p, c.normal) - c.offset);
    MeshData piece = CutMesh(sphere, field, kCap);
    ASSERT_GT(piece.TriangleCount(), 0);
    ASSERT_TRUE(piece.Skinned());
    EXPECT_TRUE(Closed(piece)) << "the cap closes the cut";
    int capVerts = 0, rimVerts = 0;
    for (size_t i = 0; i < piece.positions.size(); ++i) {
      const float above = Dot(piece.positions[i], c.normal) - c.offset;
      ASSERT_GE(above, -1e-4f) << "nothing of the far side stays";
      float sum = 0;
      for (float w : piece.skin[i].weight) sum += w;
      ASSERT_NEAR(sum, 1, 1e-4f);
      if (piece.colors[i] == kCap) {
        // A cut, not a lid: the flesh sunk a little (at most 12 mm) into the piece.
        ++capVerts;
        EXPECT_GT(above, 1e-3f) << "the flesh lies under the rim";
        EXPECT_LT(above, 0.0125f) << "the cap sinks only a little";
        EXPECT_LT(Dot(piece.normals[i], c.normal), -0.99f) << "and faces the side cut away";
      } else if (Dot(piece.normals[i], c.normal) < -0.99f) {
        EXPECT_LT(above, 0.0125f) << "the dark middle sinks as far as the flesh";
        rimVerts += above < 1e-3f ? 1 : 0;  // the skin's rim, on the cut
      }
    }
    EXPECT_GT(capVerts, 8);
    EXPECT_GT(rimVerts, 8);
  }
}

TEST(MeshCut, TheCutBlendsTheWeightsOfItsEdges) {
  const MeshData sphere = SkinnedSphere();
  std::vector<float> field;
  for (Vec3 p : sphere.positions) field.push_back(p.y);  // the equator, where both bones share
  MeshData piece = CutMesh(sphere, field, kCap);
  for (size_t i = 0; i < piece.positions.size(); ++i) {
    if (std::fabs(piece.positions[i].y) > 1e-4f) continue;
    float upper = 0;
    for (int k = 0; k < 4; ++k) upper += piece.skin[i].bone[k] == 1 ? piece.skin[i].weight[k] : 0;
    EXPECT_NEAR(upper, 0.5f, 0.02f);
  }
}

// A shape kept whole whose end lies just under the cut (a body's piece inside its clothes) would
// show through the sunk flesh as its own colour: the cut lays it open, so it takes the flesh's.
TEST(MeshCut, AKeptEndJustUnderTheCutTakesTheFleshColour) {
  MeshShapeDesc lowerDesc, upperDesc;
  lowerDesc.shape = upperDesc.shape = E_MeshShape::Cylinder;
  lowerDesc.radius = lowerDesc.radiusEnd = 0.3f;
  lowerDesc.height = 1;  // y from -0.5 to 0.5
  upperDesc.radius = upperDesc.radiusEnd = 0.35f;
  upperDesc.height = 1;
  const Color cloth{0.5f, 0.4f, 0.3f, 1};
  MeshData m;
  AppendMesh(m, BuildMesh(lowerDesc), Transform{}, cloth);
  Transform up;
  up.position = {0, 0.9f, 0};  // y from 0.4 to 1.4: it wraps the lower one's top
  AppendMesh(m, BuildMesh(upperDesc), up, cloth);
  std::vector<float> field;
  for (Vec3 p : m.positions) field.push_back(0.505f - p.y);  // keeps y <= 0.505
  MeshData piece = CutMesh(m, field, kCap);
  int opened = 0, side = 0;
  for (size_t i = 0; i < piece.positions.size(); ++i) {
    const Vec3 p = piece.positions[i];
    const bool lowerTop = std::fabs(p.y - 0.5f) < 1e-4f && piece.normals[i].y > 0.99f;
    if (lowerTop && Vec2{p.x, p.z}.Magnitude() < 0.2f) opened += piece.colors[i] == kCap ? 1 : 0;
    if (p.y < 0.3f) side += piece.colors[i] == cloth ? 0 : 1;
  }
  EXPECT_GT(opened, 0) << "the lower shape's end under the cut keeps its cloth";
  EXPECT_EQ(side, 0) << "nothing away from the cut changes colour";
}

TEST(MeshCut, AFieldOnOneSideKeepsAllOrNothing) {
  const MeshData sphere = SkinnedSphere();
  std::vector<float> above(sphere.positions.size(), 1.0f), below(sphere.positions.size(), -1.0f);
  MeshData all = CutMesh(sphere, above, kCap);
  EXPECT_EQ(all.TriangleCount(), sphere.TriangleCount()) << "no cut, no cap";
  EXPECT_EQ(CutMesh(sphere, below, kCap).TriangleCount(), 0);
  EXPECT_EQ(CutMesh(sphere, {1.0f, 2.0f}, kCap).TriangleCount(), 0) << "a field of the wrong size cuts nothing in";
}

}  // namespace
}  // namespace sk
