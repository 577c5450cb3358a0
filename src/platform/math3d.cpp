#include "platform/math3d.h"

#define GLM_FORCE_XYZW_ONLY
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace sk {
namespace {
glm::quat ToGlm(Quat q) { return glm::quat(q.w, q.x, q.y, q.z); }
Quat FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
glm::vec3 ToGlm(Vec3 v) { return {v.x, v.y, v.z}; }
}  // namespace

float Angle(Vec3 a, Vec3 b) {
  float denom = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
  if (denom < 1e-12f) return 0.0f;
  return std::acos(Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

float SignedAngle(Vec3 a, Vec3 b, Vec3 axis) {
  float angle = Angle(a, b);
  // Cross(forward, right) is +up, so forward -> right about +Y is positive, as in Quat::AngleAxis.
  return Dot(axis, Cross(a, b)) < 0.0f ? -angle : angle;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  Vec3 d = target - current;
  float m = d.Magnitude();
  if (m <= maxDelta || m < 1e-9f) return target;
  return current + d / m * maxDelta;
}

// Rotations follow the left-handed convention: AngleAxis(90, up) maps forward (+Z) to right (+X).
// glm is right-handed in its rotation sense, which is the same matrix for this mapping: a rotation
// of +90 about +Y sends +Z to +X in both, so no sign change is needed.
Quat Quat::AngleAxis(float deg, Vec3 axis) {
  Vec3 n = axis.Normalized();
  if (n.SqrMagnitude() == 0.0f) return Identity();
  return FromGlm(glm::angleAxis(deg * kDeg2Rad, ToGlm(n)));
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  return AngleAxis(yDeg, Vec3::Up()) * AngleAxis(xDeg, Vec3::Right()) * AngleAxis(zDeg, Vec3::Forward());
}

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler(): yaw (Y), pitch (X), roll (Z).
  Vec3 f = Forward();
  Vec3 u = Up();
  float pitch = std::asin(Clamp(-f.y, -1.0f, 1.0f));
  float yaw = std::atan2(f.x, f.z);
  Quat noRoll = Euler(pitch * kRad2Deg, yaw * kRad2Deg, 0.0f);
  float roll = SignedAngle(noRoll.Up(), u, f) * kDeg2Rad;
  auto wrap = [](float r) {
    float d = std::fmod(r * kRad2Deg, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 359.9995f) d = 0.0f;
    return d;
  };
  return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Vec3 Quat::Forward() const { return *this * Vec3::Forward(); }
Vec3 Quat::Right() const { return *this * Vec3::Right(); }
Vec3 Quat::Up() const { return *this * Vec3::Up(); }

float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

Quat LookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0.0f) return Quat::Identity();
  Vec3 r = Cross(up, f);
  if (r.SqrMagnitude() < 1e-10f) {
    // Looking straight along up: pick any right axis perpendicular to forward.
    r = Cross(Vec3::Forward(), f);
    if (r.SqrMagnitude() < 1e-10f) r = Vec3::Right();
  }
  r.Normalize();
  Vec3 u = Cross(f, r);
  glm::mat3 m(ToGlm(r), ToGlm(u), ToGlm(f));  // columns: right, up, forward
  return FromGlm(glm::normalize(glm::quat_cast(m)));
}

float Angle(Quat a, Quat b) {
  float d = std::fabs(Dot(a, b));
  return 2.0f * std::acos(Clamp(d, 0.0f, 1.0f)) * kRad2Deg;
}

Quat Slerp(Quat a, Quat b, float t) { return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), Clamp01(t))); }

Quat Nlerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  Quat r{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)};
  return r.Normalized();
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle <= maxDegrees || angle < 1e-4f) return to;
  return Slerp(from, to, maxDegrees / angle);
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  return FromGlm(glm::rotation(glm::normalize(ToGlm(from)), glm::normalize(ToGlm(to))));
}

Vec3 Transform::InverseTransformPoint(Vec3 p) const {
  Vec3 local = rotation.Inverse() * (p - position);
  return {scale.x != 0 ? local.x / scale.x : 0, scale.y != 0 ? local.y / scale.y : 0,
          scale.z != 0 ? local.z / scale.z : 0};
}


}  // namespace sk
