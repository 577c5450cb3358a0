#pragma once
// Play the clip named on the blackboard (Agent::PlayAnim).
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionPlayAnim final : public GOAPActionCommon {
 public:
  explicit GOAPActionPlayAnim(Agent* owner) : GOAPActionCommon(E_GOAPAction::playAnim, owner) {}

  void InitAction() override;
  void Activate() override;
  void Deactivate() override;
};

}  // namespace sk
