#pragma once
// Orochi's three-stage stagger: each blow that lands while staggering plays the next phase clip;
// a blow during the last phase is refused, so the boss recovers after at most three.
#include "anim/anim_state.h"

namespace sk {

class AgentActionInjury;

class AnimStateInjuryPhased final : public AnimState {
 public:
  static constexpr int kLastPhase = 2;

  using AnimState::AnimState;
  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentActionInjury* Action = nullptr;
  int CurrentPhase = 0;
  float EndOfStateTime = 0;

 private:
  void PlayPhase();
};

}  // namespace sk
