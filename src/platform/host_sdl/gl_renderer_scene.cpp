// World drawing: meshes, actor rigs, blob shadows, particles and blade trails.
#include <algorithm>
#include <cmath>

#include "platform/host_sdl/gl_renderer.h"
#include "platform/render/actor_renderer.h"
#include "platform/render/blade_trail.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene_node.h"

namespace sk {

// Draws with whichever lit program is in use, so BeginLit must have run for the view: litU_ holds
// that variant's locations. Upload hands back the cached GPU copy of the mesh.
void GlRenderer::DrawMesh(const MeshData& mesh, const Mat4& model, const Material& material, Color color) {
  const GpuMesh& g = Upload(mesh);
  glUniformMatrix4fv(litU_.model, 1, GL_FALSE, model.m);
  SetMaterial(material, color);
  glBindVertexArray(g.vao);
  glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
  ++drawCalls_;
}

// Draws the batch's chosen index ranges in one call, each count paired with the offset at the same
// place. The vertices are already in world space, hence the identity model matrix.
void GlRenderer::DrawBatch(GlStaticBatches::Batch& b) {
  if (b.counts.empty()) return;
  glUniformMatrix4fv(litU_.model, 1, GL_FALSE, Mat4::Identity().m);
  SetMaterial(*b.material, b.material->MainColor());
  glBindVertexArray(b.vao);
  glMultiDrawElements(GL_TRIANGLES, b.counts.data(), GL_UNSIGNED_INT, b.offsets.data(),
                      static_cast<GLsizei>(b.counts.size()));
  ++drawCalls_;
}

void GlRenderer::SetMaterial(const Material& material, Color color) {
  Vec2 tiling = material.Tiling();
  glUniform2f(litU_.tiling, tiling.x, tiling.y);
  glUniform4f(litU_.color, color.r, color.g, color.b, color.a);
  Color tint = material.TintColor();
  glUniform4f(litU_.tint, tint.r, tint.g, tint.b, tint.a);
  glUniform1f(litU_.lit, material.Lit() ? 1.0f : 0.0f);
  glUniform1f(litU_.additive, material.Blend() == E_BlendMode::Additive ? 1.0f : 0.0f);
  bool textured = !material.MainTexture().empty();
  glUniform1f(litU_.useTexture, textured ? 1.0f : 0.0f);
  glActiveTexture(GL_TEXTURE0);
  // An untextured material binds the white texture, so the sampler doesn't keep the previous
  // draw's.
  glBindTexture(GL_TEXTURE_2D, textured ? textures_.Get(material.MainTexture()) : textures_.White());
}

void GlRenderer::DrawMeshRenderer(MeshRenderer& r) {
  const MeshData* mesh = r.Mesh();
  if (!mesh) return;
  const Material& m = r.DrawMaterial();
  DrawMesh(*mesh, Mat4::FromTransform(r.Node().WorldTransform()), m, m.MainColor());
}

// Skips an actor that has no palette range this frame, so UploadPalettes must come first. The
// palette puts the vertices in the world, hence the identity model matrix.
void GlRenderer::DrawActor(ActorRenderer& a, bool transparentPass) {
  if (!a.Shown() || !BindPalette(a)) return;
  const Material& m = a.DrawMaterial();
  Color c = a.tint * m.MainColor();
  // A tint with partial alpha counts only in the transparent pass.
  if (!transparentPass) c.a = 1;
  DrawMesh(baseline_ || !SmallOnScreen(a.WorldBounds()) ? *a.Mesh() : *a.CoarseMesh(), Mat4::Identity(), m, c);
}

bool GlRenderer::SmallOnScreen(const Bounds& box) const {
  // An orthographic view has no focal length and keeps the full body.
  if (viewFocal_ <= 0) return false;
  // The box's height over the view's at its distance.
  float distance = std::max((box.center - viewEye_).Magnitude(), 0.01f);
  // Half height over half height, so the halves cancel. With a 60 degree view (focal 1.732) and an
  // extent of 0.9, distance 5 gives 0.31 and the coarse body, distance 4 gives 0.39 and the full
  // one.
  return box.extents.y * viewFocal_ / distance < kCoarseBelow;
}

// Gathers one ground quad for each visible actor that wants a blob, then draws them itself,
// because they need depth state of their own that must not leak into later draws.
void GlRenderer::DrawShadows(const std::vector<Renderer*>& visible, const Mat4& viewProj, Vec3 cameraPos) {
  BeginQuadPass(viewProj, cameraPos);
  QuadStyle(kQuadShadow, true, false, 0);
  for (Renderer* r : visible) {
    if (r->Kind() != Renderer::E_Kind::Actor) continue;
    auto* a = static_cast<ActorRenderer*>(r);
    if (!a->blobShadow) continue;
    Vec3 c = a->ShadowCenter();
    float s = a->shadowRadius;
    Color col{0.0f, 0.0f, 0.02f, (shadowOn_ ? 0.4f : 0.85f) * a->tint.a};  // contact shade under the real one
    PushQuad(c + Vec3{-s, 0, -s}, c + Vec3{s, 0, -s}, c + Vec3{s, 0, s}, c + Vec3{-s, 0, s}, {0, 0}, {1, 1}, col);
  }
  quadPass_ = false;  // the sky and the lit program come next
  // Leaving here is fine for the GL state, which is changed only below.
  if (quadScratch_.empty()) return;
  glDisable(GL_CULL_FACE);
  // The quads are tested against depth but don't write it, so overlapping shadows don't cut each
  // other out.
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pulls the quads toward the camera; lying level with the ground they would otherwise flicker
  // against it.
  glPolygonOffset(-1, -4);
  FlushQuads();
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  SetBlend(E_BlendMode::Opaque);
}

// Builds a quad facing the camera for each particle from the camera's right and up axes. SizeOf is
// used as half a side: 0.1 gives a quad 0.2 wide.
void GlRenderer::DrawParticles(ParticleEmitter& e, const Camera& camera, const Mat4& viewProj) {
  if (e.ParticleCount() == 0) return;
  const Material& m = e.DrawMaterial();
  bool textured = !m.MainTexture().empty();
  bool additive = m.Blend() == E_BlendMode::Additive;
  Vec3 camPos = camera.Node().Position();
  if (!quadPass_) BeginQuadPass(viewProj, camPos);
  QuadStyle(textured ? kQuadTexture : kQuadParticle, !additive && !camera.orthographic, additive,
            textured ? textures_.Get(m.MainTexture()) : 0);
  Vec3 right = camera.Node().Right(), up = camera.Node().Up();
  Color mc = m.MainColor();
  // Doubling makes a tint of 0.5 neutral for additive materials; for the others the tint is not
  // applied.
  Color tint = additive ? Color{m.TintColor().r * 2, m.TintColor().g * 2, m.TintColor().b * 2, m.TintColor().a * 2}
                        : Color::White();
  for (int i = 0; i < e.ParticleCount(); ++i) {
    const Particle& p = e.Particles()[i];
    float s = e.SizeOf(p);
    Color c = e.ColorOf(p) * mc * tint;
    Vec3 rx = right * s, uy = up * s;
    PushQuad(p.position - rx - uy, p.position + rx - uy, p.position + rx + uy, p.position - rx + uy, {0, 0}, {1, 1}, c);
  }
}

// Sweeps a ribbon through the blade's samples: a curve smooths the hilt and tip paths, and each
// pair of neighbouring cross-sections is joined by two strips. A single sample spans nothing, so
// it draws nothing.
void GlRenderer::DrawTrail(BladeTrail& t, const Mat4& viewProj, Vec3 cameraPos) {
  int n = t.SampleCount();
  if (n < 2) return;
  const Material& m = t.DrawMaterial();
  Color mc = m.MainColor(), tint = m.TintColor();
  Color base{mc.r * tint.r, mc.g * tint.g, mc.b * tint.b, tint.a * mc.a};
  if (base.a <= 0.002f) return;
  if (!quadPass_) BeginQuadPass(viewProj, cameraPos);
  QuadStyle(kQuadSolid, false, m.Blend() != E_BlendMode::Alpha, 0);
  float mode = quadMode_;

  // One cross-section of the ribbon: inner edge (clear), a bright band near the tip, the tip.
  struct Section {
    Vec3 inner, band, tip;
    float alpha;
  };
  auto section = [&](Vec3 hilt, Vec3 tip, float time, float speed) {
    float age = Clamp01((t.Now() - time) / std::max(t.lifetime, 1e-3f));
    // Squared, so it drops quickly at first: halfway through its life a section keeps a quarter of
    // its strength.
    float fade = (1 - age) * (1 - age);
    float fast = Clamp01(speed / std::max(t.fullSpeed, 0.01f));
    // Eases the speed at both ends: a quarter of full speed gives about 0.16, a half gives 0.5, so
    // slow moves leave hardly any streak.
    fast = fast * fast * (3 - 2 * fast);
    // Older sections narrow toward the tip: the streak tapers along its length.
    Vec3 inner = Lerp(hilt, tip, t.inner + (1 - t.inner) * age * 0.7f);
    // The inner edge slides up to 70 percent of its way to the tip: starting at 0.5, it ends at
    // 0.85.
    return Section{inner, Lerp(inner, tip, 0.6f), tip, t.peakAlpha * base.a * fade * fast};
  };
  // Catmull-Rom: the curve passes through p1 at s = 0 and p2 at s = 1, while p0 and p3 only bend
  // it.
  auto catmull = [](Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float s) {
    float s2 = s * s, s3 = s2 * s;
    return (p1 * 2 + (p2 - p0) * s + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * s2 + (p1 * 3 - p0 - p2 * 3 + p3) * s3) * 0.5f;
  };
  auto vertex = [&](Vec3 p, float a) {
    return QuadVertex{p.x, p.y, p.z, 0.5f, 0.5f, base.r, base.g, base.b, a, mode};
  };
  constexpr int kSteps = 4;  // curve points between two samples: a fast swing stays round
  Section prev{};
  bool havePrev = false;
  for (int i = 0; i + 1 < n; ++i) {
    const BladeTrail::Sample& a = t.SampleAt(i);
    const BladeTrail::Sample& b = t.SampleAt(i + 1);
    // At the ends of the trail the missing neighbour is replaced by the end sample itself.
    const BladeTrail::Sample& a0 = t.SampleAt(std::max(i - 1, 0));
    const BladeTrail::Sample& b1 = t.SampleAt(std::min(i + 2, n - 1));
    // Later segments start at 1, because their section 0 is the one the previous segment ended on.
    // Three samples give 5 + 4 sections and 8 joins.
    for (int k = havePrev ? 1 : 0; k <= kSteps; ++k) {
      float s = static_cast<float>(k) / kSteps;
      Section cur = section(catmull(a0.hilt, a.hilt, b.hilt, b1.hilt, s), catmull(a0.tip, a.tip, b.tip, b1.tip, s),
                            Lerp(a.time, b.time, s), Lerp(a.speed, b.speed, s));
      if (havePrev && (prev.alpha > 0.002f || cur.alpha > 0.002f)) {
        // Alpha runs from 0 at the inner edge to full at the band and 0.7 of that at the tip; the
        // four triangles below share the band's vertices.
        QuadVertex q[6] = {vertex(prev.inner, 0),  vertex(cur.inner, 0),          vertex(cur.band, cur.alpha),
                           vertex(prev.band, prev.alpha), vertex(cur.tip, cur.alpha * 0.7f), vertex(prev.tip, prev.alpha * 0.7f)};
        quadScratch_.insert(quadScratch_.end(), {q[0], q[1], q[2], q[0], q[2], q[3], q[3], q[2], q[4], q[3], q[4], q[5]});
      }
      // Advances even when the join was too faint to draw, so the next one starts from its true
      // neighbour.
      prev = cur;
      havePrev = true;
    }
  }
}

}  // namespace sk
