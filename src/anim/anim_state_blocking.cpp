/*
 * Runs the guard as a small timed state machine: E_START, E_BLOCK, E_END, with E_BLOCK_HIT as a
 * detour for a caught blow. Update turns and pushes the body first and looks at State only once
 * EndOfStateTime has passed, so a change of State must set a new deadline with it. BlockEndTime is
 * a second clock, set once on entry, that decides whether a finished hit goes back to the loop or
 * lowers the guard. HandleNewAction can cut into any phase, and StartReaction then refills the
 * turn and move fields that Update works through.
 */
#include "anim/anim_states.h"

#include "anim/anim_set.h"
#include "anim/anim_state_steps.h"
#include "core/agent.h"
#include "core/agent_action_block.h"
#include "core/agent_action_damage_blocked.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
constexpr float kFade = 0.05f;
constexpr float kRaiseTurnRate = 500;  // degrees per second when raising or reacting
constexpr float kTrackTurnRate = 100;  // following the attacker while the guard is up
constexpr float kBreakPush = 2;        // a broken guard staggers this far back
constexpr float kHoldPush = 0.75f;     // a caught blow pushes this far back
constexpr float kHoldPushTime = 0.1f;
}  // namespace

std::string_view AnimStateBlocking::Clip(E_BlockState phase) const {
  return Set() ? Set()->GetBlockAnim(phase, BB().WeaponSelected) : std::string_view();
}

void AnimStateBlocking::OnActivate(AgentAction* action) {
  AnimState::OnActivate(action);
  BlackBoard& bb = BB();
  bb.MotionType = E_MotionType::Block;
  bb.MoveDir = Vec3::Zero();
  bb.Speed = 0;
}

void AnimStateBlocking::Initialize(AgentAction* action) {
  ActionBlock = static_cast<AgentActionBlock*>(action);
  std::string_view clip = Clip(E_BlockState::Start);
  StartRotation = Transform->Rotation();
  StartPosition = Transform->Position();
  anim_steps::Facing f = anim_steps::FacingTo(*Transform, ActionBlock->Attacker.Get());
  FinalRotation = anim_steps::LookOr(f.dir, StartRotation);
  PositionOK = true;
  // The turn time follows from the angle: 90 degrees at 500 per second take 0.18 seconds. With no
  // angle to cover, the turn counts as done at once.
  RotationTime = f.angle / kRaiseTurnRate;
  RotationOk = RotationTime <= 0;
  CurrentRotationTime = 0;
  CurrentMoveTime = 0;
  MoveTime = 0;
  CrossFade(clip, kFade);
  float now = Now();
  EndOfStateTime = now + ClipLength(clip) * 0.9f;
  State = E_State::E_START;
  // Counted from entry, so raising the guard uses up part of it: with Time 2 and a raise clip of
  // 0.5 seconds, the loop starts at about 0.45 and lasts until 2.
  BlockEndTime = now + ActionBlock->Time;
}

void AnimStateBlocking::Update() {
  float dt = Dt();
  anim_steps::ReAim(*Transform, ActionBlock ? ActionBlock->Attacker.Get() : nullptr, kTrackTurnRate, StartRotation,
                    FinalRotation, CurrentRotationTime, RotationTime, RotationOk);
  anim_steps::TimedTurn(*Transform, StartRotation, FinalRotation, CurrentRotationTime, RotationTime, RotationOk, dt);
  if (!PositionOK) {
    anim_steps::Tick(CurrentMoveTime, MoveTime, dt, PositionOK);
    // The step is the gap between the eased point and where the body really is, so a shortfall in
    // one frame is made up in the next. A failed move ends the push but not the state.
    Vec3 point = anim_steps::EaseOut(StartPosition, FinalPosition, MoveTime > 0 ? CurrentMoveTime / MoveTime : 1.0f);
    if (!Move(point - Transform->Position(), true)) PositionOK = true;
  }

  float now = Now();
  if (now < EndOfStateTime) return;
  switch (State) {
    case E_State::E_START: GuardLoop(); break;
    case E_State::E_BLOCK: LowerGuard(); break;
    // With BlockEndTime at 2, a 0.5 second hit clip started at 1 ends at 1.45 and returns to the
    // loop; started at 1.8 it ends at 2.25 and lowers the guard.
    case E_State::E_BLOCK_HIT:
      if (now < BlockEndTime)
        GuardLoop();
      else
        LowerGuard();
      Finish(ActionDamageBlocked);
      break;
    case E_State::E_END: Release(); break;
  }
}

