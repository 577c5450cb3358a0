#pragma once
// Cutting a mesh in two along a scalar field given per vertex (a plane's signed distance, or how
// much a vertex follows the bones beyond a joint, less one half): the side where the field is
// >= 0 is kept, triangles that straddle the surface are clipped on it, and every loop the cut
// leaves open is closed by a flat cap in `capColor`, facing the side that was cut away. New
// vertices take the interpolated position, normal, colour and bone weights of their edge, so a
// cut skinned mesh still bends with its bones and its cap follows the stump. Costs one pass over
// the triangles and a hash lookup per cut edge; meant for building a piece once, not per frame.
#include <vector>

#include "platform/render/mesh.h"

namespace sk {

// The kept part of `mesh` (field.size() == mesh vertex count), capped. The result has no id.
MeshData CutMesh(const MeshData& mesh, const std::vector<float>& field, Color capColor);

}  // namespace sk
