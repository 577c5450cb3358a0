/*
 * Declares a planner action that needs a desired target and leaves validity and completion to the
 * checks in GOAPActionCommon.
 */
#pragma once
// Turn to face the target.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionLookAtTarget final : public GOAPActionCommon {
 public:
  explicit GOAPActionLookAtTarget(Agent* owner) : GOAPActionCommon(E_GOAPAction::lookatTarget, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
};

}  // namespace sk
