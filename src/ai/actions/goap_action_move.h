#pragma once
// The hero's free move, renewed every update until the plan moves on.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionMove final : public GOAPActionCommon {
 public:
  explicit GOAPActionMove(Agent* owner) : GOAPActionCommon(E_GOAPAction::move, owner) {}

  void InitAction() override;
  void Activate() override;
  void Update() override;
  void Deactivate() override;

 private:
  void SendMove();
};

}  // namespace sk
