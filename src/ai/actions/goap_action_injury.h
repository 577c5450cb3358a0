#pragma once
// Stagger from a blow; a further blow during the stagger staggers again.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionInjury final : public GOAPActionCommon {
 public:
  explicit GOAPActionInjury(Agent* owner) : GOAPActionCommon(E_GOAPAction::injury, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Update() override;
  bool ValidateAction() override;
  void Deactivate() override;

  float WorldStateTime = 0;  // when the hit this reaction answers was written

 private:
  void SendInjury();
};

}  // namespace sk
