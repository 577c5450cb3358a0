#pragma once
// Two or three blows alternating X and O, each one after the previous one's hit phase.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionAttackMeleeTwoSwords final : public GOAPActionCommon {
 public:
  explicit GOAPActionAttackMeleeTwoSwords(Agent* owner) : GOAPActionCommon(E_GOAPAction::attackMeleeTwoSwords, owner) {}

  void InitAction() override;
  void Activate() override;
  void Update() override;
  bool IsActionComplete() override;

  int NumberOfAttacks = 0;
  E_AttackType CurrentAttacktype = E_AttackType::X;

 private:
  void SendAttack();
};

}  // namespace sk
