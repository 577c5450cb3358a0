#pragma once
// The mini-boss's rolling attack at the target, untouchable while it rolls.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionAttackRoll final : public GOAPActionCommon {
 public:
  explicit GOAPActionAttackRoll(Agent* owner) : GOAPActionCommon(E_GOAPAction::attackRoll, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Deactivate() override;
};

}  // namespace sk