// If the raise clip outlasted the block time, the deadline set here is already past and the next
// Update lowers the guard.
void AnimStateBlocking::GuardLoop() {
  CrossFade(Clip(E_BlockState::Loop), kFade);
  State = E_State::E_BLOCK;
  EndOfStateTime = BlockEndTime;
  BB().MotionType = E_MotionType::Block;
}

void AnimStateBlocking::LowerGuard() {
  std::string_view clip = Clip(E_BlockState::End);
  CrossFade(clip, kFade);
  EndOfStateTime = Now() + ClipLength(clip) * 0.9f;
  BB().MotionType = E_MotionType::None;
  State = E_State::E_END;
}

// Starts from the present pose, so a blow that lands in the middle of an earlier push carries on
// from there without a jump.
void AnimStateBlocking::StartReaction(float push, float moveTime) {
  StartRotation = Transform->Rotation();
  StartPosition = Transform->Position();
  anim_steps::Facing f = anim_steps::FacingTo(*Transform, ActionBlock ? ActionBlock->Attacker.Get() : nullptr);
  FinalRotation = anim_steps::LookOr(f.dir, StartRotation);
  FinalPosition = StartPosition - f.dir * push;
  RotationTime = f.angle / kRaiseTurnRate;
  MoveTime = moveTime;
  RotationOk = RotationTime <= 0;
  PositionOK = MoveTime <= 0;
  CurrentRotationTime = 0;
  CurrentMoveTime = 0;
}

bool AnimStateBlocking::HandleNewAction(AgentAction* action) {
  if (action->Type == AgentAction::E_Type::E_BLOCK) {
    Log("obsolete AgentActionBlock arrived");
    action->SetFailed();
    return true;
  }
  if (action->Type != AgentAction::E_Type::E_DAMAGE_BLOCKED) return false;

  // A blow caught while the previous one still shows replaces it; the older one is done (it
  // would otherwise stay active on the blackboard for good).
  if (ActionDamageBlocked && ActionDamageBlocked != action) ActionDamageBlocked->SetSuccess();
  ActionDamageBlocked = static_cast<AgentActionDamageBlocked*>(action);
  float now = Now();
  if (ActionDamageBlocked->BreakBlock) {
    std::string_view clip = Clip(E_BlockState::Failed);
    CrossFade(clip, kFade);
    float length = ClipLength(clip);
    StartReaction(kBreakPush, length * 0.8f);
    // E_END with the failed clip playing makes Update release the state straight after it,
    // skipping LowerGuard. The push takes 0.8 of the clip and so is over before the state ends at
    // 0.9.
    State = E_State::E_END;
    EndOfStateTime = now + length * 0.9f;
    BB().MotionType = E_MotionType::Injury;
  } else {
    std::string_view clip = Clip(E_BlockState::HitBlocked);
    CrossFade(clip, kFade);
    StartReaction(kHoldPush, kHoldPushTime);
    State = E_State::E_BLOCK_HIT;
    EndOfStateTime = now + ClipLength(clip) * 0.9f;
    BB().MotionType = E_MotionType::BlockingAttack;
  }
  return true;
}

void AnimStateBlocking::OnDeactivate() {
  Finish(ActionDamageBlocked);
  Finish(ActionBlock);
  BB().MotionType = E_MotionType::None;
}

}  // namespace sk
