/*
 * Keeps a keyed set of typed facts and compares two such sets. The typed setters build a property
 * and pass it to one private writer, which checks the key, stamps the time and marks the slot as
 * filled, so the bit set and the slots stay in step. Readers and comparisons consult the bit set
 * before they touch a slot. Copying clears the target and replays the source's filled slots
 * through the same writer.
 */
#include "ai/world_state.h"

#include <bit>
#include <cstdio>

#include "platform/game_time.h"
#include "platform/log.h"

namespace sk {
namespace {

// Rejects negative keys such as E_INVALID as well as those past the end, because callers use the
// number both as an array index and as a shift count.
bool ValidKey(E_PropKey key) {
  int i = static_cast<int>(key);
  return i >= 0 && i < kPropKeyCount;
}

}  // namespace

const WorldStateProp* WorldState::GetWSProperty(E_PropKey key) const {
  if (!IsWSPropertySet(key)) return nullptr;
  return &m_PropState[static_cast<size_t>(key)];
}

bool WorldState::IsWSPropertySet(E_PropKey key) const {
  // The range test has to come first: shifting by a negative count is undefined, and && skips the
  // shift for such a key.
  return ValidKey(key) && (m_PropBitSet >> static_cast<int>(key)) & 1u;
}

void WorldState::Store(const WorldStateProp& prop) {
  if (!ValidKey(prop.PropKey)) {
    Log("WorldState: key %d out of range, property dropped", static_cast<int>(prop.PropKey));
    return;
  }
  WorldStateProp& slot = m_PropState[static_cast<size_t>(prop.PropKey)];
  slot = prop;
  // Overwrites whatever Time came in with prop, so the stamp tells when this state was written,
  // not when the property was built.
  slot.Time = Time::TimeSinceLevelLoad();
  // Key 3 sets bit 3 (0x8); writing a key that is already filled replaces the value and leaves the
  // bit set.
  m_PropBitSet |= 1u << static_cast<int>(prop.PropKey);
}

void WorldState::SetWSProperty(E_PropKey key, bool value) { Store(WorldStateProp::Bool(key, value)); }
void WorldState::SetWSProperty(E_PropKey key, int32_t value) { Store(WorldStateProp::Int(key, value)); }
void WorldState::SetWSProperty(E_PropKey key, float value) {
  Store(WorldStateProp::Float(key, value));
}
void WorldState::SetWSProperty(E_PropKey key, const Vec3& value) {
  Store(WorldStateProp::Vector(key, value));
}
void WorldState::SetWSProperty(E_PropKey key, const Agent* value) {
  Store(WorldStateProp::AgentRef(key, value));
}
void WorldState::SetWSProperty(E_PropKey key, E_EventTypes value) {
  Store(WorldStateProp::Event(key, value));
}
void WorldState::SetWSProperty(E_PropKey key, AgentOrder::E_OrderType value) {
  Store(WorldStateProp::Order(key, value));
}

bool WorldState::GetBool(E_PropKey key) const {
  const WorldStateProp* p = GetWSProperty(key);
  return p && p->GetBool();
}
E_EventTypes WorldState::GetEvent(E_PropKey key) const {
  const WorldStateProp* p = GetWSProperty(key);
  return p ? p->GetEvent() : E_EventTypes::None;
}
AgentOrder::E_OrderType WorldState::GetOrder(E_PropKey key) const {
  const WorldStateProp* p = GetWSProperty(key);
  return p ? p->GetOrder() : AgentOrder::E_OrderType::E_NONE;
}

void WorldState::SetWSProperty(const WorldStateProp* prop) {
  if (prop) Store(*prop);
}

void WorldState::Reset() {
  // Only set slots need clearing: a slot is written by Store alone, which sets its bit, so the
  // others still hold the default property.
  for (uint32_t m = m_PropBitSet; m; m &= m - 1)
    m_PropState[static_cast<size_t>(std::countr_zero(m))] = WorldStateProp{};
  m_PropBitSet = 0;
}

void WorldState::CopyWorldState(const WorldState& other) {
  // Without this test a self-copy would be emptied by Reset before anything was read.
  if (&other == this) return;
  Reset();
  // Going through Store gives each copied property the time of the copy, not the source's Time.
  for (int k = 0; k < kPropKeyCount; ++k)
    if ((other.m_PropBitSet >> k) & 1u) Store(other.m_PropState[static_cast<size_t>(k)]);
}

int WorldState::GetNumWorldStateDifferences(const WorldState& other) const {
  int n = 0;
  for (int k = 0; k < kPropKeyCount; ++k) {
    bool here = (m_PropBitSet >> k) & 1u;
    bool there = (other.m_PropBitSet >> k) & 1u;
    if (here != there) {
      ++n;
    } else if (here && !m_PropState[static_cast<size_t>(k)].Equals(
                           other.m_PropState[static_cast<size_t>(k)])) {
      ++n;
    }
  }
  return n;
}

int WorldState::GetNumUnsatisfiedWorldStateProps(const WorldState& other) const {
  int n = 0;
  for (int k = 0; k < kPropKeyCount; ++k) {
    // One-sided, unlike the difference count: keys that only other holds cost nothing. With {A, B}
    // here and {B, C} there and B equal, this gives 1 and the difference count gives 2.
    if (!((m_PropBitSet >> k) & 1u)) continue;
    if (!((other.m_PropBitSet >> k) & 1u) ||
        !m_PropState[static_cast<size_t>(k)].Equals(other.m_PropState[static_cast<size_t>(k)]))
      ++n;
  }
  return n;
}

size_t WorldState::WriteText(char* out, size_t size) const {
  if (size == 0) return 0;
  int head = std::snprintf(out, size, "World state : ");
  size_t len = head < 0 ? 0 : static_cast<size_t>(head);
  // Needs room for the blank and a terminator. The 14-character heading cut to a buffer of 10
  // still reports 14, so the loop is skipped and the return below clamps to 9.
  for (int k = 0; k < kPropKeyCount && len + 1 < size; ++k) {
    if (!((m_PropBitSet >> k) & 1u)) continue;
    out[len++] = ' ';
    out[len] = '\0';
    len += m_PropState[static_cast<size_t>(k)].WriteText(out + len, size - len);
  }
  return len < size ? len : size - 1;
}

}  // namespace sk
