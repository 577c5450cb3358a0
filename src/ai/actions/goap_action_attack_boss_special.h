#pragma once
// The boss's special: a taunt, then a berserk blow; hits do not stagger it until the blow's
// hit phase is over.
#include "ai/actions/goap_action_common.h"

namespace sk {

class AgentActionAttack;
class AgentActionPlayIdleAnim;

class GOAPActionAttackBossSpecial final : public GOAPActionCommon {
 public:
  explicit GOAPActionAttackBossSpecial(Agent* owner) : GOAPActionCommon(E_GOAPAction::attackBoss, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Update() override;
  bool IsActionComplete() override;
  void Deactivate() override;

  AgentActionPlayIdleAnim* ActionTount = nullptr;
  AgentActionAttack* ActionAttack = nullptr;
};

}  // namespace sk
