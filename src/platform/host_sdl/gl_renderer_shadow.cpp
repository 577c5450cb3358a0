// The sun's shadow map: one orthographic depth view around what the camera looks at, snapped to
// whole texels so shadows do not crawl as the camera follows the hero. Low quality covers a
// smaller area at 1024 texels, high a larger one at 2048; off costs nothing but a uniform.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/host_sdl/gl_renderer.h"
#include "platform/log.h"
#include "platform/render/actor_renderer.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_world.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

struct ShadowLevel {
  int size;
  float halfExtent;  // metres around the centre
};
constexpr ShadowLevel kLevels[3] = {{0, 0}, {1024, 13}, {2048, 19}};
constexpr float kLightDistance = 60;

// A flat slab at ground level (a floor) can darken nothing: nothing lies under it.
bool IsGround(const Bounds& b) {
  return b.extents.y <= 0.125f && b.center.y + b.extents.y <= 0.05f && b.extents.x >= 1 && b.extents.z >= 1;
}

// Where the camera looks: its focus, else where its forward ray meets the ground.
Vec3 ShadowCentre(const Camera& camera) {
  if (camera.hasFocus) return camera.focus;
  Vec3 p = camera.Node().Position(), f = camera.Node().Forward();
  if (f.y < -0.05f) return p + f * (-p.y / f.y);
  return p + f * 10.0f;
}

}  // namespace

void GlRenderer::CoverCaster(const Bounds& box) {
  float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
  for (int i = 0; i < 8; ++i) {
    Vec3 corner = box.center + Vec3{i & 1 ? box.extents.x : -box.extents.x, i & 2 ? box.extents.y : -box.extents.y,
                                    i & 4 ? box.extents.z : -box.extents.z};
    Vec3 p = shadowMatrix_.MultiplyPoint(corner);
    lo[0] = std::min(lo[0], p.x), lo[1] = std::min(lo[1], p.y);
    hi[0] = std::max(hi[0], p.x), hi[1] = std::max(hi[1], p.y);
  }
  // The taps reach 1.75 texels around the looked-up point.
  float margin = 1.75f / static_cast<float>(shadowSize_);
  auto cell = [](float t) { return std::clamp(static_cast<int>(std::floor(t * kCoverCells)), 0, kCoverCells - 1); };
  if (hi[0] + margin < 0 || hi[1] + margin < 0 || lo[0] - margin > 1 || lo[1] - margin > 1) return;
  int x0 = cell(lo[0] - margin), x1 = cell(hi[0] + margin), y0 = cell(lo[1] - margin), y1 = cell(hi[1] + margin);
  for (int y = y0; y <= y1; ++y)
    std::memset(shadowCover_ + y * kCoverCells + x0, 255, static_cast<size_t>(x1 - x0 + 1));
}

void GlRenderer::DrawDepth(const MeshData& mesh, const Mat4& model) {
  const GpuMesh& g = Upload(mesh);
  glUniformMatrix4fv(depthU_.model, 1, GL_FALSE, model.m);
  glBindVertexArray(g.vao);
  glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
  ++drawCalls_;
}

