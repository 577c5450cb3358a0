/*
 * Builds object and camera matrices through glm and tests boxes against a camera's view volume.
 * Matrices cross between the two types as 16 floats in the same order, since both are
 * column-major. A frustum is taken from projection times view, in that order, and its normalised
 * planes then serve the three box tests.
 */
#include "platform/render/mat4.h"

#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

namespace sk {
namespace {

glm::mat4 ToGlm(const Mat4& a) { return glm::make_mat4(a.m); }
Mat4 FromGlm(const glm::mat4& g) {
  Mat4 r;
  std::memcpy(r.m, glm::value_ptr(g), sizeof r.m);
  return r;
}
// The glm constructor takes w before x, y and z.
glm::quat ToGlm(Quat q) { return glm::quat(q.w, q.x, q.y, q.z); }

}  // namespace

Mat4 Mat4::FromTransform(const Transform& t) {
  // The rightmost factor applies first: scale, then rotation, then translation. Unrotated, x = 1
  // with scale 2 and position 5 lands at 7.
  glm::mat4 g = glm::translate(glm::mat4(1), glm::vec3(t.position.x, t.position.y, t.position.z)) *
                glm::mat4_cast(ToGlm(t.rotation)) * glm::scale(glm::mat4(1), glm::vec3(t.scale.x, t.scale.y, t.scale.z));
  return FromGlm(g);
}

Mat4 Mat4::Perspective(float fovYDeg, float aspect, float nearPlane, float farPlane) {
  return FromGlm(glm::perspectiveLH_NO(fovYDeg * kDeg2Rad, aspect, nearPlane, farPlane));
}

Mat4 Mat4::Orthographic(float halfWidth, float halfHeight, float nearPlane, float farPlane) {
  return FromGlm(glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane));
}

Mat4 Mat4::View(Vec3 position, Quat rotation) {
  // Normalised first, because a quaternion off unit length would not give a pure rotation.
  glm::mat4 world = glm::translate(glm::mat4(1), glm::vec3(position.x, position.y, position.z)) *
                    glm::mat4_cast(ToGlm(rotation.Normalized()));
  return FromGlm(glm::inverse(world));
}

Mat4 Mat4::operator*(const Mat4& o) const { return FromGlm(ToGlm(*this) * ToGlm(o)); }

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  glm::vec4 r = ToGlm(*this) * glm::vec4(p.x, p.y, p.z, 1);
  // Keeps the divide away from zero for points level with the camera.
  float w = std::fabs(r.w) > 1e-12f ? r.w : 1e-12f;
  return {r.x / w, r.y / w, r.z / w};
}

Vec3 Mat4::MultiplyDirection(Vec3 d) const {
  // With w = 0 the translation drops out; scale still changes the length.
  glm::vec4 r = ToGlm(*this) * glm::vec4(d.x, d.y, d.z, 0);
  return {r.x, r.y, r.z};
}

Mat4 Mat4::Inverse() const { return FromGlm(glm::inverse(ToGlm(*this))); }

Frustum Frustum::FromViewProjection(const Mat4& vp) {
  // Each plane is the fourth row plus or minus one of the first three (clip space -w..w).
  Frustum f;
  // Pairs of planes share a row: i = 0 gives w + x >= 0, i = 1 gives w - x >= 0, and 4 and 5 are
  // near and far.
  for (int i = 0; i < 6; ++i) {
    int row = i / 2;
    float sign = (i % 2 == 0) ? 1.0f : -1.0f;
    float len = 0;
    for (int c = 0; c < 4; ++c) {
      f.planes[i][c] = vp.At(3, c) + sign * vp.At(row, c);
      if (c < 3) len += f.planes[i][c] * f.planes[i][c];
    }
    // Dividing all four numbers by the normal's length makes a plane's value a true distance,
    // which the spare margins below rely on.
    len = std::sqrt(len);
    if (len > 1e-12f)
      for (float& v : f.planes[i]) v /= len;
  }
  return f;
}

bool Frustum::Intersects(Vec3 c, Vec3 e) const {
  for (const auto& p : planes) {
    float d = p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3];
    // How far the box reaches along the normal: (0.6, 0.8, 0) with half sizes of 1 gives 1.4, so a
    // centre 1 outside still passes and one 1.5 outside fails. A box beyond a corner of the volume
    // can pass every plane.
    float r = std::fabs(p[0]) * e.x + std::fabs(p[1]) * e.y + std::fabs(p[2]) * e.z;
    if (d + r < 0) return false;
  }
  return true;
}

bool Frustum::SurelyIntersects(Vec3 c, Vec3 e) const {
  constexpr float kSpare = 1e-3f;
  for (const auto& p : planes) {
    float d = p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3];
    float r = std::fabs(p[0]) * e.x + std::fabs(p[1]) * e.y + std::fabs(p[2]) * e.z;
    // Negated so that a NaN also answers false, meaning "not sure".
    if (!(d + r >= kSpare)) return false;
  }
  return true;
}

bool Frustum::SurelyMisses(Vec3 c, Vec3 e) const {
  constexpr float kSpare = 1e-2f;
  for (const auto& p : planes) {
    float d = p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3];
    float r = std::fabs(p[0]) * e.x + std::fabs(p[1]) * e.y + std::fabs(p[2]) * e.z;
    if (d + r < -kSpare) return true;
  }
  return false;
}

}  // namespace sk
