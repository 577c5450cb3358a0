// World drawing: meshes, actor rigs, blob shadows and particles.
#include <cmath>

#include "platform/host_sdl/gl_renderer.h"
#include "platform/render/actor_renderer.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene_node.h"

namespace sk {

void GlRenderer::DrawMesh(const MeshData& mesh, const Mat4& model, const Material& material, Color color) {
  const GpuMesh& g = Upload(mesh);
  glUniformMatrix4fv(litU_.model, 1, GL_FALSE, model.m);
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
  glBindTexture(GL_TEXTURE_2D, textured ? textures_.Get(material.MainTexture()) : textures_.White());
  glBindVertexArray(g.vao);
  glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
  ++drawCalls_;
}

void GlRenderer::DrawMeshRenderer(MeshRenderer& r) {
  const MeshData* mesh = r.Mesh();
  if (!mesh) return;
  const Material& m = r.DrawMaterial();
  DrawMesh(*mesh, Mat4::FromTransform(r.Node().WorldTransform()), m, m.MainColor());
}

void GlRenderer::DrawActor(ActorRenderer& a, bool transparentPass) {
  const Material& m = a.DrawMaterial();
  Color materialColor = m.MainColor();
  for (int i = 0; i < a.PartCount(); ++i) {
    if (!a.PartShown(i)) continue;
    const ActorRenderer::DrawPart& p = a.Part(i);
    Color c = p.color * a.tint * materialColor;
    if (!transparentPass) c.a = 1;
    DrawMesh(*p.mesh, Mat4::FromTransform(p.world), m, c);
  }
}

void GlRenderer::DrawShadows(const std::vector<Renderer*>& visible, const Mat4& viewProj, Vec3 cameraPos) {
  BeginQuads(viewProj, cameraPos, true, 2, textures_.White());
  for (Renderer* r : visible) {
    if (r->Kind() != Renderer::E_Kind::Actor) continue;
    auto* a = static_cast<ActorRenderer*>(r);
    if (!a->blobShadow) continue;
    Vec3 c = a->ShadowCenter();
    float s = a->shadowRadius;
    Color col{0.0f, 0.0f, 0.02f, 0.85f * a->tint.a};
    PushQuad(c + Vec3{-s, 0, -s}, c + Vec3{s, 0, -s}, c + Vec3{s, 0, s}, c + Vec3{-s, 0, s}, {0, 0}, {1, 1}, col);
  }
  if (quadScratch_.empty()) return;
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -4);
  SetBlend(E_BlendMode::Alpha);
  FlushQuads();
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  SetBlend(E_BlendMode::Opaque);
}

void GlRenderer::DrawParticles(ParticleEmitter& e, const Camera& camera, const Mat4& viewProj) {
  if (e.ParticleCount() == 0) return;
  const Material& m = e.DrawMaterial();
  bool textured = !m.MainTexture().empty();
  bool additive = m.Blend() == E_BlendMode::Additive;
  Vec3 camPos = camera.Node().Position();
  BeginQuads(viewProj, camPos, !additive && !camera.orthographic, textured ? 0 : 3,
             textured ? textures_.Get(m.MainTexture()) : textures_.White());
  Vec3 right = camera.Node().Right(), up = camera.Node().Up();
  Color mc = m.MainColor();
  Color tint = additive ? Color{m.TintColor().r * 2, m.TintColor().g * 2, m.TintColor().b * 2, m.TintColor().a * 2}
                        : Color::White();
  for (int i = 0; i < e.ParticleCount(); ++i) {
    const Particle& p = e.Particles()[i];
    float s = e.SizeOf(p);
    Color c = e.ColorOf(p) * mc * tint;
    Vec3 rx = right * s, uy = up * s;
    PushQuad(p.position - rx - uy, p.position + rx - uy, p.position + rx + uy, p.position - rx + uy, {0, 0}, {1, 1}, c);
  }
  SetBlend(additive ? E_BlendMode::Additive : E_BlendMode::Alpha);
  FlushQuads();
}

}  // namespace sk
