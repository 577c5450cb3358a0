#pragma once
// Roll towards a far target to get into weapon range at once.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionRollToTarget final : public GOAPActionCommon {
 public:
  explicit GOAPActionRollToTarget(Agent* owner) : GOAPActionCommon(E_GOAPAction::rollToTarget, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Deactivate() override;
};

}  // namespace sk
