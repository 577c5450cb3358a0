/*
 * Carries a sword stroke through three stages: turn and close in, play the clip with its lunge and
 * blow, then wait out the rest of the clip. The critical and knockdown decisions are made when the
 * action arrives and used when the blow lands. The start and final positions serve the approach
 * first and are then overwritten for the lunge. A following attack can take over at any stage and
 * begins again from the first.
 */
#include "anim/anim_states.h"

#include <algorithm>

#include "anim/anim_attack_data.h"
#include "anim/anim_set.h"
#include "anim/anim_state_steps.h"
#include "anim/i_game_zone_hits.h"
#include "anim/i_hud_combo_message.h"
#include "core/agent.h"
#include "core/agent_action_attack.h"
#include "core/i_camera_behaviour.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
constexpr float kTurnRate = 720;      // degrees per second while preparing
constexpr float kApproachSpeed = 20;  // units per second when closing in
constexpr float kTurnBeforeMove = 20; // degrees left to turn before the approach starts
constexpr float kBehindAngle = 40;    // the target is ahead of the attacker within this...
constexpr float kBackAngle = 80;      // ...and both face the same way within this
}  // namespace

void AnimStateAttackMelee::Initialize(AgentAction* action) {
  SetFinished(false);
  State = E_State::E_PREPARING;
  BlackBoard& bb = BB();
  bb.MotionType = E_MotionType::Attack;
  Action = static_cast<AgentActionAttack*>(action);
  Action->AttackPhaseDone = false;
  Action->Hit = false;
  AnimAttackData = RecordOrFail(Action);
  if (!AnimAttackData) return;

  StartRotation = Transform->Rotation();
  StartPosition = Transform->Position();
  float angle = 0;
  bool behind = false;
  Agent* target = Action->Target.Get();
  if (target) {
    Vec3 d = target->Position() - StartPosition;
    float length = d.Magnitude();
    if (length > 0.1f) {
      d = d.Normalized();
      angle = Angle(Transform->Forward(), d);
      behind = angle < kBehindAngle && Angle(Transform->Forward(), target->Forward()) < kBackAngle;
    } else {
      // Too close for a usable direction: the attacker keeps its heading, with no angle to turn
      // and no attack from behind.
      d = Transform->Forward();
    }
    FinalRotation = anim_steps::LookOr(d, StartRotation);
    // The goal is a point one weapon range short of the target. With range 2 and a target 5 units
    // away, the attacker covers 3 units in 0.15 s.
    FinalPosition = length < bb.WeaponRange ? StartPosition : target->Position() - d * bb.WeaponRange;
    RotationTime = angle / kTurnRate;
    MoveTime = (FinalPosition - StartPosition).Magnitude() / kApproachSpeed;
  } else {
    FinalRotation = anim_steps::LookOr(Action->AttackDir, StartRotation);
    angle = Action->AttackDir.SqrMagnitude() > 0 ? Angle(Transform->Forward(), Action->AttackDir) : 0;
    FinalPosition = StartPosition;
    RotationTime = angle / kTurnRate;
    MoveTime = 0;
  }
  RotationOk = angle <= 0;
  PositionOK = MoveTime <= 0;
  CurrentRotationTime = 0;
  CurrentMoveTime = 0;

  Critical = Owner->IsPlayer() && RollCritical(target, behind);
  Knockdown = AnimAttackData->HitAreaKnockdown;
}

// Decides by refusals first, then a sure critical from behind, and last a roll. A modifier of 1.5,
// an owner chance of 20 and a target factor of 1 give 30, which beats rolls below 30.
bool AnimStateAttackMelee::RollCritical(const Agent* target, bool behind) const {
  if (AnimAttackData->HitCriticalType == E_CriticalHitType::None || !target) return false;
  if (!target->BlackBoard.CriticalAllowed || target->IsBlocking() || target->IsInvulnerable()) return false;
  if (target->IsKnockedDown()) return false;  // the knockdown rule kills it instead
  if (behind) return true;
  float chance = AnimAttackData->CriticalModificator * Owner->GetCriticalChance() * target->BlackBoard.CriticalHitModifier;
  return chance > static_cast<float>(Random::Range(0, 100));
}

void AnimStateAttackMelee::Update() {
  if (!Action) return;
  switch (State) {
    case E_State::E_PREPARING: UpdatePreparing(); break;
    case E_State::E_ATTACKING: UpdateAttacking(); break;
    case E_State::E_FINISHED:
      if (Now() >= EndOfStateTime) {
        Action->AttackPhaseDone = true;
        Release();
      }
      break;
  }
}

