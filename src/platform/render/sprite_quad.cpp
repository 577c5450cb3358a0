/*
 * Works out a quad's centre and corners in world space on each call, taking free corners first,
 * then a bound node, then the stored position.
 */
#include "platform/render/sprite_quad.h"

#include <cmath>

#include "platform/scene_node.h"

namespace sk {

Vec3 SpriteQuad::Center() const {
  if (freeForm) return (freeCorners[0] + freeCorners[1] + freeCorners[2] + freeCorners[3]) * 0.25f;
  const SceneNode* n = node.Get();
  return n ? n->Position() : position;
}

void SpriteQuad::Corners(Vec3 out[4]) const {
  if (freeForm) {
    for (int i = 0; i < 4; ++i) out[i] = freeCorners[i];
    return;
  }
  const SceneNode* n = node.Get();
  Vec3 c = n ? n->Position() : position;
  Quat r = n ? n->Rotation() : Quat::Identity();
  float a = rotation * kDeg2Rad;
  float cs = std::cos(a), sn = std::sin(a);
  // The quad's own turn comes first, then the node's. With no node and rotation 90, ax is about
  // (0, 1, 0) and ay about (-1, 0, 0).
  Vec3 ax = r * Vec3{cs, sn, 0}, ay = r * Vec3{-sn, cs, 0};
  float hw = width * 0.5f, hh = height * 0.5f;
  out[0] = c - ax * hw - ay * hh;
  out[1] = c + ax * hw - ay * hh;
  out[2] = c + ax * hw + ay * hh;
  out[3] = c - ax * hw + ay * hh;
}

}  // namespace sk
