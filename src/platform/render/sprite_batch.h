#pragma once
// Batched textured quads from one texture atlas (the main texture of the batch's material),
// drawn in one call. The HUD places its quads on nodes in a pixel-sized frame seen by the
// batch's own orthographic camera (MakeScreenCamera). Quads draw back to front by their centre's
// z (the camera looks along +z), then in the order they were added; blending follows the
// material. The vertex array is rebuilt when a quad changes or one of their nodes moves, in the
// render pass, into storage that keeps its capacity.
#include <deque>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/sprite_quad.h"

namespace sk {

class Camera;

struct SpriteVertex {
  Vec3 position;
  Vec2 uv;
  Color color;
};

// A quad written in scene data (static screen art): centre position, size, texture rectangle.
struct SpriteQuadDef {
  Vec3 position;
  Vec2 size{1, 1};
  Vec2 uvLowerLeft{0, 0};
  Vec2 uvSize{1, 1};
  Color color{1, 1, 1, 1};
  float rotation = 0;
};

class SpriteBatch : public Renderer {
 public:
  SpriteBatch() : Renderer(E_Kind::Sprites) {}

  std::vector<SpriteQuadDef> quads;  // added at Awake
  void Awake() override;

  // Atlas rectangle in pixels counted from the atlas's top-left corner: left, lower edge (y
  // down), width and height; gives the texture coordinates of its lower-left corner and size.
  static void PixelRectToUv(int left, int lower, int width, int height, int atlasWidth, int atlasHeight,
                            Vec2& uvLowerLeft, Vec2& uvSize);

  SpriteQuad* AddQuad(SceneNode* node, float width, float height, Vec2 uvLowerLeft, Vec2 uvSize);
  SpriteQuad* AddQuad(Vec3 position, float width, float height, Vec2 uvLowerLeft, Vec2 uvSize);
  // A free-form quad (SpriteQuad::freeForm): four corners and their texture coordinates; two
  // equal corners make it a triangle.
  SpriteQuad* AddFreeQuad(const Vec3 corners[4], const Vec2 uvs[4]);
  void SetFreeQuad(SpriteQuad* quad, const Vec3 corners[4], const Vec2 uvs[4]);
  void RemoveQuad(SpriteQuad* quad);
  // Every quad goes back to the free list (their storage stays, so stale pointers stay readable).
  void RemoveAllQuads();
  void ShowQuad(SpriteQuad* quad) { Set(quad, &SpriteQuad::visible, true); }
  void HideQuad(SpriteQuad* quad) { Set(quad, &SpriteQuad::visible, false); }
  void SetQuadColor(SpriteQuad* quad, Color c) { Set(quad, &SpriteQuad::color, c); }
  void SetQuadSize(SpriteQuad* quad, float width, float height);
  void SetQuadUv(SpriteQuad* quad, Vec2 uvLowerLeft, Vec2 uvSize);
  // After changing a quad's fields directly: rebuild the vertices at the next render pass.
  void MarkChanged() { dirty_ = true; }
  int QuadCount() const { return quadCount_; }

  // Makes a node "UI Camera" with an orthographic camera where one unit is one pixel of the
  // target, centred on the origin, at z = -10 looking along +z, clearing depth only, seeing the
  // layers in `layerMask`, drawn at `drawDepth` among cameras.
  static Camera* MakeScreenCamera(int drawDepth, int layerMask);

  // Rebuilds the vertices when needed; the render world calls it each frame.
  void Refresh();
  const std::vector<SpriteVertex>& Vertices() const { return vertices_; }
  // Four vertices per visible quad, two triangles each (0,1,2 and 0,2,3).
  int VisibleQuadCount() const { return static_cast<int>(vertices_.size() / 4); }
  uint32_t VerticesVersion() const { return verticesVersion_; }
  Bounds WorldBounds() const override { return bounds_; }

 private:
  template <class M, class V>
  void Set(SpriteQuad* quad, M SpriteQuad::*field, V value) {
    if (!quad) return;
    quad->*field = value;
    dirty_ = true;
  }
  SpriteQuad* NewQuad();

  std::deque<SpriteQuad> quads_;
  std::vector<SpriteQuad*> free_;
  std::vector<SpriteQuad*> order_;
  std::vector<SpriteVertex> vertices_;
  int quadCount_ = 0;
  uint32_t nextOrder_ = 0;
  uint32_t verticesVersion_ = 0;
  bool dirty_ = true;
  Bounds bounds_;
};

}  // namespace sk
