#pragma once
// Lie knocked down; a blow on the lying actor kills it from here.
#include "ai/actions/goap_action_common.h"

namespace sk {

class AgentActionDeath;
class AgentActionKnockdown;

class GOAPActionKnockdown final : public GOAPActionCommon {
 public:
  explicit GOAPActionKnockdown(Agent* owner) : GOAPActionCommon(E_GOAPAction::knockdown, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Update() override;
  bool IsActionComplete() override;
  void Deactivate() override;

  AgentActionKnockdown* ActionKnockdown = nullptr;
  AgentActionDeath* ActionKill = nullptr;
};

}  // namespace sk
