/*
 * Merges opaque meshes into world-space buffers, by material and cell for the lit pass and by cell
 * alone for depth, then draws the visible ones as index ranges. Sync rebuilds the buffers when the
 * world's mesh renderer version changes. For each pass the caller clears the ranges, offers its
 * visible renderers to Take and draws what the batches have gathered; a renderer Take refuses with
 * -1 must be drawn by itself. memberOf_ leads from a renderer to its entry in members_, whose
 * ranges point into batches_, so the three are rebuilt together.
 */
#include "platform/host_sdl/gl_static_batches.h"

#include <cmath>
#include <map>
#include <utility>

#include "platform/render/mat4.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_world.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

constexpr float kCell = 16;  // metres: batches small enough to leave the view with their part of the level

// The comparison is exact on purpose of the baked vertices: they fit one transform only, so the
// slightest move sends the mesh back to its own draw.
bool SameTransform(const Transform& a, const Transform& b) {
  return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

}  // namespace

GlStaticBatches::~GlStaticBatches() { Release(); }

// Needs the GL context current, also when reached from the destructor. Members go with the
// batches, since their ranges index into them.
void GlStaticBatches::Release() {
  for (auto& list : batches_) {
    for (Batch& b : list) {
      glDeleteVertexArrays(1, &b.vao);
      glDeleteBuffers(1, &b.vbo);
      glDeleteBuffers(1, &b.ibo);
    }
    list.clear();
  }
  members_.clear();
  memberOf_.clear();
}

namespace {

// Uploads one batch: `floats` per vertex, position first; the lit layout adds normal, uv and colour.
void Upload(GlStaticBatches::Batch& b, const std::vector<float>& vertices, const std::vector<uint32_t>& indices,
            bool lit) {
  glGenVertexArrays(1, &b.vao);
  glGenBuffers(1, &b.vbo);
  glGenBuffers(1, &b.ibo);
  glBindVertexArray(b.vao);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  // The element buffer binding is part of the vertex array's state, so it must be made while b.vao
  // is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  // A lit vertex is 3 + 3 + 2 + 4 = 12 floats, with normal, uv and colour starting at floats 3, 6
  // and 8; bake must append them in this order.
  GLsizei stride = (lit ? 12 : 3) * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  if (lit) {
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
  }
  glBindVertexArray(0);
}

}  // namespace

