#pragma once
// Procedural meshes by their shape parameters, built once and kept for the engine's life: a
// level names a handful of distinct shapes, however many pieces use them.
#include <memory>
#include <utility>
#include <vector>

#include "platform/render/mesh.h"

namespace sk {

class MeshCache {
 public:
  const MeshData& Get(const MeshShapeDesc& desc);
  int Count() const { return static_cast<int>(meshes_.size()); }

 private:
  std::vector<std::pair<MeshShapeDesc, std::unique_ptr<MeshData>>> meshes_;
};

}  // namespace sk
