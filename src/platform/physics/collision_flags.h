#pragma once
// Which parts of a character's capsule touched something during one Move.
#include <cstdint>

namespace sk {

enum E_CollisionFlags : uint8_t {
  kCollisionNone = 0,
  kCollisionSides = 1 << 0,
  kCollisionAbove = 1 << 1,
  kCollisionBelow = 1 << 2,
};

constexpr E_CollisionFlags operator|(E_CollisionFlags a, E_CollisionFlags b) {
  return static_cast<E_CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr E_CollisionFlags operator&(E_CollisionFlags a, E_CollisionFlags b) {
  return static_cast<E_CollisionFlags>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
inline E_CollisionFlags& operator|=(E_CollisionFlags& a, E_CollisionFlags b) { return a = a | b; }

}  // namespace sk
