/*
 * Planning side of an action: the effect and precondition states are walked key by key through
 * their property bit sets, and properties move from them, or from the goal, into the states the
 * search passes in.
 */
#include "ai/goap_action.h"

namespace sk {

void GOAPAction::SolvePlanWSVariable(WorldState& current, const WorldState& goal) const {
  // Only keys held by both sides count: effect bits 0110 and goal bits 0011 leave 0010, so key 1
  // alone is written, with goal's property and not the effect's.
  uint32_t keys = WorldEffects.GetPropBitSet() & goal.GetPropBitSet();
  for (int k = 0; k < kPropKeyCount; ++k)
    if ((keys >> k) & 1u) current.SetWSProperty(goal.GetWSProperty(static_cast<E_PropKey>(k)));
}

void GOAPAction::SetPlanWSPreconditions(WorldState& goal) const {
  uint32_t keys = WorldPreconditions.GetPropBitSet();
  for (int k = 0; k < kPropKeyCount; ++k)
    if ((keys >> k) & 1u)
      goal.SetWSProperty(WorldPreconditions.GetWSProperty(static_cast<E_PropKey>(k)));
}

void GOAPAction::ApplyWSEffects(WorldState& current, const WorldState& /*goal*/) const {
  uint32_t keys = WorldEffects.GetPropBitSet();
  for (int k = 0; k < kPropKeyCount; ++k)
    if ((keys >> k) & 1u) current.SetWSProperty(WorldEffects.GetWSProperty(static_cast<E_PropKey>(k)));
}

bool GOAPAction::ValidateWSEffects(const WorldState& current, const WorldState& /*goal*/) const {
  return WorldEffects.GetNumUnsatisfiedWorldStateProps(current) == 0;
}

bool GOAPAction::ValidateWSPreconditions(const WorldState& current,
                                         const WorldState& /*goal*/) const {
  return WorldPreconditions.GetNumUnsatisfiedWorldStateProps(current) == 0;
}

}  // namespace sk
