#pragma once
// The boss's stagger: hit a third time within one reaction, it answers with a counter-blow.
#include "ai/actions/goap_action_common.h"

namespace sk {

class AgentActionAttack;

class GOAPActionInjuryOrochi final : public GOAPActionCommon {
 public:
  explicit GOAPActionInjuryOrochi(Agent* owner) : GOAPActionCommon(E_GOAPAction::injuryOrochi, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Update() override;
  bool IsActionComplete() override;
  bool ValidateAction() override;
  void Deactivate() override;

  int Count = 0;
  AgentActionAttack* ActionAttack = nullptr;

 private:
  void SendInjury();
};

}  // namespace sk
