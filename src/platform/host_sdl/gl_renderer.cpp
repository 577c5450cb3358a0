// Frame and view structure of the GL renderer; the per-kind drawing lives in
// gl_renderer_scene.cpp (world) and gl_renderer_overlay.cpp (sprites, texts, widgets).
#include "platform/host_sdl/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "platform/host_sdl/gl_shaders.h"
#include "platform/content_dir.h"
#include "platform/log.h"
#include "platform/render/actor_renderer.h"
#include "platform/render/blade_trail.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_batch.h"
#include "platform/render/render_world.h"
#include "platform/resources.h"
#include "platform/scene_node.h"
#include "platform/small_sort.h"

namespace sk {
namespace {

// The texts' font: a copy in the game data wins (a packager may ship one), else the system's.
constexpr const char* kFontResource = "DejaVuSans";
constexpr const char* kSystemFont = "fonts/truetype/dejavu/DejaVuSans.ttf";
// Multiplies the material's own alpha, and only for props whose material is not transparent: a
// prop with alpha 1 is drawn at 0.28.
constexpr float kFadedAlpha = 0.28f;

// Whether the segment from a to b passes through the box (slab test).
bool SegmentHitsBox(Vec3 a, Vec3 b, const Bounds& box) {
  // t runs from 0 at a to 1 at b, and each axis narrows the stretch [t0, t1] that lies between its
  // two box planes. With x going from 0 to 10 and a box from 4 to 6, the x axis leaves 0.4 to 0.6,
  // which the other axes must overlap.
  Vec3 lo = box.Min(), hi = box.Max();
  float t0 = 0, t1 = 1;
  const float from[3] = {a.x, a.y, a.z}, d[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
  const float mn[3] = {lo.x, lo.y, lo.z}, mx[3] = {hi.x, hi.y, hi.z};
  for (int i = 0; i < 3; ++i) {
    // A segment parallel to this pair of planes never crosses them, and dividing by its tiny step
    // would blow up. It either runs between the planes, and then the axis limits nothing, or
    // misses the box.
    if (std::fabs(d[i]) < 1e-6f) {
      if (from[i] < mn[i] || from[i] > mx[i]) return false;
      continue;
    }
    float ta = (mn[i] - from[i]) / d[i], tb = (mx[i] - from[i]) / d[i];
    // Going down the axis, the segment meets the max plane first, so the entry and exit values
    // change places.
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    // Entry after exit on any pair of axes means a miss. Equal values pass, so grazing an edge
    // counts as a hit.
    if (t0 > t1) return false;
  }
  return true;
}

// Whether a prop covers the hero, the ground ahead of it or the ground between it and the camera
// (where a lintel passed under fills the bottom of the view): the lines of sight are thickened by
// about a body's half width, so a beam over the head fades as well as one across the chest.
bool HidesFocus(Vec3 camera, Vec3 focus, Vec3 ahead, Vec3 behind, Bounds box) {
  // Growing the box by the radius on every side stands in for thickening the three lines. The box
  // is a by-value copy, so the renderer's own bounds stay as they are.
  constexpr float kSightRadius = 0.7f;
  box.extents = box.extents + Vec3{kSightRadius, kSightRadius, kSightRadius};
  return SegmentHitsBox(camera, focus, box) || SegmentHitsBox(camera, ahead, box) ||
         SegmentHitsBox(camera, behind, box);
}

// Sort key of an opaque draw: its depth along the view, with large pieces (ground, long walls)
// after everything else, because their centres say little about what they cover.
float OpaqueOrder(const Bounds& b, Vec3 camera, Vec3 forward) {
  // The squared half diagonal is compared with 36, which avoids a root: extents of (6, 1, 0) give
  // 37 and count as large. The added 1e6 puts these after the small pieces, while their depth
  // still orders them among themselves, in steps of 1/16 at that magnitude.
  constexpr float kLarge = 6;  // metres of half diagonal
  float depth = Dot(b.center - camera, forward);
  return b.extents.SqrMagnitude() > kLarge * kLarge ? 1e6f + depth : depth;
}

}  // namespace

// Gives the whole window unless it is narrower than 4:3; then a 16:9 band of full width, centred
// vertically. A 1080x1920 window gets 1080x607 at y = 656, while 1024x768 is exactly 4:3 and is
// used whole. Both sides stay at least 1, so later divisions by them hold for a window of zero
// size.
GlViewport LandscapeArea(int width, int height) {
  GlViewport a{0, 0, std::max(1, width), std::max(1, height)};
  if (static_cast<float>(width) < static_cast<float>(height) * (4.0f / 3.0f)) {
    a.height = std::max(1, width * 9 / 16);
    a.y = (height - a.height) / 2;
  }
  return a;
}

GlRenderer::GlRenderer(Resources& resources) : resources_(resources), textures_(resources) {}

namespace {
// Listed in the order of the attribute locations 0 to 5 that Upload fills; a change here needs the
// same change there. The null ends the list.
const char* const kLitAttributes[] = {"aPosition", "aNormal", "aUv", "aColor", "aBones", "aWeights", nullptr};
// Goes in front of a vertex shader's source. The bone count comes from the same constant as
// kPaletteBytes, so the shader's array and the range bound by BindPalette agree in size.
std::string SkinnedDefines() {
  return "#define SKINNED 1\n#define MAX_BONES " + std::to_string(ActorRenderer::kMaxBones) + "\n" + shaders::kSkinning;
}
// Bytes of one actor's palette in the bone buffer: three rows of four floats per bone.
constexpr size_t kPaletteBytes = sizeof(float) * 12 * ActorRenderer::kMaxBones;
// Skinned programs read their palette from the "Bones" block at binding 0.
void BindBones(GLuint program) {
  // A program without an active block of this name reports GL_INVALID_INDEX, and handing that on
  // to glUniformBlockBinding would raise a GL error.
  GLuint block = glGetUniformBlockIndex(program, "Bones");
  if (block != GL_INVALID_INDEX) glUniformBlockBinding(program, block, 0);
}
}  // namespace

// Builds the four lit programs. Bit 0 of the index means shadows and bit 1 skinning, so 3 is a
// skinned actor with shadows; BeginLit computes its index the same way. The first program that
// fails ends the build with false, and baseline_ changes only once all four are built.
bool GlRenderer::BuildLit(bool baseline, bool es, std::string& error) {
  for (int v = 0; v < 4; ++v) {
    bool skinned = v >= 2;
    std::string define = v % 2 ? "#define SHADOWS 1\n" : "";
    // Actors skin with the current vertex program in either mode (the baseline has no skinning).
    std::string vertex = define + (skinned ? SkinnedDefines() + shaders::kLitVertex
                                           : std::string(baseline ? shaders::kLitVertexBaseline : shaders::kLitVertex));
    std::string fragment = define + (baseline ? shaders::kLitFragmentBaseline : shaders::kLitFragment);
    GlProgram& lit = litVariants_[v];
    if (!lit.Build(vertex.c_str(), fragment.c_str(), kLitAttributes, es, error)) return false;
    GLuint p = lit.Id();
    // The values fill the struct by position, so their order must follow its fields. A uniform
    // that a variant does not use gets location -1, which the glUniform calls ignore.
    litVariantU_[v] = {glGetUniformLocation(p, "uModel"),     glGetUniformLocation(p, "uViewProj"),
                       glGetUniformLocation(p, "uTiling"),    glGetUniformLocation(p, "uColor"),
                       glGetUniformLocation(p, "uTint"),      glGetUniformLocation(p, "uTexture"),
                       glGetUniformLocation(p, "uUseTexture"), glGetUniformLocation(p, "uLit"),
                       glGetUniformLocation(p, "uAdditive"),  glGetUniformLocation(p, "uLightDir"),
                       glGetUniformLocation(p, "uLightColor"), glGetUniformLocation(p, "uAmbient"),
                       glGetUniformLocation(p, "uCameraPos"), glGetUniformLocation(p, "uFogColor"),
                       glGetUniformLocation(p, "uFogRange"),  glGetUniformLocation(p, "uFog")};
    shadowVariantU_[v] = {lit.Uniform("uShadowMap"), lit.Uniform("uShadowMatrix"), lit.Uniform("uShadowTexel"),
                          lit.Uniform("uShadowCover")};
    if (skinned) BindBones(p);
  }
  baseline_ = baseline;
  return true;
}

// Needs Init first, because the rebuild uses the es_ stored there. litU_ and shadowU_ are not
// refreshed here: BeginLit copies the new variant's locations when it next runs.
bool GlRenderer::SetBaseline(bool on, std::string& error) {
  if (on == baseline_) return true;
  return BuildLit(on, es_, error);
}

// The GL context must still be current here, since every call deletes objects that live in it. The
// checks skip names that were never generated.
GlRenderer::~GlRenderer() {
  for (auto& [id, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
  if (shadowTex_) glDeleteTextures(1, &shadowTex_);
  if (coverTex_[0]) glDeleteTextures(2, coverTex_);
  if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
  if (skyVbo_) glDeleteBuffers(1, &skyVbo_);
  if (boneUbo_) glDeleteBuffers(1, &boneUbo_);
  DeleteOffscreen(msaa_);
  DeleteOffscreen(scaled_);
  if (quadVao_) glDeleteVertexArrays(1, &quadVao_);
  if (quadVbo_) glDeleteBuffers(1, &quadVbo_);
}

// Must run with a current GL context and before any drawing. The first shader that fails to build
// ends it with false, whereas a missing font only costs the texts and still returns true.
bool GlRenderer::Init(bool es, std::string& error) {
  es_ = es;
  static const char* const quadAttributes[] = {"aPosition", "aUv", "aColor", "aMode", nullptr};
  if (!BuildLit(false, es, error)) return false;
  litU_ = litVariantU_[0];
  shadowU_ = shadowVariantU_[0];
  // The rim field's reach and where the mode carries its width, from the atlas and the quad kinds.
  const std::string quadFragment = "#define RIM_TEXELS " + std::to_string(GlyphAtlas::RimTexels()) +
                                   "\n#define RIM_SHIFT " + std::to_string(kQuadRimShift) + "\n" + shaders::kQuadFragment;
  if (!quad_.Build(shaders::kQuadVertex, quadFragment.c_str(), quadAttributes, es, error)) return false;
  if (!depth_.Build(shaders::kDepthVertex, shaders::kDepthFragment, kLitAttributes, es, error)) return false;
  depthU_ = {depth_.Uniform("uModel"), depth_.Uniform("uViewProj")};
  std::string depthVertex = SkinnedDefines() + shaders::kDepthVertex;
  if (!depthSkinned_.Build(depthVertex.c_str(), shaders::kDepthFragment, kLitAttributes, es, error)) return false;
  depthSkinnedU_ = {depthSkinned_.Uniform("uModel"), depthSkinned_.Uniform("uViewProj")};
  BindBones(depthSkinned_.Id());
  {
    // 256 stands if the query leaves the variable untouched.
    GLint align = 256;
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &align);
    // Each palette in the shared buffer must start at a multiple of the driver's alignment, so the
    // stride is rounded up to one. A palette of 2880 bytes with an alignment of 256 would get
    // 3072. At least 16 keeps the stride a whole number of floats, which UploadPalettes relies on.
    size_t a = static_cast<size_t>(std::max(align, 16));
    paletteStride_ = (kPaletteBytes + a - 1) / a * a;
    glGenBuffers(1, &boneUbo_);
  }
  // Both answers steer ViewTarget: the sample count caps the antialiasing asked for, and a
  // software rasteriser is what permits the scaled-down views.
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
  software_ = IsSoftwareRasteriser(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  static const char* const skyAttributes[] = {"aPosition", nullptr};
  if (!sky_.Build(shaders::kSkyVertex, shaders::kSkyFragment, skyAttributes, es, error)) return false;
  skyU_ = {sky_.Uniform("uInvViewProj"), sky_.Uniform("uCameraPos"), sky_.Uniform("uHorizon"),
           sky_.Uniform("uLightDir"),    sky_.Uniform("uLightColor"), sky_.Uniform("uGround")};
  {
    // The corners at 3 lie outside the clip square, so the long edge runs just through its corner
    // (1, 1) and the whole square is covered without a diagonal seam.
    const float tri[9] = {-1, -1, 0, 3, -1, 0, -1, 3, 0};  // one triangle over the whole viewport
    glGenVertexArrays(1, &skyVao_);
    glGenBuffers(1, &skyVbo_);
    glBindVertexArray(skyVao_);
    glBindBuffer(GL_ARRAY_BUFFER, skyVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof tri, tri, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);
  }
  quadU_ = {quad_.Uniform("uViewProj"), quad_.Uniform("uTexture"),  quad_.Uniform("uFont"),
            quad_.Uniform("uCameraPos"), quad_.Uniform("uFogColor"), quad_.Uniform("uFogRange")};

  glGenVertexArrays(1, &quadVao_);
  glGenBuffers(1, &quadVbo_);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  // All quads share this one interleaved layout, with locations in the order of quadAttributes.
  // The style travels in each vertex as mode, which lets quads of different kinds go out in one
  // draw.
  GLsizei stride = sizeof(QuadVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, r)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, mode)));
  glBindVertexArray(0);
  // Room for 1365 quads of six vertices before the list has to grow; clearing it after a flush
  // keeps the memory.
  quadScratch_.reserve(8192);

