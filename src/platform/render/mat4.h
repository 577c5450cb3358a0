#pragma once
// 4x4 matrices for cameras and drawing, column-major like the GPU wants them (m[col * 4 + row]).
// Projections follow the game's left-handed frame: the camera looks along its +Z, and clip
// depth runs from -1 at the near plane to +1 at the far plane.
#include "platform/math3d.h"

namespace sk {

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 Identity() { return {}; }
  static Mat4 FromTransform(const Transform& t);
  // Vertical field of view in degrees; aspect is width / height.
  static Mat4 Perspective(float fovYDeg, float aspect, float nearPlane, float farPlane);
  // Half sizes of the view volume in world units.
  static Mat4 Orthographic(float halfWidth, float halfHeight, float nearPlane, float farPlane);
  // World to camera: the inverse of a camera's rigid transform (scale ignored).
  static Mat4 View(Vec3 position, Quat rotation);

  Mat4 operator*(const Mat4& o) const;
  Vec3 MultiplyPoint(Vec3 p) const;  // with the perspective divide
  Vec3 MultiplyDirection(Vec3 d) const;
  Mat4 Inverse() const;
  float At(int row, int col) const { return m[col * 4 + row]; }
};

// The six planes of a view volume, normals pointing inwards (a x + b y + c z + d >= 0 inside).
struct Frustum {
  float planes[6][4] = {};
  static Frustum FromViewProjection(const Mat4& viewProjection);
  bool Intersects(Vec3 center, Vec3 extents) const;
  // Intersects with a millimetre to spare on every plane: then any box that holds this one
  // intersects too, whatever the rounding of its own corners.
  bool SurelyIntersects(Vec3 center, Vec3 extents) const;
  // Wholly outside one plane with a centimetre to spare: then every box inside this one fails
  // Intersects too, whatever the rounding of its own corners.
  bool SurelyMisses(Vec3 center, Vec3 extents) const;
};

}  // namespace sk
