#include "platform/render/mesh_renderer.h"

#include "platform/render/mesh_filter.h"
#include "platform/scene_node.h"

namespace sk {

const MeshData* MeshRenderer::Mesh() const {
  // Looked up each time: a cached pointer would dangle if the filter were destroyed first.
  const MeshFilter* filter = Node().GetComponent<MeshFilter>();
  return filter ? filter->Mesh() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
  const MeshData* m = Mesh();
  if (!m) return {};
  return m->bounds.Transformed(Node().WorldTransform());
}

}  // namespace sk
