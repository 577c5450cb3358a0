#pragma once
// The hero's free move, renewed every update until the plan moves on. It is complete once a stop
// order has put the hero at its target (the stick was let go): without that the walk would never
// end, since the move state itself never finishes.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionMove final : public GOAPActionCommon {
 public:
  explicit GOAPActionMove(Agent* owner) : GOAPActionCommon(E_GOAPAction::move, owner) {}

  void InitAction() override;
  void Activate() override;
  void Update() override;
  void Deactivate() override;
  bool IsActionComplete() override;

 private:
  void SendMove();
};

}  // namespace sk
