#pragma once
// The property values one planner search can meet, numbered per key. Every property a search
// node holds is a copy of one of these sources: the goal's wanted properties, an action's
// preconditions or effects, or the actor's live world state. A node's state can therefore be a
// bit set plus one small id per key, and copying or comparing states is a handful of bytes.
// Ids are shared only between bit-identical values; when two distinct ids of a key still
// compare equal (vectors within tolerance) or a value is unequal to itself (a NaN float), the
// key is marked irregular and its comparisons go back to the properties' own equality.
// Rebuilt at the start of every search; the table points at the sources, which must not
// change while the search runs.
#include <array>
#include <cstdint>

#include "ai/world_state.h"

namespace sk {

// A node's world state in id form: bit k set when key k holds the source with id[k].
struct PlanState {
  uint32_t set = 0;
  std::array<uint8_t, kPropKeyCount> id{};
};

// Set bits of a key mask. Spelled out: the build targets no particular processor, and the
// library call std::popcount becomes there costs more than the search step around it.
constexpr int CountKeys(uint32_t m) {
  m = m - ((m >> 1) & 0x55555555u);
  m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
  return static_cast<int>((((m + (m >> 4)) & 0x0f0f0f0fu) * 0x01010101u) >> 24);
}

class PlanPropTable {
 public:
  // Enough for the live state, the goal, and 32 actions' preconditions and effects on one key.
  static constexpr int kMaxPerKey = 72;

  void Clear();
  // The id of prop's value within its key (prop must outlive the search).
  uint8_t Intern(const WorldStateProp& prop);
  // Writes every set property of state into out as ids.
  void InternState(const WorldState& state, PlanState& out);

  bool Equal(int key, uint8_t a, uint8_t b) const {
    if (!((m_Irregular >> key) & 1u)) return a == b;
    return m_Props[static_cast<size_t>(key)][a]->Equals(*m_Props[static_cast<size_t>(key)][b]);
  }
  const WorldStateProp& Get(int key, uint8_t id) const {
    return *m_Props[static_cast<size_t>(key)][id];
  }
  uint32_t IrregularKeys() const { return m_Irregular; }
  // Distinct sources of the key this search (ids run 0..Count-1).
  int Count(int key) const { return m_Count[static_cast<size_t>(key)]; }
  // Sources of the key; more than kMaxPerKey sets Overflowed (then ids stop being exact).
  bool Overflowed() const { return m_Overflow; }

 private:
  std::array<std::array<const WorldStateProp*, kMaxPerKey>, kPropKeyCount> m_Props{};
  std::array<uint8_t, kPropKeyCount> m_Count{};
  uint32_t m_Irregular = 0;
  bool m_Overflow = false;
};

}  // namespace sk
