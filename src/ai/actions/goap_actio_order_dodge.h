#pragma once
// The hero's dodge roll along the stick; a new dodge order during the roll rolls again.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActioOrderDodge final : public GOAPActionCommon {
 public:
  explicit GOAPActioOrderDodge(Agent* owner) : GOAPActionCommon(E_GOAPAction::orderDodge, owner) {}

  void InitAction() override;
  void Activate() override;
  void Update() override;
  void Deactivate() override;

 private:
  void Roll();
};

}  // namespace sk