  // The path from the game data comes first and the system search runs only when that is empty.
  // The places searched are collected in tried just for the log line.
  std::string fontError, fontPath = resources_.Resolve("fonts", kFontResource, ".ttf");
  std::vector<std::string> tried;
  if (fontPath.empty()) fontPath = FindSystemDataFile(kSystemFont, tried);
  if (fontPath.empty()) {
    std::string places = resources_.ContentDir() + "/fonts/" + kFontResource + ".ttf";
    for (const std::string& t : tried) places += ", " + t;
    Log("texts will not show: no font %s (looked at %s)", kSystemFont, places.c_str());
  } else if (!font_.Load(fontPath, fontError)) {
    Log("texts will not show: %s", fontError.c_str());
  }
  return true;
}

// Sends a mesh to the GPU on first use and afterwards returns the stored entry for its id. Data
// changed later under the same id is therefore not uploaded again. Normals and uvs, and skin for a
// skinned mesh, must be at least as long as positions, as they are indexed without a check.
const GlRenderer::GpuMesh& GlRenderer::Upload(const MeshData& mesh) {
  auto it = meshes_.find(mesh.id);
  if (it != meshes_.end()) return it->second;
  GpuMesh g;
  std::vector<float> interleaved;
  bool skinned = mesh.Skinned();
  // Position 3, normal 3, uv 2 and colour 4 make 12 floats or 48 bytes; a skinned vertex adds four
  // bone indices and four weights, for 20 floats or 80 bytes. The pointer offsets further down
  // must match this.
  const int floats = skinned ? 20 : 12;
  interleaved.reserve(mesh.positions.size() * static_cast<size_t>(floats));
  // Colours count only when there is exactly one per vertex; otherwise every vertex becomes white.
  bool colored = mesh.colors.size() == mesh.positions.size();
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3& p = mesh.positions[i];
    const Vec3& n = mesh.normals[i];
    const Vec2& uv = mesh.uvs[i];
    Color c = colored ? mesh.colors[i] : Color::White();
    interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    if (!skinned) continue;
    const SkinWeights& w = mesh.skin[i];
    // Bone indices are stored as floats so the vertex has a single element type; whole numbers
    // this small are exact in a float.
    interleaved.insert(interleaved.end(), {static_cast<float>(w.bone[0]), static_cast<float>(w.bone[1]),
                                           static_cast<float>(w.bone[2]), static_cast<float>(w.bone[3]), w.weight[0],
                                           w.weight[1], w.weight[2], w.weight[3]});
  }
  glGenVertexArrays(1, &g.vao);
  glGenBuffers(1, &g.vbo);
  glGenBuffers(1, &g.ibo);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
               GL_STATIC_DRAW);
  // The vertex array records its index buffer, so this bind has to happen while g.vao is bound.
  // Drawing then needs the vertex array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  GLsizei stride = static_cast<GLsizei>(floats * sizeof(float));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
  if (skinned) {
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12 * sizeof(float)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(16 * sizeof(float)));
  }
  // Unbinding keeps a later index buffer bind from being recorded in this mesh's vertex array.
  glBindVertexArray(0);
  g.count = static_cast<GLsizei>(mesh.indices.size());
  return meshes_.emplace(mesh.id, g).first->second;
}

