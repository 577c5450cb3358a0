/*
 * Builds, compares and prints single typed properties. Each builder sets the key and kind tag,
 * then fills just the payload member that kind uses: the integer, the vector or the agent pointer.
 * Comparison and text output switch on the same tag, so a new kind needs a builder, a case in each
 * switch and a decision on whether its value lives in the integer.
 */
#include "ai/world_state_prop.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/enum_names.h"

namespace sk {
namespace {

// Indexed by the key's number, so the order must follow E_PropKey. A list that is too short still
// compiles and leaves null pointers at the end.
constexpr const char* kKeyNames[kPropKeyCount] = {
    "E_IDLING",          "E_ORDER",           "E_AT_TARGET_POS",   "E_IN_DODGE",
    "E_ALERTED",         "E_ATTACK_TARGET",   "E_LOOKING_AT_TARGET", "E_IN_WEAPONS_RANGE",
    "E_WEAPON_IN_HANDS", "E_USE_WORLD_OBJECT", "E_PLAY_ANIM",      "E_EVENT",
    "E_IN_BLOCK",        "E_IN_COMBAT_RANGE", "E_AHEAD_OF_ENEMY",  "E_BEHIND_ENEMY",
    "MoveToRight",       "MoveToLeft",        "BossIsNear",        "E_TELEPORT"};

constexpr float kVectorEqualSqr = 9.9999994e-11f;

WorldStateProp Make(E_PropKey key, E_PropType type) {
  WorldStateProp p;
  p.PropKey = key;
  p.PropType = type;
  return p;
}

}  // namespace

const char* PropKeyName(E_PropKey key) {
  int i = static_cast<int>(key);
  // E_INVALID is negative and would otherwise print as "?"; the separate test keeps an empty
  // property distinguishable from a bad key.
  if (key == E_PropKey::E_INVALID) return "E_INVALID";
  return i >= 0 && i < kPropKeyCount ? kKeyNames[i] : "?";
}

WorldStateProp WorldStateProp::Bool(E_PropKey key, bool value) {
  WorldStateProp p = Make(key, E_PropType::E_BOOL);
  p.m_Int = value ? 1 : 0;
  return p;
}

WorldStateProp WorldStateProp::Int(E_PropKey key, int32_t value) {
  WorldStateProp p = Make(key, E_PropType::E_INT);
  p.m_Int = value;
  return p;
}

WorldStateProp WorldStateProp::Float(E_PropKey key, float value) {
  WorldStateProp p = Make(key, E_PropType::E_FLOAT);
  // A float shares the vector's x, so comparison and printing of this kind must look at x alone.
  p.m_Vec.x = value;
  return p;
}

WorldStateProp WorldStateProp::Vector(E_PropKey key, const Vec3& value) {
  WorldStateProp p = Make(key, E_PropType::E_VECTOR);
  p.m_Vec = value;
  return p;
}

WorldStateProp WorldStateProp::AgentRef(E_PropKey key, const Agent* value) {
  WorldStateProp p = Make(key, E_PropType::E_AGENT);
  p.m_Agent = value;
  return p;
}

WorldStateProp WorldStateProp::Event(E_PropKey key, E_EventTypes value) {
  WorldStateProp p = Make(key, E_PropType::E_EVENT);
  p.m_Int = static_cast<int32_t>(value);
  return p;
}

WorldStateProp WorldStateProp::Order(E_PropKey key, AgentOrder::E_OrderType value) {
  WorldStateProp p = Make(key, E_PropType::E_ORDER);
  p.m_Int = static_cast<int32_t>(value);
  return p;
}

// Expects both kinds to match already, which Equals and IsIdentical check before calling; only
// this side's tag is examined.
bool WorldStateProp::EqualsOtherKinds(const WorldStateProp& other) const {
  switch (PropType) {
    case E_PropType::E_BOOL:
    case E_PropType::E_INT:
    case E_PropType::E_EVENT:
    case E_PropType::E_ORDER:
      return m_Int == other.m_Int;
    case E_PropType::E_FLOAT:
      // Exact comparison: 0.0 equals -0.0, while a NaN differs even from itself.
      return m_Vec.x == other.m_Vec.x;
    case E_PropType::E_VECTOR:
      return (m_Vec - other.m_Vec).SqrMagnitude() < kVectorEqualSqr;
    case E_PropType::E_AGENT:
      return m_Agent == other.m_Agent;
    // Two properties without a kind carry no value to tell them apart, so they are equal.
    case E_PropType::E_INVALID:
      return true;
  }
  return false;
}

bool WorldStateProp::IsIdenticalOtherKinds(const WorldStateProp& other) const {
  switch (PropType) {
    case E_PropType::E_FLOAT:
      // Compares bytes, so 0.0 and -0.0 differ here although Equals accepts them, and two NaNs
      // with the same bits match.
      return std::memcmp(&m_Vec.x, &other.m_Vec.x, sizeof(float)) == 0;
    case E_PropType::E_VECTOR:
      // No tolerance here: vectors that Equals treats as the same can still fail this test.
      return std::memcmp(&m_Vec, &other.m_Vec, sizeof(Vec3)) == 0;
    default:
      return EqualsOtherKinds(other);
  }
}

size_t WorldStateProp::WriteText(char* out, size_t size) const {
  if (size == 0) return 0;
  int n = 0;
  switch (PropType) {
    case E_PropType::E_BOOL:
      n = std::snprintf(out, size, "%s: %s", PropName(), m_Int ? "True" : "False");
      break;
    case E_PropType::E_INT:
      n = std::snprintf(out, size, "%s: %d", PropName(), m_Int);
      break;
    case E_PropType::E_EVENT: {
      std::string_view name = EnumName(GetEvent());
      // A string_view need not end in a terminator, so its length is passed as the precision,
      // which printf requires to be an int.
      n = std::snprintf(out, size, "%s: %.*s", PropName(), static_cast<int>(name.size()), name.data());
      break;
    }
    case E_PropType::E_ORDER: {
      std::string_view name = OrderTypeName(GetOrder());
      n = std::snprintf(out, size, "%s: %.*s", PropName(), static_cast<int>(name.size()), name.data());
      break;
    }
    case E_PropType::E_FLOAT:
      n = std::snprintf(out, size, "%s: %g", PropName(), static_cast<double>(m_Vec.x));
      break;
    case E_PropType::E_VECTOR:
      n = std::snprintf(out, size, "%s: (%g, %g, %g)", PropName(), static_cast<double>(m_Vec.x),
                        static_cast<double>(m_Vec.y), static_cast<double>(m_Vec.z));
      break;
    case E_PropType::E_AGENT:
      n = std::snprintf(out, size, "%s: %p", PropName(), static_cast<const void*>(m_Agent));
      break;
    case E_PropType::E_INVALID:
      n = std::snprintf(out, size, "%s: ", PropName());
      break;
  }
  if (n < 0) return 0;
  // snprintf returns the length the full text would have had. For a 12-character text and a size
  // of 8 it returns 12, while 7 characters were stored, so 7 is reported. WorldState::WriteText
  // adds this result to its offset and relies on it staying below size.
  return static_cast<size_t>(n) < size ? static_cast<size_t>(n) : size - 1;
}

bool PropsEqual(const WorldStateProp* a, const WorldStateProp* b) {
  // With at least one null, the pointers match only when both are null.
  if (!a || !b) return a == b;
  return a->Equals(*b);
}

}  // namespace sk
