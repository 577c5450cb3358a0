/*
 * Keeps a pool of quads and turns the visible ones into one sorted vertex array. Adding, removing
 * or editing a quad only sets the dirty flag; Refresh, which the render world calls before it
 * reads the bounds, also checks the nodes' transform versions and rebuilds everything if anything
 * changed. Quads live in a deque, while order_ lists those in use and free_ those ready for reuse.
 */
#include "platform/render/sprite_batch.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/scene_node.h"
#include "platform/small_sort.h"

namespace sk {

void SpriteBatch::PixelRectToUv(int left, int lower, int width, int height, int atlasWidth, int atlasHeight,
                                Vec2& uvLowerLeft, Vec2& uvSize) {
  float aw = static_cast<float>(std::max(1, atlasWidth)), ah = static_cast<float>(std::max(1, atlasHeight));
  // Pixel rows count down while v counts up, hence the flip: in a 256-pixel-high atlas, a
  // 64-pixel-high rectangle with its lower edge at 64 starts at v = 0.75 and is 0.25 high.
  uvLowerLeft = {static_cast<float>(left) / aw, 1.0f - static_cast<float>(lower) / ah};
  uvSize = {static_cast<float>(width) / aw, static_cast<float>(height) / ah};
}

void SpriteBatch::Awake() {
  for (const SpriteQuadDef& d : quads) {
    SpriteQuad* q = AddQuad(d.position, d.size.x, d.size.y, d.uvLowerLeft, d.uvSize);
    q->color = d.color;
    q->rotation = d.rotation;
  }
}

SpriteQuad* SpriteBatch::NewQuad() {
  SpriteQuad* q;
  // Reuses a removed quad before growing the deque. Growing at the end doesn't move existing
  // elements, so pointers already handed out stay valid.
  if (!free_.empty()) {
    q = free_.back();
    free_.pop_back();
    *q = SpriteQuad{};
  } else {
    q = &quads_.emplace_back();
  }
  q->used_ = true;
  // A reused quad gets a fresh number too, so it sorts as the newest among quads of equal depth.
  q->order_ = nextOrder_++;
  order_.push_back(q);
  ++quadCount_;
  dirty_ = true;
  return q;
}

SpriteQuad* SpriteBatch::AddQuad(SceneNode* node, float width, float height, Vec2 uvLowerLeft, Vec2 uvSize) {
  SpriteQuad* q = NewQuad();
  q->node = node;
  q->width = width;
  q->height = height;
  q->uvLowerLeft = uvLowerLeft;
  q->uvSize = uvSize;
  // Records the node's current version, so that only later movement counts as a change.
  if (node) q->seenVersion_ = node->TransformVersion();
  return q;
}

SpriteQuad* SpriteBatch::AddQuad(Vec3 position, float width, float height, Vec2 uvLowerLeft, Vec2 uvSize) {
  SpriteQuad* q = AddQuad(nullptr, width, height, uvLowerLeft, uvSize);
  q->position = position;
  return q;
}

SpriteQuad* SpriteBatch::AddFreeQuad(const Vec3 corners[4], const Vec2 uvs[4]) {
  SpriteQuad* q = NewQuad();
  SetFreeQuad(q, corners, uvs);
  return q;
}

void SpriteBatch::SetFreeQuad(SpriteQuad* quad, const Vec3 corners[4], const Vec2 uvs[4]) {
  if (!quad) return;
  quad->freeForm = true;
  for (int i = 0; i < 4; ++i) quad->freeCorners[i] = corners[i], quad->freeUvs[i] = uvs[i];
  dirty_ = true;
}

void SpriteBatch::RemoveQuad(SpriteQuad* quad) {
  // The used_ check makes a second removal harmless; otherwise the quad would enter the free list
  // twice and be handed to two callers.
  if (!quad || !quad->used_) return;
  quad->used_ = false;
  quad->node.Reset();
  order_.erase(std::find(order_.begin(), order_.end(), quad));
  free_.push_back(quad);
  --quadCount_;
  dirty_ = true;
}

void SpriteBatch::RemoveAllQuads() {
  for (SpriteQuad* q : order_) {
    q->used_ = false;
    q->node.Reset();
    free_.push_back(q);
  }
  order_.clear();
  quadCount_ = 0;
  dirty_ = true;
}

void SpriteBatch::SetQuadSize(SpriteQuad* quad, float width, float height) {
  if (!quad) return;
  quad->width = width;
  quad->height = height;
  dirty_ = true;
}

void SpriteBatch::SetQuadUv(SpriteQuad* quad, Vec2 uvLowerLeft, Vec2 uvSize) {
  if (!quad) return;
  quad->uvLowerLeft = uvLowerLeft;
  quad->uvSize = uvSize;
  dirty_ = true;
}

Camera* SpriteBatch::MakeScreenCamera(int drawDepth, int layerMask) {
  SceneNode* n = Engine::Current()->CreateNode("UI Camera");
  // With the clip planes below, the camera covers z from -9.7 to 90.
  n->SetPosition({0, 0, -10});
  Camera* c = n->AddComponent<Camera>();
  c->orthographic = true;
  // Makes the visibility pass derive orthographicSize from the target height, so the scale follows
  // a resized target.
  c->pixelSized = true;
  c->nearClipPlane = 0.3f;
  c->farClipPlane = 100;
  c->depth = static_cast<float>(drawDepth);
  c->cullingMask = layerMask;
  c->clearFlags = E_CameraClear::DepthOnly;
  return c;
}

void SpriteBatch::Refresh() {
  // Goes through all quads without stopping at the first moved one, so every seen version is up to
  // date and a single rebuild covers them all.
  for (SpriteQuad* q : order_) {
    const SceneNode* n = q->node.Get();
    if (n && n->TransformVersion() != q->seenVersion_) {
      q->seenVersion_ = n->TransformVersion();
      dirty_ = true;
    }
  }
  if (!dirty_) return;
  dirty_ = false;
  // Lets a reader of Vertices tell that the array was rebuilt.
  ++verticesVersion_;
  // Far to near, then by age: the painter's order the HUD layers on.
  StableSortSmall(order_.begin(), order_.end(), [](const SpriteQuad* a, const SpriteQuad* b) {
    float za = a->Center().z, zb = b->Center().z;
    if (za != zb) return za > zb;
    return a->order_ < b->order_;
  });
  vertices_.clear();
  // Starts from an empty box. If no quad is visible it stays empty, and the visibility pass then
  // leaves the batch out.
  bounds_ = {};
  for (const SpriteQuad* q : order_) {
    if (!q->visible) continue;
    Vec3 c[4];
    q->Corners(c);
    if (q->freeForm) {
      for (int k = 0; k < 4; ++k) vertices_.push_back({c[k], q->freeUvs[k], q->color});
    } else {
      // The texture corners run lower-left, lower-right, upper-right, upper-left, matching the
      // triangles 0,1,2 and 0,2,3.
      Vec2 uv0 = q->uvLowerLeft, uv1 = q->uvLowerLeft + q->uvSize;
      vertices_.push_back({c[0], {uv0.x, uv0.y}, q->color});
      vertices_.push_back({c[1], {uv1.x, uv0.y}, q->color});
      vertices_.push_back({c[2], {uv1.x, uv1.y}, q->color});
      vertices_.push_back({c[3], {uv0.x, uv1.y}, q->color});
    }
    for (const Vec3& p : c) bounds_.Encapsulate(p);
  }
}

}  // namespace sk