void GlRenderer::SetBlend(E_BlendMode mode) {
  switch (mode) {
    case E_BlendMode::Opaque:
      glDisable(GL_BLEND);
      break;
    case E_BlendMode::Alpha:
      glEnable(GL_BLEND);
      // Alpha has factors of its own so that coverage adds up properly. A source alpha of 0.5 over
      // a target alpha of 1 stays at 0.5 + 0.5 = 1; with the colour factors it would drop to 0.25
      // + 0.5 = 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case E_BlendMode::Additive:
      glEnable(GL_BLEND);
      // The light is added to the colour, while the target's alpha stays exactly as it was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
  }
}

// Packs the palettes of all active, shown actors into one buffer, once a frame and before the
// first view. Drawing an actor then only selects its range by the offset kept in paletteSlots_. An
// actor skipped here has no slot, so BindPalette returns false for it.
void GlRenderer::UploadPalettes(RenderWorld& world) {
  paletteSlots_.clear();
  paletteScratch_.clear();
  for (Renderer* r : world.Renderers()) {
    if (r->Kind() != Renderer::E_Kind::Actor || !r->Node().ActiveInHierarchy()) continue;
    const auto* a = static_cast<const ActorRenderer*>(r);
    if (!a->Shown()) continue;
    size_t first = paletteScratch_.size();
    // Each actor takes a full stride however few bones it has, because BindPalette always binds
    // kPaletteBytes and that range must lie inside the buffer. The pointer is taken after the
    // resize, which may move the storage.
    paletteScratch_.resize(first + paletteStride_ / sizeof(float));
    float* rows = paletteScratch_.data() + first;
    for (int j = 0; j < a->BoneCount(); ++j) {
      const float* m = a->Palette()[j].m;  // column-major
      // Turns the column-major matrix into three rows: the first becomes m[0], m[4], m[8], m[12],
      // with the x translation last. The fourth row is dropped, so only affine bone matrices
      // survive. The r here is a row index and hides the renderer of the outer loop.
      for (int r = 0; r < 3; ++r, rows += 4) rows[0] = m[r], rows[1] = m[4 + r], rows[2] = m[8 + r], rows[3] = m[12 + r];
    }
    paletteSlots_.push_back({a, first * sizeof(float)});
  }
  if (paletteScratch_.empty()) return;
  glBindBuffer(GL_UNIFORM_BUFFER, boneUbo_);
  // Giving the buffer fresh storage, rather than writing into the old one, leaves draws still
  // pending from the last frame with their own data.
  glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(paletteScratch_.size() * sizeof(float)), paletteScratch_.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_UNIFORM_BUFFER, 0);
}

