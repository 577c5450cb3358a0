#pragma once
// Draws the render state of the live scene with OpenGL 3.3 core: each camera view in depth order
// (opaque meshes, then the skinned actors, blob shadows, then transparent meshes, particles, blade
// trails, sprite batches and world texts from far to near), then the widgets over everything.
// Everything it derives on the GPU (meshes, textures, the glyph atlas) is cached for the engine's
// life; per-frame vertices go through one streaming buffer, and every actor's bone palette is
// uploaded once per frame into one uniform buffer that each of its draws (shadow map, lit,
// faded) binds a range of. Scratch arrays keep their capacity.
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/host_sdl/gl.h"
#include "platform/host_sdl/gl_program.h"
#include "platform/host_sdl/gl_static_batches.h"
#include "platform/host_sdl/gl_textures.h"
#include "platform/host_sdl/glyph_atlas.h"
#include "platform/render/light.h"
#include "platform/render/mat4.h"
#include "platform/render/render_types.h"
#include "platform/render/text_renderer.h"

namespace sk {

class ActorRenderer;
class BladeTrail;
class Camera;
class Material;
class MeshRenderer;
class ParticleEmitter;
class Renderer;
class RenderWorld;
class Resources;
class SpriteBatch;
class TextRenderer;
class UiWidget;
struct CameraView;
struct MeshData;

struct GlViewport {
  int x = 0, y = 0, width = 1, height = 1;
};

// Where the game draws in a drawable of this size. The game is made for landscape: a drawable
// narrower than 4:3 gets a centred 16:9 band.
GlViewport LandscapeArea(int width, int height);

// Whether a GL_RENDERER string names a rasteriser that runs on the CPU (Mesa's llvmpipe and
// softpipe, SwiftShader): there every pixel drawn is frame time.
bool IsSoftwareRasteriser(const char* glRenderer);

class GlRenderer {
 public:
  explicit GlRenderer(Resources& resources);
  ~GlRenderer();
  bool Init(bool es, std::string& error);
  // Draws one frame of `world` into `framebuffer`, inside `area` (the game's landscape band).
  void DrawFrame(RenderWorld& world, GLuint framebuffer, const GlViewport& area, int fullWidth, int fullHeight);
  int DrawCallsLastFrame() const { return drawCalls_; }
  // Draws as the renderer did before its frame was made cheaper (the old lit program, every
  // renderer its own draw, in list order): the render bench's baseline. Off by default.
  bool SetBaseline(bool on, std::string& error);
  // Draws the 3D views at the drawable's full size whatever the world's view scale and the
  // rasteriser (the picture tests, which compare with a full-size reference). Off by default.
  void SetFullSize(bool on) { fullSize_ = on; }
  // The share of each dimension the views drew at in the last frame (1: full size).
  float ViewScaleLastFrame() const { return lastScale_; }

 private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
  };
  struct QuadVertex {
    float x, y, z, u, v, r, g, b, a;
    float mode;  // kQuad* kind, plus kQuadAdditive and kQuadFog
  };
  struct Transparent {
    Renderer* renderer;
    float distance;
    bool faded = false;  // an opaque prop between the camera and its focus
  };

