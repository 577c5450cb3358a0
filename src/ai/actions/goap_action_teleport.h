#pragma once
// Go to the teleport marker on the blackboard behind a fade of the HUD.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionTeleport final : public GOAPActionCommon {
 public:
  explicit GOAPActionTeleport(Agent* owner) : GOAPActionCommon(E_GOAPAction::teleport, owner) {}

  void InitAction() override;
  void Activate() override;
  void Deactivate() override;
};

}  // namespace sk