// Attaches the actor's slice of the bone buffer to binding 0, the point BindBones gave the skinned
// programs. Returns false for an actor without a slot this frame; the binding then still holds
// whatever was there before.
bool GlRenderer::BindPalette(const ActorRenderer& a) {
  for (const auto& [actor, offset] : paletteSlots_)
    if (actor == &a) {
      glBindBufferRange(GL_UNIFORM_BUFFER, 0, boneUbo_, static_cast<GLintptr>(offset),
                        static_cast<GLsizeiptr>(kPaletteBytes));
      return true;
    }
  return false;
}

// Selects one of the four lit programs and sets all its per-view uniforms, since each program
// keeps its own values. shadowOn_ must already be decided for the view. It has to be called again
// whenever another program has been in use, as after a quad pass.
void GlRenderer::BeginLit(const Mat4& viewProj, Vec3 cameraPos, bool fog, bool skinned) {
  int variant = (shadowOn_ ? 1 : 0) + (skinned ? 2 : 0);
  litU_ = litVariantU_[variant];
  shadowU_ = shadowVariantU_[variant];
  glUseProgram(litVariants_[variant].Id());
  glUniformMatrix4fv(litU_.viewProj, 1, GL_FALSE, viewProj.m);
  Vec3 d = lighting_.direction.Normalized();
  glUniform3f(litU_.lightDir, d.x, d.y, d.z);
  glUniform3f(litU_.lightColor, lighting_.color.r, lighting_.color.g, lighting_.color.b);
  glUniform3f(litU_.ambient, lighting_.ambient.r, lighting_.ambient.g, lighting_.ambient.b);
  glUniform3f(litU_.cameraPos, cameraPos.x, cameraPos.y, cameraPos.z);
  glUniform3f(litU_.fogColor, lighting_.fogColor.r, lighting_.fogColor.g, lighting_.fogColor.b);
  glUniform2f(litU_.fogRange, lighting_.fogStart, lighting_.fogEnd);
  // Fog needs both the caller's and the level's consent.
  glUniform1f(litU_.fog, fog && lighting_.fog ? 1.0f : 0.0f);
  glUniform1i(litU_.texture, 0);
  if (!shadowOn_) return;
  // The shadow sampler keeps unit 1: a unit may not serve two sampler types.
  glUniform1i(shadowU_.map, 1);
  glUniformMatrix4fv(shadowU_.matrix, 1, GL_FALSE, baseline_ ? shadowClip_.m : shadowMatrix_.m);
  // The width of one shadow map texel in texture coordinates: 1/1024 for a map of 1024.
  glUniform1f(shadowU_.texel, 1.0f / static_cast<float>(shadowSize_));
  glUniform1i(shadowU_.cover, 2);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, coverTex_[coverNext_ ^ 1]);  // the one uploaded this frame
  // Unit 0 is made active again because texture binds go to the active unit, and the lit programs
  // read their surface texture there.
  glActiveTexture(GL_TEXTURE0);
}

// Fills the view using the inverse view-projection, which lets the shader turn screen positions
// back into directions. DrawView calls it after the opaque pieces; depth writes are off so the sky
// leaves their depth in place for the transparent ones.
void GlRenderer::DrawSky(const Camera& camera, const Mat4& viewProj) {
  glUseProgram(sky_.Id());
  Mat4 inv = viewProj.Inverse();
  glUniformMatrix4fv(skyU_.invViewProj, 1, GL_FALSE, inv.m);
  Vec3 p = camera.Node().Position();
  glUniform3f(skyU_.cameraPos, p.x, p.y, p.z);
  // The horizon is the level's haze where it has fog, else the camera's clear colour.
  Color h = lighting_.fog ? lighting_.fogColor : camera.backgroundColor;
  glUniform3f(skyU_.horizon, h.r, h.g, h.b);
  Vec3 d = lighting_.direction.Normalized();
  glUniform3f(skyU_.lightDir, d.x, d.y, d.z);
  glUniform3f(skyU_.lightColor, lighting_.color.r, lighting_.color.g, lighting_.color.b);
  // The ground is the horizon colour darkened, green the least: a horizon of (0.8, 0.8, 0.8) gives
  // about (0.4, 0.45, 0.32).
  glUniform3f(skyU_.ground, h.r * 0.5f, h.g * 0.56f, h.b * 0.4f);
  glDepthMask(GL_FALSE);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls_;
  glDepthMask(GL_TRUE);
}

