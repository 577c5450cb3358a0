#pragma once
// Loose an arrow at the target.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionAttackBow final : public GOAPActionCommon {
 public:
  explicit GOAPActionAttackBow(Agent* owner) : GOAPActionCommon(E_GOAPAction::attackBow, owner) {}

  void InitAction() override;
  void Activate() override;
};

}  // namespace sk
