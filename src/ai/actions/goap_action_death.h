#pragma once
// Die; stops the actor's planner for good.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionDeath final : public GOAPActionCommon {
 public:
  explicit GOAPActionDeath(Agent* owner) : GOAPActionCommon(E_GOAPAction::death, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Deactivate() override;
};

}  // namespace sk