// Sets up the shared state for a run of quads. Whatever is still queued is drawn first, because
// the uniforms set below would otherwise apply to it as well.
void GlRenderer::BeginQuadPass(const Mat4& viewProj, Vec3 cameraPos) {
  FlushQuads();
  glUseProgram(quad_.Id());
  glUniformMatrix4fv(quadU_.viewProj, 1, GL_FALSE, viewProj.m);
  glUniform3f(quadU_.cameraPos, cameraPos.x, cameraPos.y, cameraPos.z);
  glUniform3f(quadU_.fogColor, lighting_.fogColor.r, lighting_.fogColor.g, lighting_.fogColor.b);
  glUniform2f(quadU_.fogRange, lighting_.fogStart, lighting_.fogEnd);
  glUniform1i(quadU_.texture, 0);
  glUniform1i(quadU_.font, 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, font_.Loaded() ? font_.Texture() : textures_.White());
  glActiveTexture(GL_TEXTURE0);
  // Forgets the last texture, since other draws may have changed unit 0 in the meantime; the next
  // textured style then binds its own.
  quadTexture_ = 0;
  // Colours leave the program premultiplied, additive ones with no coverage: alpha-blended and
  // additive quads share one blend state and so one draw.
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  quadPass_ = true;
}

// Sets the mode for the quads pushed after it; those already queued keep theirs. Only a change of
// texture for a textured kind costs a draw, as kind, additive and fog flags travel in the
// vertices.
void GlRenderer::QuadStyle(int kind, bool fog, bool additive, GLuint texture) {
  if (kind == kQuadTexture && texture != quadTexture_) {
    // The queued quads sample the old texture, so they must be drawn before the new one is bound.
    FlushQuads();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    quadTexture_ = texture;
  }
  quadMode_ = static_cast<float>(kind | (additive ? kQuadAdditive : 0) | (fog && lighting_.fog ? kQuadFog : 0));
}

// Must run while the quad program, blend and cull state are still in place, because FlushQuads
// sets none of them itself.
void GlRenderer::EndQuadPass() {
  FlushQuads();
  quadPass_ = false;
}

// Queues one quad as the triangles p0 p1 p2 and p0 p2 p3, so the corners must go round the
// outline. uv0 belongs to p0 and uv1 to the opposite corner p2. Nothing reaches the GPU until
// FlushQuads.
void GlRenderer::PushQuad(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec2 uv0, Vec2 uv1, Color c) {
  float m = quadMode_;
  QuadVertex v[4] = {{p0.x, p0.y, p0.z, uv0.x, uv0.y, c.r, c.g, c.b, c.a, m},
                     {p1.x, p1.y, p1.z, uv1.x, uv0.y, c.r, c.g, c.b, c.a, m},
                     {p2.x, p2.y, p2.z, uv1.x, uv1.y, c.r, c.g, c.b, c.a, m},
                     {p3.x, p3.y, p3.z, uv0.x, uv1.y, c.r, c.g, c.b, c.a, m}};
  quadScratch_.insert(quadScratch_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

// Draws all queued quads in one call with the program, textures and blend state that are current
// now. An empty queue returns at once, so callers may flush freely.
void GlRenderer::FlushQuads() {
  if (quadScratch_.empty()) return;
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  size_t bytes = quadScratch_.size() * sizeof(QuadVertex);
  // One streaming buffer per frame, filled front to back without waiting on earlier draws:
  // a software rasteriser would otherwise finish every pending draw before each update.
  if (quadVboOffset_ + bytes > quadVboCapacity_) {
    // The buffer never shrinks: it holds at least 4 MiB, or twice the batch that did not fit, so a
    // 6 MiB batch grows it to 12 MiB. Passing null data gives new storage while earlier draws keep
    // the old, which is why the offset may start at 0 again.
    quadVboCapacity_ = std::max(quadVboCapacity_, std::max<size_t>(bytes * 2, size_t{4} << 20));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadVboCapacity_), nullptr, GL_STREAM_DRAW);
    quadVboOffset_ = 0;
  }
#ifdef __EMSCRIPTEN__
  // WebGL has no buffer mapping; the browser copies the range and orders it after earlier draws.
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(quadVboOffset_), static_cast<GLsizeiptr>(bytes),
                  quadScratch_.data());
  const bool written = true;
#else
  // Unsynchronised mapping is possible only because each batch is written behind the previous
  // ones: no draw made since the storage was renewed reads these bytes. Rewinding quadVboOffset_
  // without renewing the storage would overwrite vertices still waiting to be drawn.
  void* dst = glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(quadVboOffset_), static_cast<GLsizeiptr>(bytes),
                               GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
  const bool written = dst != nullptr;
  if (dst) {
    std::memcpy(dst, quadScratch_.data(), bytes);
    glUnmapBuffer(GL_ARRAY_BUFFER);
  }
#endif
  if (written) {
    // The offset grows by whole vertices from 0, so this division has no remainder.
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(quadVboOffset_ / sizeof(QuadVertex)),
                 static_cast<GLsizei>(quadScratch_.size()));
    ++drawCalls_;
  }
  // Runs even if mapping failed: that batch is dropped and the frame carries on with an empty
  // queue.
  quadVboOffset_ += bytes;
  quadScratch_.clear();
}

// Draws one frame: shared data first, then every view, then the widgets. area is the landscape
// band in the real framebuffer, while viewArea is where the views go and differs from it when they
// are drawn scaled down.
void GlRenderer::DrawFrame(RenderWorld& world, GLuint framebuffer, const GlViewport& area, int fullWidth,
                           int fullHeight) {
  drawCalls_ = 0;
  lighting_ = world.Lighting();
  // A fresh stream buffer for the frame: the driver keeps the old one until its draws are done.
  if (quadVboCapacity_ > 0) {
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadVboCapacity_), nullptr, GL_STREAM_DRAW);
  }
  quadVboOffset_ = 0;
  GlViewport viewArea = area;
  const GLuint views = baseline_ ? framebuffer
                                 : ViewTarget(framebuffer, world.AntiAliasing(), world.ViewScale(), area, fullWidth,
                                              fullHeight, viewArea);
  // Records where the views are drawn; ResolveViews points it back to the real framebuffer.
  targetFbo_ = views;
  UploadPalettes(world);
  if (!baseline_) batches_.Sync(world);
  glBindFramebuffer(GL_FRAMEBUFFER, views);
  // Bars around the landscape band, and a base colour where no camera draws.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, fullWidth, fullHeight);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glFrontFace(GL_CW);  // left-handed frame: outward faces wind clockwise on screen
  for (int i = 0; i < world.ViewCount(); ++i)
    DrawView(world, const_cast<CameraView&>(world.Views()[static_cast<size_t>(i)]), viewArea);
  if (views != framebuffer) ResolveViews(framebuffer, area, fullWidth, fullHeight);
  // Comes after the resolve and uses area, so the widgets are drawn at full resolution even when
  // the views were scaled.
  DrawWidgets(world, area);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

