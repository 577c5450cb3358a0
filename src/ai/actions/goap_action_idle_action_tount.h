#pragma once
// Play the clip table's taunt while standing idle.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionIdleActionTount final : public GOAPActionCommon {
 public:
  explicit GOAPActionIdleActionTount(Agent* owner) : GOAPActionCommon(E_GOAPAction::tount, owner) {}

  void InitAction() override;
  void Activate() override;
  void Deactivate() override;
};

}  // namespace sk
