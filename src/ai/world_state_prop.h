#pragma once
// One typed property of an actor's symbolic world picture. A property is a small value: world
// states keep theirs inline, one slot per key, so copying a state never allocates and no
// property is ever shared between two states. The kind tag decides the typed read-outs and the
// equality the planner relies on; the key takes no part in equality.
#include <cstddef>
#include <cstdint>

#include "core/actor_enums.h"
#include "core/agent_order.h"
#include "core/world_state_keys.h"
#include "platform/math3d.h"

namespace sk {

class Agent;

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
  // Events and orders keep their own kind tags: an event and an order of the same number differ.
  static WorldStateProp Event(E_PropKey key, E_EventTypes value);
  static WorldStateProp Order(E_PropKey key, AgentOrder::E_OrderType value);

  // Typed read-outs: the neutral value when the property holds another kind.
  bool GetBool() const { return PropType == E_PropType::E_BOOL && m_Int != 0; }
  int32_t GetInt() const { return PropType == E_PropType::E_INT ? m_Int : 0; }
  float GetFloat() const { return PropType == E_PropType::E_FLOAT ? m_Vec.x : 0.0f; }
  Vec3 GetVector() const { return PropType == E_PropType::E_VECTOR ? m_Vec : Vec3{}; }
  const Agent* GetAgent() const { return PropType == E_PropType::E_AGENT ? m_Agent : nullptr; }
  E_EventTypes GetEvent() const {
    return PropType == E_PropType::E_EVENT ? static_cast<E_EventTypes>(m_Int) : E_EventTypes::None;
  }
  AgentOrder::E_OrderType GetOrder() const {
    return PropType == E_PropType::E_ORDER ? static_cast<AgentOrder::E_OrderType>(m_Int)
                                           : AgentOrder::E_OrderType::E_NONE;
  }

  const char* PropName() const { return PropKeyName(PropKey); }

  // Same kind and same value: vectors within a squared distance of 1e-10, floats exactly,
  // agents by identity.
  bool Equals(const WorldStateProp& other) const {
    if (PropType != other.PropType) return false;
    if (HoldsInt()) return m_Int == other.m_Int;
    return EqualsOtherKinds(other);
  }

  // True when both hold the same kind and bit-identical payload (a stricter test than Equals,
  // used to share ids between sources of equal values).
  bool IsIdentical(const WorldStateProp& other) const {
    if (PropType != other.PropType) return false;
    if (HoldsInt()) return m_Int == other.m_Int;
    return IsIdenticalOtherKinds(other);
  }

  // "<PropName>: <value>" into out (always terminated); returns the length written.
  size_t WriteText(char* out, size_t size) const;

 private:
  // Bools, ints, events and orders: their value is m_Int alone (the planner compares these
  // inline, many times a search).
  bool HoldsInt() const {
    return PropType == E_PropType::E_BOOL || PropType == E_PropType::E_INT || PropType == E_PropType::E_EVENT ||
           PropType == E_PropType::E_ORDER;
  }
  bool EqualsOtherKinds(const WorldStateProp& other) const;
  bool IsIdenticalOtherKinds(const WorldStateProp& other) const;

  int32_t m_Int = 0;            // bool, int, event, order
  Vec3 m_Vec;                   // vector; x holds a float
  const Agent* m_Agent = nullptr;  // not owned; no rule keeps one across frames
};

// Null-aware comparisons: two nulls are equal, a null and a property are not.
bool PropsEqual(const WorldStateProp* a, const WorldStateProp* b);

}  // namespace sk
