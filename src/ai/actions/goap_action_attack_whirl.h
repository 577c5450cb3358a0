#pragma once
// The double-sword fighter's whirl, untouchable while it spins.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionAttackWhirl final : public GOAPActionCommon {
 public:
  explicit GOAPActionAttackWhirl(Agent* owner) : GOAPActionCommon(E_GOAPAction::attackWhirl, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Deactivate() override;
};

}  // namespace sk
