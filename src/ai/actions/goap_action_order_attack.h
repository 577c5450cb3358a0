#pragma once
// The hero's attack order: picks the best target around, turns a blow on a lying enemy into a
// fatality, and hands over to the next press of a combo as soon as the blow's hit phase is done.
#include "ai/actions/goap_action_common.h"
#include "platform/handle.h"

namespace sk {

class GOAPActionOrderAttack final : public GOAPActionCommon {
 public:
  explicit GOAPActionOrderAttack(Agent* owner) : GOAPActionCommon(E_GOAPAction::orderAttack, owner) {}

  void InitAction() override;
  void Activate() override;
  bool IsActionComplete() override;
  void Deactivate() override;
  // The zone enemy the hero most plausibly means (see the .cpp); null when none scores.
  Agent* GetBestTarget(bool hasToBeKnockdown) const;

  Handle<Agent> LastAttacketTarget;
};

}  // namespace sk