void AnimStateAttackMelee::UpdatePreparing() {
  anim_steps::TimedTurn(*Transform, StartRotation, FinalRotation, CurrentRotationTime, RotationTime, RotationOk, Dt());
  // The approach overlaps the last 20 degrees of the turn, yet the stroke itself waits until both
  // are done.
  if (Angle(Transform->Rotation(), FinalRotation) > kTurnBeforeMove) return;
  if (!PositionOK) {
    CurrentMoveTime += Dt();
    if (CurrentMoveTime >= MoveTime) {
      CurrentMoveTime = MoveTime;
      PositionOK = true;
    }
    // MoveTime is above zero here, because Initialize marks the position as reached otherwise. The
    // point lies on the planned path and Move gets the gap from the actual position, so a
    // shortfall in one frame is made up in the next.
    Vec3 point = anim_steps::Smoothstep(StartPosition, FinalPosition, CurrentMoveTime / MoveTime);
    // Sliding along walls is allowed while closing in. When the move fails for lack of ground, the
    // approach ends and the stroke starts from where the attacker stands.
    if (!Move(point - Transform->Position(), true)) PositionOK = true;
  }
  if (RotationOk && PositionOK) {
    State = E_State::E_ATTACKING;
    StartAttack();
  }
}

void AnimStateAttackMelee::StartAttack() {
  const sk::AnimAttackData& data = *AnimAttackData;
  CrossFade(data.AnimName, 0.2f);
  float length = ClipLength(data.AnimName);
  float now = Now();
  HitTime = now + data.HitTime;
  StartPosition = Transform->Position();
  FinalPosition = StartPosition + Transform->Forward() * data.MoveDistance;
  MoveTime = data.AttackMoveEndTime - data.AttackMoveStartTime;
  EndOfStateTime = now + length * 0.9f;
  // The last stroke of a combo holds its phase for 90% of the clip; an earlier one ends at the
  // record's time, which opens the way for the next stroke sooner.
  AttackPhaseTime = now + (data.LastAttackInCombo ? length * 0.9f : data.AttackEndTime);
  // With a lunge from 0.2 s to 0.5 s, MoveTime is 0.3 and the counter starts at -0.2. It crosses
  // zero 0.2 s into the clip and reaches 0.3 at 0.5 s.
  CurrentMoveTime = -data.AttackMoveStartTime;  // the lunge waits for its start time
}

void AnimStateAttackMelee::UpdateAttacking() {
  CurrentMoveTime += Dt();
  if (Now() > AttackPhaseTime) {
    Action->AttackPhaseDone = true;
    // The rest of this frame still runs, so a blow that falls due now lands before the stage
    // changes for good. Later frames no longer come here, so the hit time must not lie beyond the
    // phase end.
    State = E_State::E_FINISHED;
  }
  if (CurrentMoveTime >= MoveTime) CurrentMoveTime = MoveTime;
  if (CurrentMoveTime > 0) {
    float t = MoveTime > 0 ? std::min(1.0f, CurrentMoveTime / MoveTime) : 1.0f;
    Vec3 point = anim_steps::Smoothstep(StartPosition, FinalPosition, t);
    if (!Move(point - Transform->Position(), false)) CurrentMoveTime = MoveTime;
  }
  if (!Action->Hit && Now() >= HitTime) LandBlow();
}

void AnimStateAttackMelee::LandBlow() {
  sk::AnimAttackData& data = *AnimAttackData;
  // Set first, since this flag is what limits an action to one blow.
  Action->Hit = true;
  if (Owner->IsPlayer() && data.FullCombo)
    if (IHudComboMessage* hud = IHudComboMessage::Instance()) hud->ShowComboMessage(data.ComboIndex);
  if (IGameZoneHits* zone = IGameZoneHits::Instance()) {
    zone->BreakBreakableObjects(Owner);
    Agent* target = Action->Target.Get();
    E_WeaponType weapon = BB().WeaponSelected;
    if (Action->AttackType == E_AttackType::Fatality)
      zone->DoDamageFatality(Owner, target, weapon, &data);
    else
      zone->DoMeleeDamage(Owner, target, weapon, &data, Critical, Knockdown);
  }
  if (data.LastAttackInCombo || data.ComboStep == 3)
    if (ICameraBehaviour* camera = ICameraBehaviour::Instance()) camera->ComboShake(data.ComboStep - 3);
  bool last = data.LastAttackInCombo;
  // The closing stroke's trail waits 0.3 s and fades over 1 s; other strokes wait 0.1 s and fade
  // over 0.5 s.
  Owner->StartRoutine(ShowTrail(&data, last ? 1.0f : 2.0f, last ? 0.3f : 0.1f, Critical, 0));
}

bool AnimStateAttackMelee::HandleNewAction(AgentAction* action) {
  if (action->Type != AgentAction::E_Type::E_ATTACK) return false;
  if (Action && Action != action) {
    // The replaced attack also gets its phase marked as done, which the shared TakeOver does not
    // do. The same action arriving again skips this and simply restarts.
    Action->AttackPhaseDone = true;
    Action->SetSuccess();
  }
  Initialize(action);
  return true;
}

void AnimStateAttackMelee::OnDeactivate() {
  Finish(Action);
}

}  // namespace sk
