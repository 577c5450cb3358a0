#pragma once
// Sprint to the best attack start in front of the target, kicking up dust when the way is long.
// Done as soon as the target is within half the weapon range, even while the run goes on.
#include "ai/actions/goap_action_common.h"
#include "platform/math3d.h"

namespace sk {

class ParticleEmitter;

class GOAPActionGoToMeleeRange final : public GOAPActionCommon {
 public:
  explicit GOAPActionGoToMeleeRange(Agent* owner);

  void InitAction() override;
  void Activate() override;
  void Update() override;
  bool IsActionComplete() override;
  bool ValidateAction() override;
  void Deactivate() override;

  Vec3 FinalPos;
  ParticleEmitter* Effect = nullptr;  // the actor's dust, when it has one
  float EffectStopTime = -1;  // level time to stop the dust; negative while it is not playing
};

}  // namespace sk
