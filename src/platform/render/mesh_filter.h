#pragma once
// Which mesh a node shows: a procedural shape described by data fields (so level geometry is
// written in scene files), or a mesh set from code. The mesh is looked up in the render world's
// shape cache on first use.
#include "platform/component.h"
#include "platform/render/mesh.h"

namespace sk {

class MeshFilter : public Component {
 public:
  E_MeshShape shape = E_MeshShape::Box;
  Vec3 size{1, 1, 1};
  float radius = 0.5f;
  float radiusEnd = 0.5f;
  float height = 2;
  float length = 1;
  Vec2 tiling{1, 1};
  int segments = 16;

  const MeshData* Mesh() const;
  // Replaces the shape with a mesh owned by the caller (it must outlive this filter).
  void SetMesh(const MeshData* mesh) { mesh_ = mesh; }
  // Re-reads the shape fields on the next Mesh() call.
  void ShapeChanged() { mesh_ = nullptr; }
  MeshShapeDesc Desc() const;

 private:
  mutable const MeshData* mesh_ = nullptr;
};

}  // namespace sk
