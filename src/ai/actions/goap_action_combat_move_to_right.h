#pragma once
// Side-step right around the target. Writes nothing at the end: the side-step goal ends with its plan.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionCombatMoveToRight final : public GOAPActionCommon {
 public:
  explicit GOAPActionCombatMoveToRight(Agent* owner) : GOAPActionCommon(E_GOAPAction::combatMoveRight, owner) {}

  void InitAction() override;
  void Activate() override;
};

}  // namespace sk
