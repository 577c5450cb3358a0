#pragma once
// Level geometry merged per material: the opaque mesh renderers of a scene that share a material
// are baked, in world space, into one vertex and index buffer per material and 16 m ground cell,
// and for the sun's depth pass, where materials do not matter, into one position buffer per cell,
// once, when the set of mesh renderers changes (a scene load). Each frame the renderer asks for
// the members it would draw anyway (visible, not faded), and draws each batch's members in one
// call, their index ranges joined where they touch. A member that has moved, swapped its mesh or
// its material since the bake is no member any more and draws on its own until the next bake, so
// merging never shows a stale picture. Keyed by renderer address, never dereferenced: a stale
// key is only ever matched against a live renderer, and then checked like any other.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/host_sdl/gl.h"
#include "platform/math3d.h"
#include "platform/render/render_types.h"

namespace sk {

class Material;
class MeshRenderer;
class RenderWorld;

class GlStaticBatches {
 public:
  enum class E_Pass : uint8_t { Lit, Depth };
  struct Batch {
    const Material* material = nullptr;  // the lit pass's; none for depth
    GLuint vao = 0, vbo = 0, ibo = 0;
    Bounds bounds;
    // Index ranges to draw this frame (bytes into the index buffer, counts), in member order.
    std::vector<const void*> offsets;
    std::vector<GLsizei> counts;
    uintptr_t rangeEnd = 0;  // where the last range ends (bytes), to join the next one to it
    bool queued = false;  // already among this frame's draws
  };

  GlStaticBatches() = default;
  GlStaticBatches(const GlStaticBatches&) = delete;
  GlStaticBatches& operator=(const GlStaticBatches&) = delete;
  ~GlStaticBatches();

  // Bakes again when mesh renderers joined or left since the last bake.
  void Sync(RenderWorld& world);
  // Queues `r` into its batch of the pass and returns the batch's index, or -1 when `r` must
  // draw alone.
  int Take(MeshRenderer& r, E_Pass pass);
  Batch& At(E_Pass pass, int batch) { return batches_[Slot(pass)][static_cast<size_t>(batch)]; }
  int Count(E_Pass pass) const { return static_cast<int>(batches_[Slot(pass)].size()); }
  // Empties every batch's ranges (after drawing them).
  void ClearRanges();

 private:
  struct Range {
    int batch = -1;
    uint32_t first = 0, count = 0;  // indices
  };
  struct Member {
    Range in[2];  // per pass
    uint64_t mesh;
    Transform world;
    const Material* material;
  };
  static size_t Slot(E_Pass pass) { return pass == E_Pass::Lit ? 0 : 1; }
  void Release();

  std::vector<Batch> batches_[2];
  std::vector<Member> members_;
  std::unordered_map<const MeshRenderer*, int> memberOf_;
  uint32_t version_ = 0;
  bool baked_ = false;
};

}  // namespace sk
