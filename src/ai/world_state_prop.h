#pragma once
// One typed property of an actor's symbolic world picture. A property is a small value: world
// states keep theirs inline, one slot per key, so copying a state never allocates and no
// property is ever shared between two states. The kind tag decides the typed read-outs and the
// equality the planner relies on; the key takes no part in equality.
#include <cstddef>
#include <cstdint>

#include "platform/math3d.h"

namespace sk {

class Agent;

// Property slots; the value is the slot index.
enum class E_PropKey : int32_t {
  E_INVALID = -1,
  E_IDLING = 0,
  E_ORDER = 1,
  E_AT_TARGET_POS = 2,
  E_IN_DODGE = 3,
  E_ALERTED = 4,
  E_ATTACK_TARGET = 5,
  E_LOOKING_AT_TARGET = 6,
  E_IN_WEAPONS_RANGE = 7,
  E_WEAPON_IN_HANDS = 8,
  E_USE_WORLD_OBJECT = 9,
  E_PLAY_ANIM = 10,
  E_EVENT = 11,
  E_IN_BLOCK = 12,
  E_IN_COMBAT_RANGE = 13,
  E_AHEAD_OF_ENEMY = 14,
  E_BEHIND_ENEMY = 15,
  MoveToRight = 16,
  MoveToLeft = 17,
  BossIsNear = 18,
  E_TELEPORT = 19,
  E_COUNT = 20,
};

constexpr int kPropKeyCount = static_cast<int>(E_PropKey::E_COUNT);

enum class E_PropType : int32_t {
  E_INVALID = -1,
  E_BOOL = 0,
  E_INT = 1,
  E_FLOAT = 2,
  E_VECTOR = 3,
  E_AGENT = 4,
  E_EVENT = 5,
  E_ORDER = 6,
};

const char* PropKeyName(E_PropKey key);

struct WorldStateProp {
  E_PropKey PropKey = E_PropKey::E_INVALID;
  E_PropType PropType = E_PropType::E_INVALID;
  float Time = 0;  // level clock when written

  // Builders, one per kind; Time is left for the writer to stamp.
  static WorldStateProp Bool(E_PropKey key, bool value);
  static WorldStateProp Int(E_PropKey key, int32_t value);
  static WorldStateProp Float(E_PropKey key, float value);
  static WorldStateProp Vector(E_PropKey key, const Vec3& value);
  static WorldStateProp AgentRef(E_PropKey key, const Agent* value);
  // Events and orders travel as their enumerators' integer values under their own kind tag,
  // so an event and an order of the same number stay unequal.
  static WorldStateProp Event(E_PropKey key, int32_t value);
  static WorldStateProp Order(E_PropKey key, int32_t value);

  // Typed read-outs: the neutral value when the property holds another kind.
  bool GetBool() const { return PropType == E_PropType::E_BOOL && m_Int != 0; }
  int32_t GetInt() const { return PropType == E_PropType::E_INT ? m_Int : 0; }
  float GetFloat() const { return PropType == E_PropType::E_FLOAT ? m_Vec.x : 0.0f; }
  Vec3 GetVector() const { return PropType == E_PropType::E_VECTOR ? m_Vec : Vec3{}; }
  const Agent* GetAgent() const { return PropType == E_PropType::E_AGENT ? m_Agent : nullptr; }
  int32_t GetEvent() const { return PropType == E_PropType::E_EVENT ? m_Int : 0; }
  int32_t GetOrder() const { return PropType == E_PropType::E_ORDER ? m_Int : 0; }

  const char* PropName() const { return PropKeyName(PropKey); }

  // Same kind and same value: vectors within a squared distance of 1e-10, floats exactly,
  // agents by identity.
  bool Equals(const WorldStateProp& other) const;

  // True when both hold the same kind and bit-identical payload (a stricter test than Equals,
  // used to share ids between sources of equal values).
  bool IsIdentical(const WorldStateProp& other) const;

  // "<PropName>: <value>" into out (always terminated); returns the length written.
  size_t WriteText(char* out, size_t size) const;

 private:
  int32_t m_Int = 0;            // bool, int, event, order
  Vec3 m_Vec;                   // vector; x holds a float
  const Agent* m_Agent = nullptr;  // not owned; no rule keeps one across frames
};

// Null-aware comparisons: two nulls are equal, a null and a property are not.
bool PropsEqual(const WorldStateProp* a, const WorldStateProp* b);

}  // namespace sk