  bool BuildLit(bool baseline, bool es, std::string& error);
  struct Opaque {
    Renderer* renderer;  // null for a static batch
    float order;
    int batch = -1;
  };
  void DrawView(RenderWorld& world, CameraView& view, const GlViewport& area);
  // An offscreen colour and depth target the views draw into.
  struct Offscreen {
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0, samples = 0;
    GLenum format = 0;
    bool blitChecked = false;  // a blit out of this configuration went through
  };
  // Sizes `t` (samples 0: one a pixel) in the target's colour format; false when incomplete.
  bool EnsureOffscreen(Offscreen& t, int width, int height, int samples);
  void DeleteOffscreen(Offscreen& t);
  // Where the views draw this frame and inside which area of it: `framebuffer` and `area`, or
  // offscreen targets when the world asks for anti-aliasing (a multisampled one of the
  // drawable's size) or a view scale on a software rasteriser (one of the band's size times the
  // scale, multisampled first if both), when `framebuffer` has no samples of its own.
  // ResolveViews then blits them down and up before the widgets, which stay at full size.
  GLuint ViewTarget(GLuint framebuffer, int samples, float scale, const GlViewport& area, int fullWidth,
                    int fullHeight, GlViewport& viewArea);
  void ResolveViews(GLuint framebuffer, const GlViewport& area, int fullWidth, int fullHeight);
  // The first blit out of `t`'s configuration: false (said once, `what` failing) on an error.
  bool CheckBlit(Offscreen& t, const char* what);
  void BeginLit(const Mat4& viewProj, Vec3 cameraPos, bool fog, bool skinned = false);
  // Writes every shown actor's palette into the bone buffer, once per frame.
  void UploadPalettes(RenderWorld& world);
  // Binds the actor's palette range; false when it has none this frame.
  bool BindPalette(const ActorRenderer& a);
  void DrawSky(const Camera& camera, const Mat4& viewProj);
  // Renders the sun's depth around what the camera looks at; false when shadows are off.
  bool RenderShadowMap(RenderWorld& world, const Camera& camera, int quality);
  void DrawDepth(const MeshData& mesh, const Mat4& model);
  // Quads are drawn in runs: a pass sets the program for a view, each item its style, and a run
  // is drawn when its texture changes, something else draws, or the pass ends.
  static constexpr int kQuadTexture = 0, kQuadFont = 1, kQuadShadow = 2, kQuadParticle = 3, kQuadSolid = 4, kQuadRim = 5;
  static constexpr int kQuadAdditive = 8, kQuadFog = 16;
  // A rim quad carries its width in quarter texels of the rim field above these bits.
  static constexpr int kQuadRimShift = 5;
  void BeginQuadPass(const Mat4& viewProj, Vec3 cameraPos);
  void QuadStyle(int kind, bool fog, bool additive, GLuint texture);
  void EndQuadPass();
  void SetBlend(E_BlendMode mode);
  void DrawMesh(const MeshData& mesh, const Mat4& model, const Material& material, Color color);
  void DrawBatch(GlStaticBatches::Batch& b);
  void SetMaterial(const Material& material, Color color);
  void DrawMeshRenderer(MeshRenderer& r);
  // Draws the actor's full body, or its coarse one where it is small on screen.
  void DrawActor(ActorRenderer& a, bool transparentPass);
  // Whether a box spans less than kCoarseBelow of the view's height (perspective views only).
  bool SmallOnScreen(const Bounds& box) const;
  // The game's camera shows a fighter at a fifth to a third of the view's height, where three
  // fifths of the segments look the same; close views (menus, the gallery) get the full body.
  static constexpr float kCoarseBelow = 0.35f;
  void DrawShadows(const std::vector<Renderer*>& visible, const Mat4& viewProj, Vec3 cameraPos);
  void DrawParticles(ParticleEmitter& e, const Camera& camera, const Mat4& viewProj);
  void DrawTrail(BladeTrail& t, const Mat4& viewProj, Vec3 cameraPos);
  void DrawSprites(SpriteBatch& b, const Mat4& viewProj, Vec3 cameraPos);
  void DrawWorldText(TextRenderer& t, const Mat4& viewProj, Vec3 cameraPos);
  void DrawWidgets(RenderWorld& world, const GlViewport& area);
  void FlushQuads();
  void PushQuad(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec2 uv0, Vec2 uv1, Color c);
  // Appends text quads at `origin` in the plane of `right` and `up` (units per glyph pixel), in
  // `color` at the block's top shading to `lower` at its bottom. With `rim` above 0 they are the
  // letters' outline of that many units instead, drawn from the atlas's rim field.
  Vec2 PushText(std::string_view text, float size, float lineSpacing, E_TextAnchor anchor, Vec3 origin, Vec3 right,
                Vec3 up, Color color, Color lower, float rim = 0);
  Vec2 PushText(std::string_view text, float size, float lineSpacing, E_TextAnchor anchor, Vec3 origin, Vec3 right,
                Vec3 up, Color color) {
    return PushText(text, size, lineSpacing, anchor, origin, right, up, color, color);
  }
  const GpuMesh& Upload(const MeshData& mesh);

