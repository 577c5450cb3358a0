#pragma once
// Procedural meshes by their shape parameters, built once and kept for the engine's life: a
// level names a handful of distinct shapes, however many pieces use them.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/mesh.h"

namespace sk {

class MeshCache {
 public:
  const MeshData& Get(const MeshShapeDesc& desc);
  int Count() const { return static_cast<int>(meshes_.size()); }
  // Meshes merged from several shapes, under a key that hashes every input (actors of one kind
  // share them); null while none was added under the key.
  const MeshData* FindComposite(uint64_t key) const;
  const MeshData& AddComposite(uint64_t key, MeshData mesh);

 private:
  std::vector<std::pair<MeshShapeDesc, std::unique_ptr<MeshData>>> meshes_;
  std::unordered_map<uint64_t, std::unique_ptr<MeshData>> composites_;
};

}  // namespace sk
