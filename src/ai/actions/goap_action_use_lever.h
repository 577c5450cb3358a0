#pragma once
// Use the interactive object on the blackboard; the hero stands still meanwhile.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionUseLever final : public GOAPActionCommon {
 public:
  explicit GOAPActionUseLever(Agent* owner) : GOAPActionCommon(E_GOAPAction::useLever, owner) {}

  void InitAction() override;
  void Activate() override;
  void Deactivate() override;
};

}  // namespace sk
