#pragma once
// One textured quad of a SpriteBatch. A quad bound to a node sits with its centre on the node
// (the node's rotation turns it; its scale does not size it), otherwise at `position`. Sizes are
// in world units (pixels under a pixel-sized orthographic camera); `rotation` turns it about the
// view axis in degrees, counter-clockwise on screen. Owned by its batch; the pointer stays valid
// until the quad is removed.
#include <cstdint>

#include "platform/handle.h"
#include "platform/render/render_types.h"

namespace sk {

class SpriteBatch;

struct SpriteQuad {
  NodeHandle node;
  Vec3 position;
  float width = 1;
  float height = 1;
  float rotation = 0;
  Vec2 uvLowerLeft{0, 0};
  Vec2 uvSize{1, 1};
  Color color{1, 1, 1, 1};
  bool visible = true;
  // A quad with its own corners and texture coordinates, in the corner order of Corners (decals
  // laid on the level's faces): node, position, size and rotation are then not read.
  bool freeForm = false;
  Vec3 freeCorners[4];
  Vec2 freeUvs[4];

  // The four corners in world space: lower-left, lower-right, upper-right, upper-left.
  void Corners(Vec3 out[4]) const;
  Vec3 Center() const;

 private:
  friend class SpriteBatch;
  bool used_ = false;
  uint32_t seenVersion_ = 0;
  uint32_t order_ = 0;
};

}  // namespace sk
