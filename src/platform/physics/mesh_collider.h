#pragma once
// A triangle mesh from data: `vertices` in the node's space and `triangles`, three vertex
// indices per triangle. For what boxes and wedges cannot describe (terrain, odd rocks): a
// capsule sweep against a dense mesh costs several times one against boxes. Faults (an index
// count that is not a multiple of three, an index out of range, no triangle) keep the collider
// out of the world with one log line naming the node and the field. The bounding-volume tree is
// built when the collider joins the world and kept while it is switched off and on.
#include <vector>

#include "platform/physics/collider.h"

namespace sk {

class MeshCollider : public Collider {
 public:
  std::vector<Vec3> vertices;
  std::vector<int> triangles;

  // Replaces the mesh (and rebuilds it when the collider is in the world).
  void SetMesh(std::vector<Vec3> newVertices, std::vector<int> newTriangles);

  std::unique_ptr<ColliderShape> BuildShape(Vec3 worldScale) const override;
};

}  // namespace sk
