#pragma once
// The hero's jump through a teleport marker: waits, fades the HUD out, moves the hero and the
// camera to the destination, fades back in.
#include "anim/anim_state.h"

namespace sk {

class AgentActionTeleport;

class AnimStateTeleport final : public AnimState {
 public:
  using AnimState::AnimState;
  void Initialize(AgentAction* action) override;
  void OnDeactivate() override;

  AgentActionTeleport* Action = nullptr;

 private:
  TimedRoutine TeleportRoutine(AgentActionTeleport* action);
};

}  // namespace sk
