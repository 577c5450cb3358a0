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

bool SameTransform(const Transform& a, const Transform& b) {
  return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

}  // namespace

GlStaticBatches::~GlStaticBatches() { Release(); }

void GlStaticBatches::Release() {
  for (Batch& b : batches_) {
    glDeleteVertexArrays(1, &b.vao);
    glDeleteBuffers(1, &b.vbo);
    glDeleteBuffers(1, &b.ibo);
  }
  batches_.clear();
  members_.clear();
  memberOf_.clear();
}

void GlStaticBatches::Sync(RenderWorld& world) {
  if (baked_ && version_ == world.MeshRenderersVersion()) return;
  baked_ = true;
  version_ = world.MeshRenderersVersion();
  Release();

  // Candidates by material and cell; a group of one gains nothing and draws alone.
  struct Candidate {
    MeshRenderer* renderer;
    const MeshData* mesh;
  };
  std::map<std::pair<const Material*, std::pair<int, int>>, std::vector<Candidate>> groups;
  for (Renderer* r : world.Renderers()) {
    if (r->Kind() != Renderer::E_Kind::Mesh || !r->Node().ActiveInHierarchy()) continue;
    auto* m = static_cast<MeshRenderer*>(r);
    const Material& material = m->DrawMaterial();
    const MeshData* mesh = m->Mesh();
    if (material.IsTransparent() || !mesh || mesh->indices.empty()) continue;
    Vec3 c = m->WorldBounds().center;
    std::pair<int, int> cell{static_cast<int>(std::floor(c.x / kCell)), static_cast<int>(std::floor(c.z / kCell))};
    groups[{&material, cell}].push_back({m, mesh});
  }

  std::vector<float> vertices;
  std::vector<uint32_t> indices;
  for (auto& [key, list] : groups) {
    if (list.size() < 2) continue;
    Batch b;
    b.material = key.first;
    int batchIndex = static_cast<int>(batches_.size());
    vertices.clear();
    indices.clear();
    for (const Candidate& c : list) {
      const MeshData& mesh = *c.mesh;
      Transform world = c.renderer->Node().WorldTransform();
      // The same products the lit program makes with a model matrix: position and unnormalised normal.
      Mat4 model = Mat4::FromTransform(world);
      const float* M = model.m;
      auto base = static_cast<uint32_t>(vertices.size() / 12);
      bool colored = mesh.colors.size() == mesh.positions.size();
      for (size_t i = 0; i < mesh.positions.size(); ++i) {
        Vec3 p = mesh.positions[i], n = mesh.normals[i];
        Vec2 uv = mesh.uvs[i];
        Color col = colored ? mesh.colors[i] : Color::White();
        Vec3 w{M[0] * p.x + M[4] * p.y + M[8] * p.z + M[12], M[1] * p.x + M[5] * p.y + M[9] * p.z + M[13],
               M[2] * p.x + M[6] * p.y + M[10] * p.z + M[14]};
        Vec3 wn{M[0] * n.x + M[4] * n.y + M[8] * n.z, M[1] * n.x + M[5] * n.y + M[9] * n.z,
                M[2] * n.x + M[6] * n.y + M[10] * n.z};
        vertices.insert(vertices.end(), {w.x, w.y, w.z, wn.x, wn.y, wn.z, uv.x, uv.y, col.r, col.g, col.b, col.a});
      }
      auto first = static_cast<uint32_t>(indices.size());
      for (uint32_t idx : mesh.indices) indices.push_back(base + idx);
      memberOf_[c.renderer] = static_cast<int>(members_.size());
      members_.push_back({batchIndex, first, static_cast<uint32_t>(mesh.indices.size()), mesh.id, world, key.first});
      b.bounds.Encapsulate(c.renderer->WorldBounds());
    }
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glGenBuffers(1, &b.ibo);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    GLsizei stride = 12 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
    glBindVertexArray(0);
    b.offsets.reserve(list.size());
    b.counts.reserve(list.size());
    batches_.push_back(std::move(b));
  }
}

int GlStaticBatches::Take(MeshRenderer& r) {
  auto it = memberOf_.find(&r);
  if (it == memberOf_.end()) return -1;
  const Member& m = members_[static_cast<size_t>(it->second)];
  const MeshData* mesh = r.Mesh();
  if (!mesh || mesh->id != m.mesh || &r.DrawMaterial() != m.material ||
      !SameTransform(r.Node().WorldTransform(), m.world))
    return -1;
  Batch& b = batches_[static_cast<size_t>(m.batch)];
  // Members come in list order, so neighbours in the buffer often join into one range.
  if (b.lastMember == it->second - 1 && !b.counts.empty() &&
      members_[static_cast<size_t>(b.lastMember)].batch == m.batch) {
    b.counts.back() += static_cast<GLsizei>(m.count);
  } else {
    b.offsets.push_back(reinterpret_cast<const void*>(static_cast<uintptr_t>(m.first) * sizeof(uint32_t)));
    b.counts.push_back(static_cast<GLsizei>(m.count));
  }
  b.lastMember = it->second;
  return m.batch;
}

void GlStaticBatches::ClearRanges() {
  for (Batch& b : batches_) {
    b.offsets.clear();
    b.counts.clear();
    b.lastMember = -2;
    b.queued = false;
  }
}

}  // namespace sk
