/*
 * Throws an actor down, keeps it lying for the action's time and stands it up again, or ends in a
 * fatality if a death arrives meanwhile. Update goes from Start through Loop to End as each
 * EndOfStateTime passes, while the turn and slide run on their own timers. Collisions are off only
 * while lying, and collisionsOff_ remembers this so that OnDeactivate can repair an early exit.
 * Death is a dead end: Update does nothing more, and the state waits to be left from outside.
 */
#include "anim/anim_states.h"

#include "anim/anim_set.h"
#include "anim/anim_state_steps.h"
#include "core/agent.h"
#include "core/agent_action_death.h"
#include "core/agent_action_knockdown.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
constexpr float kFade = 0.05f;
constexpr float kTurnRate = 500;  // degrees per second while falling
}

std::string_view AnimStateKnockdown::Clip(E_KnockdownState phase) const {
  return Set() ? Set()->GetKnockdowAnim(phase, BB().WeaponSelected) : std::string_view();
}

void AnimStateKnockdown::SetCollisions(bool on) {
  if (on)
    Owner->EnableCollisions();
  else
    Owner->DisableCollisions();
  collisionsOff_ = !on;
}

void AnimStateKnockdown::OnActivate(AgentAction* action) {
  AnimState::OnActivate(action);
  BlackBoard& bb = BB();
  bb.MotionType = E_MotionType::Knockdown;  // also while standing up, until the state is left
  bb.MoveDir = Vec3::Zero();
  bb.Speed = 0;
}

void AnimStateKnockdown::Initialize(AgentAction* action) {
  Action = static_cast<AgentActionKnockdown*>(action);
  ActionDeath = nullptr;
  collisionsOff_ = false;
  std::string_view clip = Clip(E_KnockdownState::Down);
  StartRotation = Transform->Rotation();
  StartPosition = Transform->Position();
  anim_steps::Facing f = anim_steps::FacingTo(*Transform, Action->Attacker.Get());
  FinalRotation = anim_steps::LookOr(f.dir, StartRotation);  // falls facing the attacker
  // At 500 degrees per second, an attacker directly behind gives a turn of 180 / 500 = 0.36
  // seconds.
  RotationTime = f.angle / kTurnRate;
  FinalPosition = StartPosition + Action->Impuls;
  float length = ClipLength(clip);
  MoveTime = length * 0.4f;
  RotationOk = RotationTime <= 0;
  PositionOK = MoveTime <= 0;
  CurrentRotationTime = 0;
  CurrentMoveTime = 0;
  CrossFade(clip, kFade);
  EndOfStateTime = Now() + length * 0.9f;
  State = E_State::Start;
  // The lying time is added after the fall: with a fall clip of 1 second and Time 2, the loop
  // starts at 0.9 and rising starts at 2.9.
  KnockdownEndTime = EndOfStateTime + Action->Time;
}

void AnimStateKnockdown::Update() {
  if (State == E_State::Death) return;
  float dt = Dt();
  anim_steps::TimedTurn(*Transform, StartRotation, FinalRotation, CurrentRotationTime, RotationTime, RotationOk, dt);
  if (!PositionOK) {
    anim_steps::Tick(CurrentMoveTime, MoveTime, dt, PositionOK);
    // MoveTime cannot be zero here, because Initialize marks the position as done in that case.
    Vec3 point = anim_steps::EaseOut(StartPosition, FinalPosition, CurrentMoveTime / MoveTime);
    if (!Move(point - Transform->Position(), true)) PositionOK = true;
  }
  if (Now() < EndOfStateTime) return;
  switch (State) {
    case E_State::Start:
      CrossFade(Clip(E_KnockdownState::Loop), kFade);
      State = E_State::Loop;
      EndOfStateTime = KnockdownEndTime;
      // Turned off only now, since the slide of the fall still moves the actor through Move.
      SetCollisions(false);
      break;
    case E_State::Loop: {
      std::string_view up = Clip(E_KnockdownState::Up);
      CrossFade(up, kFade);
      State = E_State::End;
      EndOfStateTime = Now() + ClipLength(up) * 0.9f;
      // Restored when rising begins, not when it ends, so the actor can be bumped into during the
      // whole up clip.
      SetCollisions(true);
      break;
    }
    case E_State::End: Release(); break;
    case E_State::Fatality:
    case E_State::Death: break;
  }
}

bool AnimStateKnockdown::HandleNewAction(AgentAction* action) {
  if (action->Type == AgentAction::E_Type::E_KNOCKDOWN) {
    action->SetFailed();  // already down
    return true;
  }
  // A death is accepted while falling, lying or rising; other kinds of action are left to the
  // caller.
  if (action->Type != AgentAction::E_Type::E_DEATH) return false;
  if (State == E_State::Death) {
    action->SetFailed();  // dies once
    return true;
  }
  // Finished on the ground, in place: no standing up. The capsule stays as it is.
  ActionDeath = static_cast<AgentActionDeath*>(action);
  std::string_view clip = Clip(E_KnockdownState::Fatality);
  CrossFade(clip, 0.1f);
  EndOfStateTime = Now() + ClipLength(clip) * 0.9f;
  // Reported as done right away, while the fatality clip is only starting.
  ActionDeath->SetSuccess();
  State = E_State::Death;
  BB().MotionType = E_MotionType::Death;
  // Keeps the state running if the up clip had just finished it, so the body does not get up after
  // death.
  SetFinished(false);
  return true;
}

void AnimStateKnockdown::OnDeactivate() {
  Finish(ActionDeath);
  Finish(Action);
  // Left while lying for any other reason than death: the actor stands again, so it needs its
  // capsule back.
  if (collisionsOff_ && State != E_State::Death) SetCollisions(true);
  BB().MotionType = E_MotionType::None;
}

}  // namespace sk
