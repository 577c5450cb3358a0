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
#include "core/i_world_state.h"

namespace sk {

class WorldState : public IWorldState {
 public:
  WorldState() = default;
  WorldState(const WorldState& other) : IWorldState() { CopyWorldState(other); }
  WorldState& operator=(const WorldState& other) {
    CopyWorldState(other);
    return *this;
  }

  // The property in slot key, or null when unset (or key out of range).
  const WorldStateProp* GetWSProperty(E_PropKey key) const;
  bool IsWSPropertySet(E_PropKey key) const override;

  void SetWSProperty(E_PropKey key, bool value) override;
  void SetWSProperty(E_PropKey key, E_EventTypes value) override;
  void SetWSProperty(E_PropKey key, AgentOrder::E_OrderType value) override;
  void SetWSProperty(E_PropKey key, int32_t value);
  void SetWSProperty(E_PropKey key, float value);
  void SetWSProperty(E_PropKey key, const Vec3& value);
  void SetWSProperty(E_PropKey key, const Agent* value);
  void SetWSProperty(E_PropKey key, double value) = delete;  // say float, int or bool
  // Copies prop (same key, kind and value, fresh Time) into its own key's slot; null does nothing.
  void SetWSProperty(const WorldStateProp* prop);
  void SetWSProperty(const WorldStateProp& prop) { SetWSProperty(&prop); }

  // Read-outs by key: the neutral value when unset or of another kind.
  bool GetBool(E_PropKey key) const override;
  E_EventTypes GetEvent(E_PropKey key) const override;
  AgentOrder::E_OrderType GetOrder(E_PropKey key) const override;

  void Reset() override;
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
