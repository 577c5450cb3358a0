#pragma once
// Knocked to the ground: fall facing the attacker and driven by the blow, lie for the action's
// time with the capsule out of everyone's way, then stand up. A death action while down plays
// the finishing clip in place; the body then stays until its fade-out returns it to its pool.
#include "anim/anim_state.h"

namespace sk {

class AgentActionDeath;
class AgentActionKnockdown;

class AnimStateKnockdown final : public AnimState {
 public:
  // Fatality is declared and never entered.
  enum class E_State : int { Start = 0, Loop = 1, Fatality = 2, Death = 3, End = 4 };

  using AnimState::AnimState;
  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentActionKnockdown* Action = nullptr;
  AgentActionDeath* ActionDeath = nullptr;
  Quat FinalRotation;
  Quat StartRotation;
  Vec3 StartPosition;
  Vec3 FinalPosition;
  float CurrentRotationTime = 0;
  float RotationTime = 0;
  float CurrentMoveTime = 0;
  float MoveTime = 0;
  float EndOfStateTime = 0;
  float KnockdownEndTime = 0;
  bool RotationOk = false;
  bool PositionOK = false;
  E_State State = E_State::Start;

 private:
  std::string_view Clip(E_KnockdownState phase) const;
  void SetCollisions(bool on);

  bool collisionsOff_ = false;  // this state took the capsule away while lying
};

}  // namespace sk