// Looks for the names anywhere in the string, with case, so driver details around them do not
// matter. A null string counts as a GPU.
bool IsSoftwareRasteriser(const char* glRenderer) {
  if (!glRenderer) return false;
  const std::string_view name(glRenderer);
  for (std::string_view cpu : {"llvmpipe", "softpipe", "SwiftShader"})
    if (name.find(cpu) != std::string_view::npos) return true;
  return false;
}

void GlRenderer::DeleteOffscreen(Offscreen& t) {
  if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
  if (t.color) glDeleteRenderbuffers(1, &t.color);
  if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  // Resetting the sizes as well as the names makes the next EnsureOffscreen build the target anew.
  t = {};
}

// Keeps a target whose size, samples and format all match, and otherwise gives the same GL objects
// new storage. That path leaves t.fbo bound, so the caller has to bind its own framebuffer again.
// targetFormat_ must have been probed before.
bool GlRenderer::EnsureOffscreen(Offscreen& t, int width, int height, int samples) {
  if (t.width == width && t.height == height && t.samples == samples && t.format == targetFormat_) return true;
  if (!t.fbo) {
    glGenFramebuffers(1, &t.fbo);
    glGenRenderbuffers(1, &t.color);
    glGenRenderbuffers(1, &t.depth);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, t.color);
  // Zero samples gives an ordinary single-sampled buffer, so the scaled target takes the same path
  // as the multisampled one.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, targetFormat_, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log("Render: the %dx%d view target (%d samples) is incomplete (0x%x)", width, height, samples, status);
    // Zeroed sizes keep the early return above from accepting this incomplete target on a later
    // call.
    t.width = t.height = t.samples = 0;
    return false;
  }
  t.width = width, t.height = height, t.samples = samples, t.format = targetFormat_;
  // New storage means the next blit has to prove itself again in CheckBlit.
  t.blitChecked = false;
  while (glGetError() != GL_NO_ERROR) {
  }  // so the first blit's check sees its own error
  return true;
}

