#pragma once
// Step towards the target, part of the way into combat range.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionCombatMoveForward final : public GOAPActionCommon {
 public:
  explicit GOAPActionCombatMoveForward(Agent* owner) : GOAPActionCommon(E_GOAPAction::combatMoveForward, owner) {}

  void InitAction() override;
  void Activate() override;
  bool ValidateAction() override;
  void Deactivate() override;
};

}  // namespace sk
