#pragma once
// An actor's symbolic world picture: twenty typed slots indexed by E_PropKey and a bit set of
// the filled ones (bit k set exactly when slot k holds a property). Slots hold their property
// inline, so a state is a fixed ~800-byte value: writes, copies and resets never allocate, and
// a write always stores a fresh copy (with a fresh Time) rather than keeping what it was given.
// Agents, planner actions and goals own their states; main thread only.
#include <array>
#include <cstddef>
#include <cstdint>

#include "ai/world_state_prop.h"

namespace sk {

class WorldState {
 public:
  WorldState() = default;

  // The property in slot key, or null when unset (or key out of range).
  const WorldStateProp* GetWSProperty(E_PropKey key) const;
  bool IsWSPropertySet(E_PropKey key) const;

  void SetWSProperty(E_PropKey key, bool value);
  void SetWSProperty(E_PropKey key, int32_t value);
  void SetWSProperty(E_PropKey key, float value);
  void SetWSProperty(E_PropKey key, const Vec3& value);
  void SetWSProperty(E_PropKey key, const Agent* value);
  void SetWSProperty(E_PropKey key, double value) = delete;  // say float, int or bool
  void SetWSEvent(E_PropKey key, int32_t eventType);
  void SetWSOrder(E_PropKey key, int32_t orderType);
  // Copies prop (same key, kind and value, fresh Time) into its own key's slot; null does nothing.
  void SetWSProperty(const WorldStateProp* prop);
  void SetWSProperty(const WorldStateProp& prop) { SetWSProperty(&prop); }

  void Reset();
  void CopyWorldState(const WorldState& other);

  // Keys set in exactly one of the two, plus keys set in both with unequal properties.
  int GetNumWorldStateDifferences(const WorldState& other) const;
  // Keys set here that other lacks or holds unequal.
  int GetNumUnsatisfiedWorldStateProps(const WorldState& other) const;

  uint32_t GetPropBitSet() const { return m_PropBitSet; }

  // "World state : " then " <prop text>" per set property; returns the length written.
  size_t WriteText(char* out, size_t size) const;

 private:
  void Store(const WorldStateProp& prop);

  std::array<WorldStateProp, kPropKeyCount> m_PropState{};
  uint32_t m_PropBitSet = 0;
};

}  // namespace sk
