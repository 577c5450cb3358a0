#pragma once
// Triangle meshes as plain arrays, and the procedural shapes levels and actor rigs are built
// from. A mesh never changes after it is built; `id` is unique for the process, so a host can
// key its GPU copies by it. Shapes are cached by their parameters in the render world, so a
// level of a hundred identical crates holds one box. A skinned mesh (an actor's body) also
// carries per vertex up to four bone slots and weights; its positions are in the rig's bind
// space, and the host moves them by the actor's bone palette (see SkinWeights).
#include <cstdint>
#include <vector>

#include "platform/math3d.h"
#include "platform/render/render_types.h"

namespace sk {

// Up to four bones move a vertex: indices into the actor's bone palette, weights summing to 1,
// heaviest first; unused slots have weight 0 (and bone 0).
struct SkinWeights {
  uint8_t bone[4] = {0, 0, 0, 0};
  float weight[4] = {1, 0, 0, 0};
};

struct MeshData {
  uint64_t id = 0;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;      // per vertex, or empty (white)
  std::vector<SkinWeights> skin;  // per vertex, or empty (a rigid mesh)
  std::vector<uint32_t> indices;  // triangles, clockwise seen from outside (left-handed frame)
  Bounds bounds;
  int VertexCount() const { return static_cast<int>(positions.size()); }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  bool Skinned() const { return !skin.empty() && skin.size() == positions.size(); }
};

enum class E_MeshShape : uint8_t { Box, Ramp, Wall, Floor, Cylinder, Capsule, Sphere, Limb, RoundBox, Cone };

// Parameters of a procedural shape. Which fields a shape reads:
//   Box      size (centred)                       Ramp  size; rises from -z (height 0) to +z
//   Wall     size = length x height x thickness, standing on the node (y from 0 to height)
//   Floor    size.x by size.z plane at y = 0, facing up
//   Cylinder radius, height along Y (centred)     Capsule radius, height (total, centred)
//   Sphere   radius                               Limb  length along +Y from 0, radius -> radiusEnd
//   RoundBox size (centred), edges rounded by `radius` (0 a box, 1 an ellipsoid)
//   Cone     length along +Y from 0, radius at the base -> radiusEnd at the top, both ends capped
// Texture coordinates run in world units times `tiling`, so a tiling texture keeps its scale
// whatever the size of the piece.
struct MeshShapeDesc {
  E_MeshShape shape = E_MeshShape::Box;
  Vec3 size{1, 1, 1};
  float radius = 0.5f;
  float radiusEnd = 0.5f;
  float height = 2;
  float length = 1;
  Vec2 tiling{1, 1};
  int segments = 16;
  bool operator==(const MeshShapeDesc&) const = default;
};

// Builds the triangles of a shape (segments clamped to 3..64, sizes to >= 0.001).
MeshData BuildMesh(const MeshShapeDesc& desc);

// A fresh mesh id (for meshes merged from others).
uint64_t NewMeshId();

// Appends `piece` moved by `placement` (normals rotated, scale honoured) and painted `color` to
// `into`, whose bounds grow with it. Actor bodies merge the shapes on one bone this way.
void AppendMesh(MeshData& into, const MeshData& piece, const Transform& placement, Color color);

}  // namespace sk
