#pragma once
// A counter-blow out of the guard when berserk; spends the berserk.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionAttackCounter final : public GOAPActionCommon {
 public:
  explicit GOAPActionAttackCounter(Agent* owner) : GOAPActionCommon(E_GOAPAction::attackCounter, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Deactivate() override;
};

}  // namespace sk
