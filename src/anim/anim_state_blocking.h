#pragma once
// A raised guard (sword enemies and bosses): raise it facing the attacker, hold it for the
// action's time, show caught blows (pushed back a little) or a broken guard (staggered back two
// units), then lower it. Blocked-damage actions are taken while the guard is up.
#include "anim/anim_state.h"

namespace sk {

class AgentActionBlock;
class AgentActionDamageBlocked;

class AnimStateBlocking final : public AnimState {
 public:
  enum class E_State : int { E_START = 0, E_BLOCK = 1, E_BLOCK_HIT = 2, E_END = 3 };

  using AnimState::AnimState;
  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentActionBlock* ActionBlock = nullptr;
  AgentActionDamageBlocked* ActionDamageBlocked = nullptr;  // while a struck guard is shown
  Quat FinalRotation;
  Quat StartRotation;
  Vec3 StartPosition;
  Vec3 FinalPosition;
  float CurrentRotationTime = 0;
  float RotationTime = 0;
  float CurrentMoveTime = 0;
  float MoveTime = 0;
  float EndOfStateTime = 0;
  float BlockEndTime = 0;
  bool RotationOk = false;
  bool PositionOK = false;
  E_State State = E_State::E_START;

 private:
  void GuardLoop();
  void LowerGuard();
  // Re-aims at the block's attacker and pushes back by `push` over `moveTime`.
  void StartReaction(float push, float moveTime);
  std::string_view Clip(E_BlockState phase) const;
};

}  // namespace sk
