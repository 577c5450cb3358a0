#pragma once
// Draws the MeshFilter of its node with its material.
#include "platform/render/renderer.h"

namespace sk {

class MeshFilter;
struct MeshData;

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() : Renderer(E_Kind::Mesh) {}
  bool castShadows = false;  // reserved: the host draws blob shadows for actors only

  const MeshData* Mesh() const;
  Bounds WorldBounds() const override;
};

}  // namespace sk
