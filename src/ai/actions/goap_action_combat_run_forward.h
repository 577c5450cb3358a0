#pragma once
// Run towards a far target, stopping short of combat range.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionCombatRunForward final : public GOAPActionCommon {
 public:
  explicit GOAPActionCombatRunForward(Agent* owner) : GOAPActionCommon(E_GOAPAction::combatRunForward, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  bool ValidateAction() override;
  void Deactivate() override;
};

}  // namespace sk
