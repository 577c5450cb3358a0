/*
 * Runs a rolling charge in three stages: wind-up, roll and standing up. Aim follows the target
 * only during the wind-up, and the heading held when that ends is the one the roll keeps. The roll
 * has no time limit; a rejected move ends it. The effect is borrowed when rolling starts and
 * handed back on standing up, or on leaving the state if the roll is cut short.
 */
#include "anim/anim_states.h"

#include "anim/anim_attack_data.h"
#include "anim/anim_set.h"
#include "anim/anim_state_steps.h"
#include "anim/i_game_zone_hits.h"
#include "core/agent.h"
#include "core/agent_action_attack_roll.h"
#include "core/i_combat_effects_manager.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
constexpr const char* kStartClip = "attackRollStart";
constexpr const char* kLoopClip = "attackRollLoop";
constexpr const char* kEndClip = "attackRollEnd";
constexpr float kAimRate = 100;
constexpr float kRollSpeed = 15;
constexpr float kPushAngle = 45, kPushRange = 2.5f, kPushImpuls = 2;
constexpr float kHitDistance = 1.5f;
constexpr float kHitInterval = 0.2f;
}  // namespace

void AnimStateAttackRoll::OnActivate(AgentAction* action) {
  AnimState::OnActivate(action);
  Effect.Reset();
}

void AnimStateAttackRoll::Initialize(AgentAction* action) {
  Action = static_cast<AgentActionAttackRoll*>(action);
  State = E_State::Prepare;
  CrossFade(kStartClip, 0.4f);
  BB().MotionType = E_MotionType::None;
  // Zero lets the first frame of rolling check for a hit at once; after that the checks are 0.2 s
  // apart.
  NoHitTimer = 0;
  // Ends slightly before the clip does, so the next fade starts from a moving pose: a 2 s clip
  // gives 1.9 s.
  EndOfStateTime = Now() + ClipLength(kStartClip) * 0.95f;
  UpdateAim();
  PlayRollSound(0);
}

const AnimAttackData* AnimStateAttackRoll::Record() const {
  if (Action && Action->Data) return Action->Data;
  return Set() ? Set()->GetRollAttackAnim() : nullptr;
}

void AnimStateAttackRoll::PlayRollSound(size_t index) {
  if (index < Owner->RollSounds.size()) Owner->SoundPlay(Owner->RollSounds[index]);
}

void AnimStateAttackRoll::UpdateAim() {
  Agent* target = Action ? Action->Target.Get() : nullptr;
  anim_steps::ReAim(*Transform, target, kAimRate, StartRotation, FinalRotation, CurrentRotationTime, RotationTime,
                    RotationOk);
  // With no target, or already facing it, the turn is marked as done and the current heading
  // stands.
  if (!target || Angle(Transform->Rotation(), FinalRotation) <= 0) {
    RotationOk = true;
    RotationTime = 0;
  }
}

void AnimStateAttackRoll::Update() {
  switch (State) {
    case E_State::Prepare:
      UpdateAim();
      anim_steps::TimedTurn(*Transform, StartRotation, FinalRotation, CurrentRotationTime, RotationTime, RotationOk,
                            Dt());
      // Time alone ends the wind-up, so a turn still in progress stops where it is.
      if (EndOfStateTime < Now()) {
        State = E_State::Roll;
        CrossFade(kLoopClip, 0.1f);
        BB().MotionType = E_MotionType::Roll;
        if (ICombatEffectsManager* fx = ICombatEffectsManager::Instance()) Effect = fx->PlayRollEffect(*Transform);
      }
      break;
    case E_State::Roll: UpdateRoll(); break;
    case E_State::End:
      if (EndOfStateTime < Now()) Release();
      break;
  }
}

void AnimStateAttackRoll::UpdateRoll() {
  IGameZoneHits* zone = IGameZoneHits::Instance();
  if (zone) zone->EnemiesRecvImpuls(Owner, kPushAngle, kPushRange, kPushImpuls);
  // No sliding, so touching a wall rejects the move just as losing the ground does. At dt 0.02 a
  // step is 0.3 units.
  if (!Move(Transform->Forward() * kRollSpeed * Dt(), false)) {
    // A wall or the edge of the ground: one last check against the hero, then stand up.
    if (zone) zone->DoDamageToPlayer(Owner, Record(), kHitDistance);
    StandUp();
  } else if (NoHitTimer < Now()) {
    if (zone) zone->DoDamageToPlayer(Owner, Record(), kHitDistance);
    NoHitTimer = Now() + kHitInterval;
  }
}

void AnimStateAttackRoll::StandUp() {
  State = E_State::End;
  CrossFade(kEndClip, 0.1f);
  BB().MotionType = E_MotionType::Roll;
  EndOfStateTime = Now() + ClipLength(kEndClip) * 0.95f;
  ReturnEffect();
  PlayRollSound(2);
}

void AnimStateAttackRoll::ReturnEffect() {
  if (!Effect.IsValid()) return;
  if (ICombatEffectsManager* fx = ICombatEffectsManager::Instance()) fx->ReturnRolllEffect(Effect);
  // Forgetting the handle makes a second call do nothing, which matters because both standing up
  // and leaving the state come here.
  Effect.Reset();
}

bool AnimStateAttackRoll::HandleNewAction(AgentAction* action) {
  if (action->Type != AgentAction::E_Type::E_ATTACK_ROLL) return false;
  action->SetFailed();  // one roll at a time
  // True tells the machine the order was dealt with, so the running roll goes on undisturbed while
  // the new action ends as failed.
  return true;
}

void AnimStateAttackRoll::OnDeactivate() {
  Finish(Action);
  ReturnEffect();
}

}  // namespace sk
