#pragma once
// Run back from a target that came too close.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionCombatRunBackward final : public GOAPActionCommon {
 public:
  explicit GOAPActionCombatRunBackward(Agent* owner) : GOAPActionCommon(E_GOAPAction::combatRunBackward, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  bool ValidateAction() override;
  void Deactivate() override;
};

}  // namespace sk