bool GlRenderer::RenderShadowMap(RenderWorld& world, const Camera& camera, int quality) {
  if (quality <= 0 || quality > 2) return false;
  const ShadowLevel& level = kLevels[quality];
  if (shadowSize_ != level.size) {
    if (!shadowTex_) glGenTextures(1, &shadowTex_);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, level.size, level.size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    if (!coverTex_[0]) {
      glGenTextures(2, coverTex_);
      for (GLuint t : coverTex_) {
        glBindTexture(GL_TEXTURE_2D, t);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kCoverCells, kCoverCells, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      }
      glBindTexture(GL_TEXTURE_2D, shadowTex_);
    }
    if (!shadowFbo_) glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, targetFbo_);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
      Log("shadows are off: the shadow map framebuffer is incomplete (0x%x)", status);
      glDeleteFramebuffers(1, &shadowFbo_);
      glDeleteTextures(1, &shadowTex_);
      shadowFbo_ = shadowTex_ = 0;
      shadowSize_ = 0;
      world.SetShadowQuality(0);
      return false;
    }
    shadowSize_ = level.size;
  }

  Vec3 dir = lighting_.direction.Normalized();
  Quat rot = LookRotation(dir, std::fabs(dir.y) > 0.99f ? Vec3::Forward() : Vec3::Up());
  // Snap the centre to whole texels in the light's plane.
  Vec3 centre = rot.Inverse() * ShadowCentre(camera);
  float texel = 2 * level.halfExtent / static_cast<float>(level.size);
  centre.x = std::floor(centre.x / texel) * texel;
  centre.y = std::floor(centre.y / texel) * texel;
  centre = rot * centre;
  Mat4 viewProj = Mat4::Orthographic(level.halfExtent, level.halfExtent, 0.5f, 2 * kLightDistance) *
                  Mat4::View(centre - dir * kLightDistance, rot);
  // The lit program reads the map in texture space: clip [-1, 1] to [0, 1] on every axis.
  Mat4 toTexture;
  toTexture.m[0] = toTexture.m[5] = toTexture.m[10] = 0.5f;
  toTexture.m[12] = toTexture.m[13] = toTexture.m[14] = 0.5f;
  shadowMatrix_ = toTexture * viewProj;
  shadowClip_ = viewProj;
  Frustum frustum = Frustum::FromViewProjection(viewProj);

  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, shadowSize_, shadowSize_);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);  // thin pieces (hat brims, floors) cast from either side
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  glUseProgram(depth_.Id());
  glUniformMatrix4fv(depthU_.viewProj, 1, GL_FALSE, viewProj.m);
  std::memset(shadowCover_, 0, sizeof shadowCover_);
  batches_.ClearRanges();
  auto inView = [&](Renderer* r, Bounds& b) {
    if (!r->Node().ActiveInHierarchy()) return false;
    b = r->WorldBounds();
    return !b.IsEmpty() && frustum.Intersects(b.center, b.extents);
  };
  Bounds b;
  for (Renderer* r : world.Renderers()) {
    if (r->Kind() != Renderer::E_Kind::Mesh || !inView(r, b)) continue;
    auto* m = static_cast<MeshRenderer*>(r);
    if (m->DrawMaterial().IsTransparent() || !m->DrawMaterial().Lit()) continue;
    if (!baseline_ && IsGround(b)) continue;
    if (baseline_ || batches_.Take(*m, GlStaticBatches::E_Pass::Depth) < 0) {
      if (const MeshData* mesh = m->Mesh()) DrawDepth(*mesh, Mat4::FromTransform(m->Node().WorldTransform()));
    }
    CoverCaster(b);
  }
  // Merged level geometry: each cell's casters in one call.
  glUniformMatrix4fv(depthU_.model, 1, GL_FALSE, Mat4::Identity().m);
  for (int i = 0; i < batches_.Count(GlStaticBatches::E_Pass::Depth); ++i) {
    GlStaticBatches::Batch& batch = batches_.At(GlStaticBatches::E_Pass::Depth, i);
    if (batch.counts.empty()) continue;
    glBindVertexArray(batch.vao);
    glMultiDrawElements(GL_TRIANGLES, batch.counts.data(), GL_UNSIGNED_INT, batch.offsets.data(),
                        static_cast<GLsizei>(batch.counts.size()));
    ++drawCalls_;
  }
  batches_.ClearRanges();
  // Actors with the skinned depth program, each from the palette its lit draw uses. Bodies are
  // closed, so the faces turned from the sun never come nearest and are skipped.
  if (!baseline_) glEnable(GL_CULL_FACE);
  bool skinnedBound = false;
  for (Renderer* r : world.Renderers()) {
    if (r->Kind() != Renderer::E_Kind::Actor || !inView(r, b)) continue;
    auto* a = static_cast<ActorRenderer*>(r);
    if (a->tint.a < 0.5f || !a->Shown() || !BindPalette(*a)) continue;
    if (!skinnedBound) {
      glUseProgram(depthSkinned_.Id());
      glUniformMatrix4fv(depthSkinnedU_.viewProj, 1, GL_FALSE, viewProj.m);
      skinnedBound = true;
    }
    // The caster body: a soft shadow shows no facets nor buttons, and the depth pass pays per vertex.
    const GpuMesh& g = Upload(baseline_ ? *a->Mesh() : *a->CasterMesh());
    glBindVertexArray(g.vao);
    glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
    CoverCaster(b);
  }
  glBindTexture(GL_TEXTURE_2D, coverTex_[coverNext_]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kCoverCells, kCoverCells, GL_RED, GL_UNSIGNED_BYTE, shadowCover_);
  glBindTexture(GL_TEXTURE_2D, 0);
  coverNext_ ^= 1;
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_CULL_FACE);
  glBindFramebuffer(GL_FRAMEBUFFER, targetFbo_);
  return true;
}

}  // namespace sk