void GlStaticBatches::Sync(RenderWorld& world) {
  // baked_ forces the first build even if the world's version happens to equal the initial
  // version_.
  if (baked_ && version_ == world.MeshRenderersVersion()) return;
  baked_ = true;
  version_ = world.MeshRenderersVersion();
  Release();

  // Candidates by material and cell for the lit pass, by cell alone for the depth pass; a group
  // of one gains nothing and draws alone.
  using Cell = std::pair<int, int>;
  std::map<std::pair<const Material*, Cell>, std::vector<int>> litGroups;
  std::map<Cell, std::vector<int>> depthGroups;
  struct Candidate {
    MeshRenderer* renderer;
    const MeshData* mesh;
    Transform world;
  };
  std::vector<Candidate> candidates;
  for (Renderer* r : world.Renderers()) {
    if (r->Kind() != Renderer::E_Kind::Mesh || !r->Node().ActiveInHierarchy()) continue;
    auto* m = static_cast<MeshRenderer*>(r);
    const Material& material = m->DrawMaterial();
    const MeshData* mesh = m->Mesh();
    if (material.IsTransparent() || !mesh || mesh->indices.empty()) continue;
    Vec3 c = m->WorldBounds().center;
    // Floor, not a plain cast: x = -3 belongs to cell -1, while truncation would put it in cell 0
    // and make that cell twice as wide.
    Cell cell{static_cast<int>(std::floor(c.x / kCell)), static_cast<int>(std::floor(c.z / kCell))};
    auto index = static_cast<int>(candidates.size());
    candidates.push_back({m, mesh, m->Node().WorldTransform()});
    litGroups[{&material, cell}].push_back(index);
    depthGroups[cell].push_back(index);
    memberOf_[m] = index;
    // Pushed in step with candidates, so one index serves both lists. Only the mesh id, transform
    // and material address outlive Sync, for Take to compare.
    members_.push_back({{}, mesh->id, candidates.back().world, &material});
  }

  std::vector<float> vertices;
  std::vector<uint32_t> indices;
  auto bake = [&](const std::vector<int>& list, E_Pass pass, const Material* material) {
    if (list.size() < 2) return;
    bool lit = pass == E_Pass::Lit;
    std::vector<Batch>& out = batches_[Slot(pass)];
    Batch b;
    b.material = material;
    auto batchIndex = static_cast<int>(out.size());
    vertices.clear();
    indices.clear();
    for (int index : list) {
      const Candidate& c = candidates[static_cast<size_t>(index)];
      const MeshData& mesh = *c.mesh;
      // The same products the programs make with a model matrix: position and unnormalised normal.
      Mat4 model = Mat4::FromTransform(c.world);
      const float* M = model.m;
      // Vertices already in the batch, taken before this mesh adds its own: after a mesh of 24 lit
      // vertices, 288 / 12 = 24, so the next mesh's index 0 becomes 24.
      auto base = static_cast<uint32_t>(vertices.size() / (lit ? 12 : 3));
      bool colored = mesh.colors.size() == mesh.positions.size();
      for (size_t i = 0; i < mesh.positions.size(); ++i) {
        Vec3 p = mesh.positions[i];
        Vec3 w{M[0] * p.x + M[4] * p.y + M[8] * p.z + M[12], M[1] * p.x + M[5] * p.y + M[9] * p.z + M[13],
               M[2] * p.x + M[6] * p.y + M[10] * p.z + M[14]};
        if (!lit) {
          vertices.insert(vertices.end(), {w.x, w.y, w.z});
          continue;
        }
        // The lit pass needs a normal and a uv for every position; only colours may be missing,
        // and white stands in for them.
        Vec3 n = mesh.normals[i];
        Vec2 uv = mesh.uvs[i];
        Color col = colored ? mesh.colors[i] : Color::White();
        Vec3 wn{M[0] * n.x + M[4] * n.y + M[8] * n.z, M[1] * n.x + M[5] * n.y + M[9] * n.z,
                M[2] * n.x + M[6] * n.y + M[10] * n.z};
        vertices.insert(vertices.end(), {w.x, w.y, w.z, wn.x, wn.y, wn.z, uv.x, uv.y, col.r, col.g, col.b, col.a});
      }
      Range& range = members_[static_cast<size_t>(index)].in[Slot(pass)];
      range = {batchIndex, static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(mesh.indices.size())};
      for (uint32_t idx : mesh.indices) indices.push_back(base + idx);
      b.bounds.Encapsulate(c.renderer->WorldBounds());
    }
    Upload(b, vertices, indices, lit);
    b.offsets.reserve(list.size());
    b.counts.reserve(list.size());
    out.push_back(std::move(b));
  };
  for (auto& [key, list] : litGroups) bake(list, E_Pass::Lit, key.first);
  for (auto& [cell, list] : depthGroups) bake(list, E_Pass::Depth, nullptr);
}

int GlStaticBatches::Take(MeshRenderer& r, E_Pass pass) {
  auto it = memberOf_.find(&r);
  if (it == memberOf_.end()) return -1;
  const Member& m = members_[static_cast<size_t>(it->second)];
  const Range& range = m.in[Slot(pass)];
  if (range.batch < 0) return -1;
  const MeshData* mesh = r.Mesh();
  // The bake is used only while mesh, material and transform are still those it was made from.
  if (!mesh || mesh->id != m.mesh || &r.DrawMaterial() != m.material ||
      !SameTransform(r.Node().WorldTransform(), m.world))
    return -1;
  Batch& b = batches_[Slot(pass)][static_cast<size_t>(range.batch)];
  // Renderers come in list order, as they were baked, so neighbours often join into one range.
  auto first = static_cast<uintptr_t>(range.first) * sizeof(uint32_t);
  // A range of 36 indices from 0 ends at byte 144; if the next starts at index 36, also byte 144,
  // both become one draw of 72. The empty test matters because a cleared rangeEnd of 0 equals the
  // start of the batch's first mesh, when there is no count to extend.
  if (!b.counts.empty() && b.rangeEnd == first) {
    b.counts.back() += static_cast<GLsizei>(range.count);
  } else {
    b.offsets.push_back(reinterpret_cast<const void*>(first));
    b.counts.push_back(static_cast<GLsizei>(range.count));
  }
  b.rangeEnd = first + range.count * sizeof(uint32_t);
  return range.batch;
}

// Clears the ranges of both passes and keeps the buffers. RenderShadowMap calls it before and
// after its depth draws, so lit ranges have to be gathered after the shadow map is done.
void GlStaticBatches::ClearRanges() {
  for (auto& list : batches_)
    for (Batch& b : list) {
      b.offsets.clear();
      b.counts.clear();
      b.rangeEnd = 0;
      b.queued = false;
    }
}

}  // namespace sk
