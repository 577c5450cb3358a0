/*
 * Builds a shape on its first request and finds it again by comparing all its parameters. Each
 * mesh sits behind its own pointer, so references handed out stay valid as the containers grow.
 */
#include "platform/render/mesh_cache.h"

namespace sk {

const MeshData& MeshCache::Get(const MeshShapeDesc& desc) {
  for (const auto& [d, m] : meshes_)
    if (d == desc) return *m;
  meshes_.emplace_back(desc, std::make_unique<MeshData>(BuildMesh(desc)));
  return *meshes_.back().second;
}

const MeshData* MeshCache::FindComposite(uint64_t key) const {
  auto it = composites_.find(key);
  return it == composites_.end() ? nullptr : it->second.get();
}

const MeshData& MeshCache::AddComposite(uint64_t key, MeshData mesh) {
  auto& slot = composites_[key];
  if (slot) return *slot;  // built once: a mesh in use is never replaced
  // An id already set by the caller is kept.
  if (mesh.id == 0) mesh.id = NewMeshId();
  slot = std::make_unique<MeshData>(std::move(mesh));
  return *slot;
}

}  // namespace sk
