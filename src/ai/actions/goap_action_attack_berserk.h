#pragma once
// A berserk blow straight ahead, untouchable while it lasts; spends the berserk.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionAttackBerserk final : public GOAPActionCommon {
 public:
  explicit GOAPActionAttackBerserk(Agent* owner) : GOAPActionCommon(E_GOAPAction::attackBerserk, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Deactivate() override;
};

}  // namespace sk
