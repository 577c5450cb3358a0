#pragma once
// Hold the guard against the target for a while and play every blow it catches.
#include "ai/actions/goap_action_common.h"

namespace sk {

class AgentActionDamageBlocked;

class GOAPActionBlock final : public GOAPActionCommon {
 public:
  explicit GOAPActionBlock(Agent* owner) : GOAPActionCommon(E_GOAPAction::block, owner) {}

  void InitAction() override;
  void Activate() override;
  void Update() override;
  bool ValidateAction() override;
  void Deactivate() override;

  AgentActionDamageBlocked* ActionInjuryBlocked = nullptr;
};

}  // namespace sk