  Resources& resources_;
  GlTextures textures_;
  GlyphAtlas font_;
  GlProgram quad_, sky_;
  struct {
    GLint invViewProj, cameraPos, horizon, lightDir, lightColor, ground;
  } skyU_{};
  GLuint skyVao_ = 0, skyVbo_ = 0;
  GlProgram depth_, depthSkinned_;
  struct {
    GLint model, viewProj;
  } depthU_{}, depthSkinnedU_{};
  GLuint shadowFbo_ = 0, shadowTex_ = 0;
  int shadowSize_ = 0;
  bool shadowOn_ = false;  // for the view being drawn
  Mat4 shadowMatrix_;  // world to shadow-map texture space
  Mat4 shadowClip_;    // world to the sun's clip space, for the baseline program
  // Which cells of the map some caster covers (its box seen from the sun, widened by the filter),
  // uploaded each frame into one of two textures in turn so an upload never waits on a draw.
  static constexpr int kCoverCells = 64;
  uint8_t shadowCover_[kCoverCells * kCoverCells] = {};
  GLuint coverTex_[2] = {};
  int coverNext_ = 0;
  void CoverCaster(const Bounds& box);
  GLuint targetFbo_ = 0;
  Offscreen msaa_, scaled_;
  bool msaaOn_ = false, scaledOn_ = false;  // this frame's views go through them
  int maxSamples_ = 0;
  bool msaaFailed_ = false;  // said once; the views then draw without samples
  bool scaleFailed_ = false;  // said once; the views then draw full size
  bool software_ = false;  // the rasteriser runs on the CPU
  bool fullSize_ = false;
  float lastScale_ = 1;
  // The last target asked about, whether it has samples of its own, and its colour format.
  GLuint probedTarget_ = ~0u;
  bool targetSampled_ = false;
  GLenum targetFormat_ = 0;
  struct LitUniforms {
    GLint model, viewProj, tiling, color, tint, texture, useTexture, lit, additive, lightDir, lightColor, ambient,
        cameraPos, fogColor, fogRange, fog;
  };
  struct ShadowUniforms {
    GLint map, matrix, texel, cover;
  };
  // The lit program without and with sun shadows (a frame without shadows runs no shadow code),
  // rigid and skinned: index shadows + 2 * skinned.
  GlProgram litVariants_[4];
  LitUniforms litVariantU_[4]{};
  ShadowUniforms shadowVariantU_[4]{};
  GLuint boneUbo_ = 0;
  size_t paletteStride_ = 0;  // bytes per actor, rounded up to the buffer offset alignment
  std::vector<float> paletteScratch_;  // rows of every shown actor's palette, this frame
  std::vector<std::pair<const ActorRenderer*, size_t>> paletteSlots_;  // byte offsets
  std::vector<ActorRenderer*> opaqueActors_;
  LitUniforms litU_{};  // of the variant in use
  ShadowUniforms shadowU_{};
  struct {
    GLint viewProj, texture, font, cameraPos, fogColor, fogRange;
  } quadU_{};
  bool quadPass_ = false;  // the quad program is set up for the view being drawn
  GLuint quadTexture_ = 0;
  float quadMode_ = 0;
  GLuint quadVao_ = 0, quadVbo_ = 0;
  size_t quadVboCapacity_ = 0;
  size_t quadVboOffset_ = 0;
  std::unordered_map<uint64_t, GpuMesh> meshes_;
  GlStaticBatches batches_;
  std::vector<QuadVertex> quadScratch_;
  std::vector<Transparent> transparent_;
  std::vector<Opaque> opaque_;
  std::vector<GlyphQuad> glyphScratch_;
  std::vector<UiWidget*> widgetOrder_;
  LightingState lighting_;
  Vec3 viewEye_;          // the camera of the view being drawn
  float viewFocal_ = 0;   // 1 / tan(half its vertical field of view); 0 orthographic
  int drawCalls_ = 0;
  bool es_ = false;
  bool baseline_ = false;
};

}  // namespace sk
