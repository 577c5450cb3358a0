/*
 * Plays a death and drives the body to its resting place, then leaves it there without collisions.
 * Initialize picks the end point and the turn, and Update eases toward both. CollisionsOff is
 * reached from three places: at once when there is nothing to drive, when the drive ends or is
 * stopped, and when the state is left early.
 */
#include "anim/anim_states.h"

#include <algorithm>

#include "anim/anim_set.h"
#include "anim/anim_state_steps.h"
#include "core/agent.h"
#include "core/agent_action_death.h"
#include "core/core_messages.h"
#include "platform/scene_node.h"

namespace sk {

void AnimStateDeath::OnActivate(AgentAction* action) {
  AnimState::OnActivate(action);
  BlackBoard& bb = BB();
  bb.MotionType = E_MotionType::None;
  bb.MoveDir = Vec3::Zero();
  bb.Speed = 0;
}

void AnimStateDeath::Initialize(AgentAction* action) {
  Action = static_cast<AgentActionDeath*>(action);
  std::string_view clip = Set() ? Set()->GetDeathAnim(Action->FromWeapon, Action->DamageType) : std::string_view();
  CrossFade(clip, 0.1f);
  StartPosition = Transform->Position();
  if (Agent* attacker = Action->Attacker.Get()) {
    Vec3 blow = attacker->Forward();
    FinalPosition = StartPosition + blow;  // one unit along the blow
    StartRotation = Transform->Rotation();
    FinalRotation = anim_steps::LookOr(-blow, StartRotation);  // facing the attacker
    PositionOK = false;
    RotationOk = false;
    RotationProgress = 0;
  } else {
    FinalPosition = StartPosition + Action->Impuls;
    PositionOK = false;
    RotationOk = true;
  }
  CurrentMoveTime = 0;
  float length = ClipLength(clip);
  // With a clip of 2 seconds the body slides for 1.2 seconds and the blood message is due at 2.
  MoveTime = length * 0.6f;
  Owner->Invoke(CoreMessages::Get().SpawnBlood, length);
  BB().MotionType = E_MotionType::Death;
  // The sunk capsule cannot be driven (it stands on nothing), so it is taken away once the drive
  // is over rather than before it.
  collisionsOff_ = false;
  // Without this check a zero MoveTime would be a divisor in Update, and a zero impulse would keep
  // the collisions on for a drive that goes nowhere.
  if (MoveTime <= 0 || FinalPosition == StartPosition) {
    PositionOK = true;
    CollisionsOff();
  }
}

// The flag makes repeated calls harmless, as both the end of the drive and OnDeactivate call it.
void AnimStateDeath::CollisionsOff() {
  if (collisionsOff_) return;
  collisionsOff_ = true;
  Owner->DisableCollisions();
}

void AnimStateDeath::Update() {
  if (!Action) return;
  float dt = Dt();
  anim_steps::SmoothTurn(*Transform, StartRotation, FinalRotation, RotationProgress, dt * BB().RotationSmooth,
                         RotationOk);
  if (!PositionOK) {
    anim_steps::Tick(CurrentMoveTime, MoveTime, dt, PositionOK);
    Vec3 point = anim_steps::EaseOut(StartPosition, FinalPosition, std::min(1.0f, CurrentMoveTime / MoveTime));
    // A blocked step ends the drive for good, and the next line then removes the collisions in the
    // same frame.
    if (!Move(point - Transform->Position(), true)) PositionOK = true;
    if (PositionOK) CollisionsOff();
  }
}

bool AnimStateDeath::HandleNewAction(AgentAction* action) {
  if (action->Type != AgentAction::E_Type::E_DEATH) return false;
  // Returning true marks the second death as handled, so the sender gets a failure while the first
  // death goes on undisturbed.
  action->SetFailed();  // dies once
  return true;
}

void AnimStateDeath::OnDeactivate() {
  if (!Action) return;
  Action->SetSuccess();
  Action = nullptr;
  CollisionsOff();  // switched away mid-drive: the body still must not block anyone
}

}  // namespace sk
