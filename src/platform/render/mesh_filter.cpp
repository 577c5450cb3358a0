/*
 * Turns the shape fields into a lookup key and keeps the mesh pointer found with it.
 */
#include "platform/render/mesh_filter.h"

#include "platform/render/render_world.h"

namespace sk {

MeshShapeDesc MeshFilter::Desc() const {
  MeshShapeDesc d;
  d.shape = shape;
  d.size = size;
  d.radius = radius;
  d.radiusEnd = radiusEnd;
  d.height = height;
  d.length = length;
  d.tiling = tiling;
  d.segments = segments;
  return d;
}

const MeshData* MeshFilter::Mesh() const {
  // Later field edits change nothing until ShapeChanged clears the pointer; a mesh given to
  // SetMesh skips the lookup.
  if (!mesh_) mesh_ = &RenderWorld::Of().Meshes().Get(Desc());
  return mesh_;
}

}  // namespace sk
