#pragma once
// Side-step left around the target. Writes nothing at the end: the side-step goal ends with its plan.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionCombatMoveToLeft final : public GOAPActionCommon {
 public:
  explicit GOAPActionCombatMoveToLeft(Agent* owner) : GOAPActionCommon(E_GOAPAction::combatMoveLeft, owner) {}

  void InitAction() override;
  void Activate() override;
};

}  // namespace sk
