#include "platform/render/mesh_cache.h"

namespace sk {

const MeshData& MeshCache::Get(const MeshShapeDesc& desc) {
  for (const auto& [d, m] : meshes_)
    if (d == desc) return *m;
  meshes_.emplace_back(desc, std::make_unique<MeshData>(BuildMesh(desc)));
  return *meshes_.back().second;
}

}  // namespace sk
