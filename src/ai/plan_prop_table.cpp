/*
 * Numbers property values within their key in order of first appearance, the id being an index
 * among that key's stored source pointers. Clear resets counts and flags only; old pointers stay
 * but lie past the count.
 */
#include "ai/plan_prop_table.h"

namespace sk {

void PlanPropTable::Clear() {
  m_Count.fill(0);
  m_Irregular = 0;
  m_Overflow = false;
}

uint8_t PlanPropTable::Intern(const WorldStateProp& prop) {
  int key = static_cast<int>(prop.PropKey);
  if (key < 0 || key >= kPropKeyCount) return 0;
  auto& props = m_Props[static_cast<size_t>(key)];
  uint8_t& count = m_Count[static_cast<size_t>(key)];
  bool regular = prop.Equals(prop);
  for (uint8_t i = 0; i < count; ++i) {
    if (props[i]->IsIdentical(prop) && regular) return i;
    // An equal but different source ends reuse: the loop can no longer return an id, so the value
    // gets a new one and the key turns irregular.
    if (props[i]->Equals(prop)) regular = false;
  }
  if (!regular) m_Irregular |= 1u << key;
  if (count >= kMaxPerKey) {
    // Cannot happen with 32 actions; keep the search safe by treating the key by equality.
    m_Overflow = true;
    m_Irregular |= 1u << key;
    return static_cast<uint8_t>(kMaxPerKey - 1);
  }
  props[count] = &prop;
  return count++;
}

void PlanPropTable::InternState(const WorldState& state, PlanState& out) {
  out.set = state.GetPropBitSet();
  for (int k = 0; k < kPropKeyCount; ++k)
    if ((out.set >> k) & 1u)
      out.id[static_cast<size_t>(k)] = Intern(*state.GetWSProperty(static_cast<E_PropKey>(k)));
}

}  // namespace sk
