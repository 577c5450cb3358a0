#pragma once
// Vectors and rotations of the game. Y is up, X is right, Z is forward: a left-handed frame, so
// a positive rotation about Y turns forward towards right (clockwise seen from above) and "on
// the right side" means a positive dot with the right axis. Angles in the API are degrees.
// Plain value types; the heavier rotation maths lives in math3d.cpp on glm.
#include <cmath>

namespace sk {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  float SqrMagnitude() const { return x * x + y * y; }
  Vec2 Normalized() const { float m = Magnitude(); return m > 1e-6f ? *this / m : Vec2{}; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  Vec3 Normalized() const { float m = Magnitude(); return m > 1e-6f ? *this / m : Vec3{}; }
  void Normalize() { *this = Normalized(); }

  static constexpr Vec3 Zero() { return {0, 0, 0}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  static constexpr Vec3 Up() { return {0, 1, 0}; }
  static constexpr Vec3 Right() { return {1, 0, 0}; }
  static constexpr Vec3 Forward() { return {0, 0, 1}; }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Unsigned angle between two directions, degrees in [0, 180]; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
// Angle from a to b about axis, signed by the axis: positive is clockwise seen from +axis.
float SignedAngle(Vec3 a, Vec3 b, Vec3 axis);
// Moves current towards target by at most maxDelta.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr bool operator==(const Quat&) const = default;

  static constexpr Quat Identity() { return {}; }
  // Rotation by Euler angles in degrees, applied Z, then X, then Y.
  static Quat Euler(float xDeg, float yDeg, float zDeg);
  static Quat Euler(Vec3 deg) { return Euler(deg.x, deg.y, deg.z); }
  static Quat AngleAxis(float deg, Vec3 axis);
  Vec3 EulerAngles() const;  // degrees, each in [0, 360)
  Quat Inverse() const { return {-x, -y, -z, w}; }
  // In the math library's operation order (see the products below).
  Quat Normalized() const {
    float len = std::sqrt((w * w + x * x) + (y * y + z * z));
    if (len <= 0.0f) return Identity();
    float inv = 1.0f / len;
    return {x * inv, y * inv, z * inv, w * inv};
  }

  Vec3 Forward() const;
  Vec3 Right() const;
  Vec3 Up() const;
};
// Inline (they sit on every transform and bounds path), in the very operation order of the math
// library they were first written with, so results stay bit for bit what replays recorded.
constexpr Quat operator*(Quat p, Quat q) {
  return {p.w * q.x + p.x * q.w + p.y * q.z - p.z * q.y, p.w * q.y + p.y * q.w + p.z * q.x - p.x * q.z,
          p.w * q.z + p.z * q.w + p.x * q.y - p.y * q.x, p.w * q.w - p.x * q.x - p.y * q.y - p.z * q.z};
}
constexpr Vec3 operator*(Quat q, Vec3 v) {
  Vec3 uv{q.y * v.z - v.y * q.z, q.z * v.x - v.z * q.x, q.x * v.y - v.x * q.y};
  Vec3 uuv{q.y * uv.z - uv.y * q.z, q.z * uv.x - uv.z * q.x, q.x * uv.y - uv.x * q.y};
  return {v.x + (uv.x * q.w + uuv.x) * 2.0f, v.y + (uv.y * q.w + uuv.y) * 2.0f, v.z + (uv.z * q.w + uuv.z) * 2.0f};
}
float Dot(Quat a, Quat b);

// The rotation whose forward axis is `forward` and whose up axis is as close to `up` as possible.
// A zero forward gives identity.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
// Angle between two rotations in degrees, [0, 180].
float Angle(Quat a, Quat b);
Quat Slerp(Quat a, Quat b, float t);
Quat Nlerp(Quat a, Quat b, float t);  // normalised lerp along the shorter arc
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
Quat FromToRotation(Vec3 from, Vec3 to);

// Interpolations shared by several animation states.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Smoothstep(float a, float b, float t) { return a + (b - a) * t * t * (3.0f - 2.0f * t); }
inline float EaseOut(float a, float b, float t) { return a + (b - a) * std::sin(t * kPi * 0.5f); }
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Rigid transform with scale, the world matrix of a node in decomposed form.
struct Transform {
  Vec3 position;
  Quat rotation;
  Vec3 scale = Vec3::One();
  Vec3 TransformPoint(Vec3 p) const { return position + rotation * Scale(p, scale); }
  Vec3 InverseTransformPoint(Vec3 p) const;
  Transform operator*(const Transform& child) const {
    return {TransformPoint(child.position), rotation * child.rotation, Scale(scale, child.scale)};
  }
};

}  // namespace sk