// Chooses the framebuffer for the views and leaves its decision in msaaOn_ and scaledOn_, which
// ResolveViews reads later in the frame. viewArea changes only when scaling is on. Targets that
// once failed stay off through their failed flags, so the failure is not retried every frame.
GLuint GlRenderer::ViewTarget(GLuint framebuffer, int samples, float scale, const GlViewport& area, int fullWidth,
                              int fullHeight, GlViewport& viewArea) {
  samples = std::min(samples, maxSamples_);
  msaaOn_ = samples >= 2 && !msaaFailed_;
  // Only a software rasteriser trades sharpness for pixels: a GPU draws full size for nothing.
  scaledOn_ = scale < 1 && software_ && !fullSize_ && !scaleFailed_;
  lastScale_ = 1;
  if (!msaaOn_ && !scaledOn_) return framebuffer;
  // The queries run only when the framebuffer differs from the one last probed, and their answers
  // are kept for the frames between.
  if (framebuffer != probedTarget_) {
    // A target with samples of its own (a browser's antialiased canvas) is smoothed already and
    // takes no blit, and a blit needs the same colour format on both sides.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    GLint targetSamples = 0, alpha = 0;
    glGetIntegerv(GL_SAMPLES, &targetSamples);
#ifdef GL_BACK_LEFT
    GLenum colour = framebuffer ? GL_COLOR_ATTACHMENT0 : (es_ ? GL_BACK : GL_BACK_LEFT);
#else  // the GLES 3 headers name the default framebuffer's one colour buffer GL_BACK only
    GLenum colour = framebuffer ? GL_COLOR_ATTACHMENT0 : GL_BACK;
#endif
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, colour, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
    probedTarget_ = framebuffer;
    targetSampled_ = targetSamples > 0;
    targetFormat_ = alpha > 0 ? GL_RGBA8 : GL_RGB8;
  }
  if (targetSampled_) {
    msaaOn_ = scaledOn_ = false;
    return framebuffer;
  }
  int width = fullWidth, height = fullHeight;
  if (scaledOn_) {
    // The band alone, so the bars around it stay black to their edge after the stretch.
    width = std::max(1, static_cast<int>(std::lround(static_cast<float>(area.width) * scale)));
    height = std::max(1, static_cast<int>(std::lround(static_cast<float>(area.height) * scale)));
    if (!EnsureOffscreen(scaled_, width, height, 0)) {
      Log("Render: the views draw full size");
      scaleFailed_ = true;
      scaledOn_ = false;
      // Without scaling, the multisampled target below has to cover the whole window, bars
      // included.
      width = fullWidth, height = fullHeight;
    }
  }
  // Uses the size already scaled down, so its samples resolve one to one into the scaled target.
  if (msaaOn_ && !EnsureOffscreen(msaa_, width, height, samples)) {
    Log("Render: edges stay unsmoothed");
    msaaFailed_ = true;
    msaaOn_ = false;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (scaledOn_) {
    // The small target holds nothing but the band, so the views start at its corner. The scale is
    // taken from the rounded width: 1366 at 0.75 gives 1024.5, rounded to 1025, and so about
    // 0.7504.
    viewArea = {0, 0, width, height};
    lastScale_ = static_cast<float>(width) / static_cast<float>(std::max(1, area.width));
  }
  // With both on, the views go to the multisampled target first and reach the scaled one in
  // ResolveViews.
  return msaaOn_ ? msaa_.fbo : scaledOn_ ? scaled_.fbo : framebuffer;
}

// Checks for a GL error once per new storage, so later frames skip the query. On false the caller
// sets a failed flag, and ViewTarget leaves that target out from the next frame on.
bool GlRenderer::CheckBlit(Offscreen& t, const char* what) {
  if (t.blitChecked) return true;
  t.blitChecked = true;
  // The first blit of a size or format: a driver that refuses it gets the views drawn without.
  if (GLenum e = glGetError(); e != GL_NO_ERROR) {
    Log("Render: %s: the %dx%d views do not blit (0x%x)", what, t.width, t.height, e);
    return false;
  }
  return true;
}

// Brings the finished views into the real framebuffer: samples are resolved first, then the result
// is stretched into the band. Only colour is copied, so what is drawn afterwards cannot test
// against the views' depth.
void GlRenderer::ResolveViews(GLuint framebuffer, const GlViewport& area, int fullWidth, int fullHeight) {
  // A blit is clipped by the scissor box, which still holds the last view's rectangle.
  glDisable(GL_SCISSOR_TEST);
  if (msaaOn_) {
    // Down to one sample a pixel at the same size: into the drawable, or first into the scaled
    // target (a multisampled blit cannot stretch).
    const int w = msaa_.width, h = msaa_.height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaa_.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scaledOn_ ? scaled_.fbo : framebuffer);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (!CheckBlit(msaa_, "edges stay unsmoothed")) msaaFailed_ = true;
  }
  if (scaledOn_) {
    // The scaled target has no bars, so the real framebuffer is cleared to black before the band
    // is stretched into it.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, fullWidth, fullHeight);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);  // the bars around the band
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scaled_.fbo);
    glBlitFramebuffer(0, 0, scaled_.width, scaled_.height, area.x, area.y, area.x + area.width, area.y + area.height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    if (!CheckBlit(scaled_, "the views draw full size")) scaleFailed_ = true;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  targetFbo_ = framebuffer;
}

// Draws one camera: shadow map, clear, opaque actors, opaque meshes, sky, then everything
// transparent from the sorted list. The visible renderers are divided between opaque_ and
// transparent_, which are reused from view to view.
void GlRenderer::DrawView(RenderWorld& world, CameraView& view, const GlViewport& area) {
  Camera& cam = *view.camera;
  // Comes first, before this view's viewport, scissor and clear are set. The result decides which
  // lit variant BeginLit picks; orthographic cameras go without shadows.
  shadowOn_ = !cam.orthographic && RenderShadowMap(world, cam, world.ShadowQuality());
  // The camera's rect is a fraction of the area: x = 0.5 and width = 0.5 in an area 1920 wide give
  // a view 960 wide starting at 960. At least one pixel remains on each side.
  GlViewport vp{area.x + static_cast<int>(cam.rect.x * static_cast<float>(area.width)),
                area.y + static_cast<int>(cam.rect.y * static_cast<float>(area.height)),
                std::max(1, static_cast<int>(cam.rect.width * static_cast<float>(area.width))),
                std::max(1, static_cast<int>(cam.rect.height * static_cast<float>(area.height)))};
  glViewport(vp.x, vp.y, vp.width, vp.height);
  // glClear ignores the viewport, so the scissor box is what keeps this camera's clear off the
  // other views.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vp.x, vp.y, vp.width, vp.height);
  glDepthMask(GL_TRUE);
  if (cam.clearFlags == E_CameraClear::SolidColor) {
    Color bg = cam.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (cam.clearFlags == E_CameraClear::DepthOnly) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  Mat4 viewProj = cam.ViewProjection(view.aspect);
  Vec3 camPos = cam.Node().Position();
  Vec3 camFwd = cam.Node().Forward();
  bool fog = !cam.orthographic;
  viewEye_ = camPos;
  // One over the tangent of half the angle; kPi / 360 both halves it and converts it to radians.
  // 90 degrees gives 1 and 60 about 1.73. The clamp keeps the tangent away from 0 and from its
  // pole at 180, and 0 stands for an orthographic view.
  viewFocal_ = cam.orthographic ? 0 : 1 / std::tan(std::clamp(cam.fieldOfView, 1.0f, 179.0f) * (kPi / 360));

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  SetBlend(E_BlendMode::Opaque);
  BeginLit(viewProj, camPos, fog);
  transparent_.clear();
  // The hero and the ground just ahead of it, where the next enemies come from.
  Vec3 focus = cam.focus;
  // Dropping y keeps both points at the focus's height. With the focus at (0, 1, 10) and a camera
  // looking along +z, ahead is (0, 1, 16) and behind (0, 1, 6.5).
  Vec3 flatFwd = Vec3{camFwd.x, 0, camFwd.z}.Normalized();
  Vec3 ahead = focus + flatFwd * 6.0f;
  Vec3 behind = focus - flatFwd * 3.5f;
  bool fadeBetween = cam.hasFocus && !cam.orthographic;
  opaque_.clear();
  batches_.ClearRanges();
  // In this switch, continue means the renderer has been placed, while break drops to the code
  // below it, which puts the renderer in the transparent list.
  for (Renderer* r : view.visible) {
    switch (r->Kind()) {
      case Renderer::E_Kind::Mesh:
        if (r->DrawMaterial().IsTransparent()) break;
        // Asked before the batches get the mesh, so a fading prop stays out of the merged draw and
        // is not drawn solid as well.
        if (fadeBetween && HidesFocus(camPos, focus, ahead, behind, r->WorldBounds())) {
          transparent_.push_back({r, Dot(r->WorldBounds().center - camPos, camFwd), true});
          continue;
        }
        if (!baseline_) {
          int batch = batches_.Take(*static_cast<MeshRenderer*>(r), GlStaticBatches::E_Pass::Lit);
          if (batch >= 0) {
            GlStaticBatches::Batch& b = batches_.At(GlStaticBatches::E_Pass::Lit, batch);
            if (!b.queued) {  // drawn where its first member would have been
              b.queued = true;
              opaque_.push_back({nullptr, OpaqueOrder(b.bounds, camPos, camFwd), batch});
            }
            continue;
          }
        }
        opaque_.push_back({r, OpaqueOrder(r->WorldBounds(), camPos, camFwd)});
        continue;
      case Renderer::E_Kind::Actor:
        // A tint alpha just under 1 still counts as opaque; below 0.999 the actor is blended.
        if (static_cast<ActorRenderer*>(r)->tint.a < 0.999f) break;
        opaque_.push_back({r, OpaqueOrder(r->WorldBounds(), camPos, camFwd)});
        continue;
      default:
        break;
    }
    // Depth along the view direction, not straight-line distance, so things side by side on a
    // plane facing the camera compare as equal.
    float along = Dot(r->WorldBounds().center - camPos, camFwd);
    transparent_.push_back({r, along, false});
  }
  // Near to far, so the depth test rejects hidden fragments before they are shaded.
  if (!baseline_)
    StableSortSmall(opaque_.begin(), opaque_.end(), [](const Opaque& a, const Opaque& b) { return a.order < b.order; });
  // Actors first with the skinned program (near, they hide ground that then costs nothing), then
  // the level's meshes and merged batches.
  opaqueActors_.clear();
  // Picking from the sorted list keeps the actors near to far as well.
  for (const Opaque& o : opaque_)
    if (o.renderer && o.renderer->Kind() == Renderer::E_Kind::Actor)
      opaqueActors_.push_back(static_cast<ActorRenderer*>(o.renderer));
  if (!opaqueActors_.empty()) {
    BeginLit(viewProj, camPos, fog, true);
    for (ActorRenderer* a : opaqueActors_) DrawActor(*a, false);
    // Back to the unskinned program for the meshes. Without actors, the call made before sorting
    // is still in force.
    BeginLit(viewProj, camPos, fog);
  }
  for (const Opaque& o : opaque_) {
    // The batch number is tested first because a batch entry has a null renderer.
    if (o.batch >= 0) DrawBatch(batches_.At(GlStaticBatches::E_Pass::Lit, o.batch));
    else if (o.renderer->Kind() != Renderer::E_Kind::Actor) DrawMeshRenderer(*static_cast<MeshRenderer*>(o.renderer));
  }
  batches_.ClearRanges();
  DrawShadows(view.visible, viewProj, camPos);
  // A view that clears only depth is laid over what is already there, so a sky would cover it.
  if (!cam.orthographic && cam.clearFlags == E_CameraClear::SolidColor) DrawSky(cam, viewProj);

  // Far to near; among equals the sorting order decides, later ones on top.
  StableSortSmall(transparent_.begin(), transparent_.end(), [](const Transparent& a, const Transparent& b) {
    // sortingOrder is compared first, and distance matters only between equal orders: order 0 at 5
    // metres is drawn before order 1 at 50. The stable sort keeps full ties in the order of the
    // visible list.
    if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
    return a.distance > b.distance;
  });
  // Transparent pieces still test against the opaque depth but do not write their own, so one
  // cannot cut holes into another drawn after it.
  glDepthMask(GL_FALSE);
  quadPass_ = false;  // this view's matrices
  for (const Transparent& t : transparent_) {
    Renderer* r = t.renderer;
    switch (r->Kind()) {
      case Renderer::E_Kind::Mesh:
        // Queued quads lie further back in the order and must be drawn before this mesh. It also
        // has to precede the cull change, because they are drawn with the state current at the
        // flush and may face either way.
        EndQuadPass();
        glEnable(GL_CULL_FACE);
        BeginLit(viewProj, camPos, fog);
        if (t.faded) {
          auto& mr = *static_cast<MeshRenderer*>(r);
          SetBlend(E_BlendMode::Alpha);
          if (const MeshData* mesh = mr.Mesh()) {
            const Material& m = mr.DrawMaterial();
            Color c = m.MainColor();
            c.a *= kFadedAlpha;
            DrawMesh(*mesh, Mat4::FromTransform(mr.Node().WorldTransform()), m, c);
          }
          break;
        }
        SetBlend(r->DrawMaterial().Blend());
        DrawMeshRenderer(*static_cast<MeshRenderer*>(r));
        break;
      case Renderer::E_Kind::Actor:
        EndQuadPass();
        glEnable(GL_CULL_FACE);
        // An actor does write depth, so its far triangles do not show through near ones that were
        // drawn earlier.
        glDepthMask(GL_TRUE);
        BeginLit(viewProj, camPos, fog, true);
        SetBlend(E_BlendMode::Alpha);
        DrawActor(*static_cast<ActorRenderer*>(r), true);
        glDepthMask(GL_FALSE);
        break;
      case Renderer::E_Kind::Particles:
        // Quads may turn either side to the camera, so culling is off for this kind and the other
        // quad kinds below.
        glDisable(GL_CULL_FACE);
        DrawParticles(*static_cast<ParticleEmitter*>(r), cam, viewProj);
        break;
      case Renderer::E_Kind::Sprites:
        glDisable(GL_CULL_FACE);
        DrawSprites(*static_cast<SpriteBatch*>(r), viewProj, camPos);
        break;
      case Renderer::E_Kind::Trail:
        glDisable(GL_CULL_FACE);
        DrawTrail(*static_cast<BladeTrail*>(r), viewProj, camPos);
        break;
      case Renderer::E_Kind::Text:
        glDisable(GL_CULL_FACE);
        DrawWorldText(*static_cast<TextRenderer*>(r), viewProj, camPos);
        break;
    }
    if (baseline_) FlushQuads();  // the baseline draws every renderer on its own
  }
  // The last quads must go out before depth writes and opaque blending return, since they are
  // drawn with whatever state is set at the flush.
  EndQuadPass();
  glDepthMask(GL_TRUE);
  SetBlend(E_BlendMode::Opaque);
}

}  // namespace sk
