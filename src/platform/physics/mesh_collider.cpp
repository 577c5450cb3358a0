/*
 * Turns vertex and index arrays into a triangle-mesh collision shape that owns copies of its data,
 * or returns null when the indices are unusable.
 */
#include "platform/physics/mesh_collider.h"

#include "platform/log.h"
#include "platform/physics/physics_internal.h"
#include "platform/scene_node.h"

namespace sk {

void MeshCollider::SetMesh(std::vector<Vec3> newVertices, std::vector<int> newTriangles) {
  vertices = std::move(newVertices);
  triangles = std::move(newTriangles);
  Refresh();
}

std::unique_ptr<ColliderShape> MeshCollider::BuildShape(Vec3 worldScale) const {
  const char* name = Node().Name().c_str();
  if (triangles.empty() || triangles.size() % 3 != 0) {
    Log("MeshCollider on '%s': field 'triangles' has %zu indices, expected a positive multiple of 3", name,
        triangles.size());
    return nullptr;
  }
  // One bad entry rejects the whole mesh, since the shape looks vertices up by these indices; with
  // 4 vertices the valid range is 0 to 3.
  for (size_t i = 0; i < triangles.size(); ++i)
    if (triangles[i] < 0 || static_cast<size_t>(triangles[i]) >= vertices.size()) {
      Log("MeshCollider on '%s': field 'triangles' entry %zu is %d, outside the %zu vertices", name, i, triangles[i],
          vertices.size());
      return nullptr;
    }
  auto s = std::make_unique<ColliderShape>();
  s->meshVertices.reserve(vertices.size() * 3);
  for (Vec3 v : vertices) {
    // The scale is baked in because the body's transform carries only rotation and position, so a
    // new scale needs a new shape.
    Vec3 p = Scale(v, worldScale);
    s->meshVertices.insert(s->meshVertices.end(), {p.x, p.y, p.z});
  }
  s->meshIndices = triangles;
  // Keeps raw pointers into both vectors, so they must be filled first and not resized later; 6
  // indices give 2 triangles.
  s->meshData = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(triangles.size() / 3), s->meshIndices.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(vertices.size()), s->meshVertices.data(), static_cast<int>(3 * sizeof(float)));
  s->shape = std::make_unique<btBvhTriangleMeshShape>(s->meshData.get(), true);
  return s;
}

}  // namespace sk
