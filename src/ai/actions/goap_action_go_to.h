#pragma once
// Run to the blackboard's desired position (the way to an object to use), following it when it moves.
#include "ai/actions/goap_action_common.h"
#include "platform/math3d.h"

namespace sk {

class GOAPActionGoTo final : public GOAPActionCommon {
 public:
  explicit GOAPActionGoTo(Agent* owner) : GOAPActionCommon(E_GOAPAction::gotoPos, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Update() override;
  void Deactivate() override;

  Vec3 FinalPos;

 private:
  void SendGoTo();
};

}  // namespace sk
