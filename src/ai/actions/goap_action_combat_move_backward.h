#pragma once
// Step back from the target, out of combat range.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionCombatMoveBackward final : public GOAPActionCommon {
 public:
  explicit GOAPActionCombatMoveBackward(Agent* owner) : GOAPActionCommon(E_GOAPAction::combatMoveBackward, owner) {}

  void InitAction() override;
  void Activate() override;
  void Deactivate() override;
};

}  // namespace sk
