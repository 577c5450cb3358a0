#pragma once
// Standing still (index 0 of every machine, the state the machine falls back to). Plays the idle
// clip for the actor's weapon and posture and performs weapon draws and sheathes.
#include "anim/anim_state.h"

namespace sk {

class AgentActionWeaponShow;

class AnimStateIdle final : public AnimState {
 public:
  using AnimState::AnimState;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  float TimeToFinishWeaponAction = 0;
  AgentActionWeaponShow* WeaponAction = nullptr;

 private:
  void StartWeaponAction(AgentActionWeaponShow* action);
  void PlayIdle();
};

}  // namespace sk
