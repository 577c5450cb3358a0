#pragma once
// One melee blow towards the target (or straight ahead without one).
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionAttackMeleeOnce final : public GOAPActionCommon {
 public:
  explicit GOAPActionAttackMeleeOnce(Agent* owner) : GOAPActionCommon(E_GOAPAction::attackMeleeOnce, owner) {}

  void InitAction() override;
  void Activate() override;
};

}  // namespace sk
