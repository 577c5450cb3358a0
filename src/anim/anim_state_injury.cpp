/*
 * Shows a stagger with three things running side by side: the clip, a turn toward the attacker and
 * a fading push. The clip's length sets both the end of the state and the length of the push,
 * while the turn has its own progress. A new blow during the stagger goes through Initialize
 * again, which resets all three.
 */
#include "anim/anim_states.h"

#include <algorithm>

#include "anim/anim_set.h"
#include "anim/anim_state_steps.h"
#include "core/agent.h"
#include "core/agent_action_injury.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
constexpr float kImpulsScale = 10;  // the action's impulse is a tenth of the push speed
}

void AnimStateInjury::OnActivate(AgentAction* action) {
  AnimState::OnActivate(action);
  BlackBoard& bb = BB();
  bb.MotionType = E_MotionType::None;
  bb.MoveDir = Vec3::Zero();
  bb.Speed = 0;
}

void AnimStateInjury::Initialize(AgentAction* action) {
  Action = static_cast<AgentActionInjury*>(action);
  BlackBoard& bb = BB();
  std::string_view clip = Set() ? Set()->GetInjuryAnim(Action->FromWeapon, Action->DamageType) : std::string_view();
  CrossFade(clip, 0.1f);
  float length = ClipLength(clip);
  EndOfStateTime = Now() + length;
  MoveTime = length * 0.5f;
  CurrentMoveTime = 0;
  Agent* attacker = Action->Attacker.Get();
  if (attacker && !Owner->IsPlayer()) {
    Vec3 d = (attacker->Position() - Transform->Position()).Normalized();
    StartRotation = Transform->Rotation();
    FinalRotation = anim_steps::LookOr(d, StartRotation);
    RotationProgress = 0;
    RotationOk = false;
  } else {
    RotationOk = true;
  }
  Impuls = Action->Impuls * kImpulsScale;
  // A zero MoveTime must skip the push, since Update divides by it.
  PositionOK = Impuls == Vec3::Zero() || MoveTime <= 0;
  bb.MotionType = E_MotionType::Injury;
}

void AnimStateInjury::Update() {
  float dt = Dt();
  anim_steps::SmoothTurn(*Transform, StartRotation, FinalRotation, RotationProgress, dt * BB().RotationSmooth,
                         RotationOk);
  if (!PositionOK) {
    anim_steps::Tick(CurrentMoveTime, MoveTime, dt, PositionOK);
    // The speed falls in a straight line to zero, so the push covers about half of speed times
    // time: an impulse of 0.3 gives 3 units per second, and over 0.5 seconds about 0.75 units.
    Vec3 push = Lerp(Impuls, Vec3::Zero(), CurrentMoveTime / MoveTime) * dt;
    if (!MoveEx(push)) PositionOK = true;
  }
  if (Now() >= EndOfStateTime) Release();
}

bool AnimStateInjury::HandleNewAction(AgentAction* action) {
  if (action->Type != AgentAction::E_Type::E_INJURY) return false;
  // The state is not left between blows, so OnDeactivate does not run and the replaced action has
  // to be closed here.
  if (Action && Action != action) Action->SetSuccess();
  // Clears a finish that may already be marked, or the restarted stagger could end at once.
  SetFinished(false);
  Initialize(action);
  return true;
}

void AnimStateInjury::OnDeactivate() {
  Finish(Action);
  BB().MotionType = E_MotionType::None;
}

}  // namespace sk
