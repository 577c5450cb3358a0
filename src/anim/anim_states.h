#pragma once
// The animation states a machine row can place (E_AnimStateKind) and the hero's own: one class
// each over AnimState, with the action it plays and its timing fields. Their rules are in
// anim_state_<name>.cpp.
#include "anim/anim_state.h"

namespace sk {

class AgentActioCombatMove;
class AgentActionAttack;
class AgentActionAttackRoll;
class AgentActionAttackWhirl;
class AgentActionBlock;
class AgentActionDamageBlocked;
class AgentActionDeath;
class AgentActionGoTo;
class AgentActionInjury;
class AgentActionKnockdown;
class AgentActionMove;
class AgentActionRoll;
class AgentActionRotate;
class AgentActionTeleport;
class AgentActionUseLever;
class AgentActionWeaponShow;
class ParticleEmitter;

// The archer's shot: turn toward the target (and keep aiming while the clip plays), then launch
// one arrow at the record's hit time.
class AnimStateAttackBow final : public AnimState {
 public:
  using AnimState::AnimState;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentActionAttack* Action = nullptr;
  sk::AnimAttackData* AnimAttackData = nullptr;
  Quat FinalRotation;
  Quat StartRotation;
  float CurrentRotationTime = 0;
  float RotationTime = 0;
  float EndOfStateTime = 0;
  float FireTime = 0;
  bool RotationOk = false;

 private:
  void Fire();
};

// A melee stroke of the hero or a sword enemy: turn toward the target and close in to weapon
// reach, then play the record's clip with its lunge and hand the blow to the current game zone
// at the record's hit time. New attack actions are taken over in place, which is how the hero's
// combo steps follow each other without leaving the state. For the hero it also decides whether
// the blow is critical.
class AnimStateAttackMelee final : public AnimState {
 public:
  enum class E_State : int { E_PREPARING = 0, E_ATTACKING = 1, E_FINISHED = 2 };

  using AnimState::AnimState;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentActionAttack* Action = nullptr;
  sk::AnimAttackData* AnimAttackData = nullptr;
  Quat FinalRotation;
  Quat StartRotation;
  Vec3 StartPosition;
  Vec3 FinalPosition;
  float CurrentRotationTime = 0;
  float RotationTime = 0;
  float MoveTime = 0;
  float CurrentMoveTime = 0;
  float EndOfStateTime = 0;
  float HitTime = 0;
  float AttackPhaseTime = 0;
  bool RotationOk = false;
  bool PositionOK = false;
  bool Critical = false;
  bool Knockdown = false;
  E_State State = E_State::E_PREPARING;

 private:
  void UpdatePreparing();
  void UpdateAttacking();
  void StartAttack();
  void LandBlow();
  bool RollCritical(const Agent* target, bool behind) const;
};

// The mini-boss's rolling charge: wind up while aiming at the target, roll straight ahead
// pushing other enemies aside and hurting the hero on contact, and stand up when the roll meets
// a wall or the edge of the ground.
class AnimStateAttackRoll final : public AnimState {
 public:
  enum class E_State : int { Prepare = 0, Roll = 1, End = 2 };

  using AnimState::AnimState;
  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  Quat FinalRotation;
  Quat StartRotation;
  float CurrentRotationTime = 0;
  float RotationTime = 0;
  float EndOfStateTime = 0;
  float NoHitTimer = 0;
  NodeHandle Effect;  // the pooled roll effect while rolling
  AgentActionAttackRoll* Action = nullptr;
  bool RotationOk = false;
  E_State State = E_State::Prepare;

 private:
  void UpdateAim();
  void UpdateRoll();
  void StandUp();
  void ReturnEffect();
  const sk::AnimAttackData* Record() const;
  void PlayRollSound(size_t index);
};

// The double-sword fighter's whirl: it spins toward the hero for most of the clip, hurting it at
// intervals while close, with a looping berserk sound and a whirl effect. A blocked step ends
// both the advance and the damage for the rest of the whirl.
class AnimStateAttackWhirl final : public AnimState {
 public:
  using AnimState::AnimState;
  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentActionAttackWhirl* Action = nullptr;
  float MaxSpeed = 0;
  float TimeToEndState = 0;
  bool MoveOk = false;
  NodeHandle Effect;  // the pooled whirl effect while it shows
  float TimeToStartEffect = 0;
  float TimeToEndEffect = 0;
  Quat FinalRotation;
  Quat StartRotation;
  float NoHitTimer = 0;
  float RotationProgress = 0;

 private:
  void UpdateFacing();
  void ReturnEffect();
  const sk::AnimAttackData* Record() const;

  float startTime_ = 0;  // when the clip started, for "played more than a tenth"
  float clipLength_ = 0;
};

// A raised guard (sword enemies and bosses): raise it facing the attacker, hold it for the
// action's time, show caught blows (pushed back a little) or a broken guard (staggered back two
// units), then lower it. Blocked-damage actions are taken while the guard is up.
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

// Enemies stepping or running around their target while facing it: forward, backward or
// strafing, for a distance or until closer than the action's minimum to the target.
class AnimStateCombatMove final : public AnimState {
 public:
  using AnimState::AnimState;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentActioCombatMove* Action = nullptr;
  float MaxSpeed = 0;
  float MovedDistance = 0;
  Quat FinalRotation;
  Quat StartRotation;
  float RotationProgress = 0;

 private:
  void UpdateMoveType();
  void UpdateFinalRotation();
};

// Dying: the death clip, the body driven one unit along the killing blow and turned toward its
// author (or slid by the stored impulse when nothing struck it), blood spawned once the clip has
// played. The state never finishes; the body stays until its fade-out returns it to its pool.
class AnimStateDeath final : public AnimState {
 public:
  using AnimState::AnimState;
  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  void Release() override {}
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  Vec3 StartPosition;
  Vec3 FinalPosition;
  Quat FinalRotation;
  Quat StartRotation;
  float RotationProgress = 0;
  float MoveTime = 0;
  float CurrentMoveTime = 0;
  bool PositionOK = false;
  bool RotationOk = false;
  AgentActionDeath* Action = nullptr;

 private:
  void CollisionsOff();

  bool collisionsOff_ = false;
};

// Walking, running or sprinting to a point, optionally facing a tracked target on the way; slows
// down for the last units and ends within 0.3 units, on a failed step, or when a wall stops it.
class AnimStateGoTo final : public AnimState {
 public:
  using AnimState::AnimState;
  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentActionGoTo* Action = nullptr;
  float MaxSpeed = 0;
  std::string_view AnimName;  // the move clip playing (static text of the clip table)
  Quat FinalRotation;
  Quat StartRotation;
  float RotationProgress = 0;

 private:
  void PlayMoveAnim(E_MotionType motion);
};

// Standing still (index 0 of every machine, the state the machine falls back to). Plays the idle
// clip for the actor's weapon and posture and performs weapon draws and sheathes.
class AnimStateIdle final : public AnimState {
 public:
  using AnimState::AnimState;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  float TimeToFinishWeaponAction = 0;
  AgentActionWeaponShow* WeaponAction = nullptr;

 private:
  void StartWeaponAction(AgentActionWeaponShow* action);
  void PlayIdle();
};

// A stagger from a blow: the injury clip, a turn toward the attacker (enemies only) and a push
// along the blow's impulse that fades out over half the clip. A further blow restarts it.
class AnimStateInjury final : public AnimState {
 public:
  using AnimState::AnimState;
  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  Quat FinalRotation;
  Quat StartRotation;
  float RotationProgress = 0;
  float MoveTime = 0;
  float CurrentMoveTime = 0;
  bool PositionOK = false;
  bool RotationOk = false;
  Vec3 Impuls;  // units per second at the start of the push
  AgentActionInjury* Action = nullptr;
  float EndOfStateTime = 0;
};

// Orochi's three-stage stagger: each blow that lands while staggering plays the next phase clip;
// a blow during the last phase is refused, so the boss recovers after at most three.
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

// Knocked to the ground: fall facing the attacker and driven by the blow, lie for the action's
// time with the capsule out of everyone's way, then stand up. A death action while down plays
// the finishing clip in place; the body then stays until its fade-out returns it to its pool.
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

// The hero's free movement from the stick: turns toward the desired direction, then walks, runs
// or sprints, picking the clip from the speed reached.
class AnimStateMove final : public AnimState {
 public:
  using AnimState::AnimState;
  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentActionMove* Action = nullptr;
  float MaxSpeed = 0;
  Quat FinalRotation;
  Quat StartRotation;
  float RotationProgress = 0;

 private:
  void PlayMoveAnim(E_MotionType motion);
};

// A scripted clip or an idle taunt, played once while turning toward the desired target.
class AnimStatePlayAnim final : public AnimState {
 public:
  using AnimState::AnimState;
  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentAction* Action = nullptr;
  float EndOfStateTime = 0;
  Quat FinalRotation;
  Quat StartRotation;
  float CurrentRotationTime = 0;
  float RotationTime = 0;
  bool RotationOk = true;
};

// The hero's dodge roll: a quick turn, then a smooth glide over the roll distance, or to striking
// distance of a target, timed by the roll clip.
class AnimStateRoll final : public AnimState {
 public:
  using AnimState::AnimState;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentActionRoll* Action = nullptr;
  Quat FinalRotation;
  Quat StartRotation;
  Vec3 StartPosition;
  Vec3 FinalPosition;
  float CurrentRotationTime = 0;
  float RotationTime = 0;
  float CurrentMoveTime = 0;
  float MoveTime = 0;
  float EndOfStateTime = 0;
  bool RotationOk = false;
  bool PositionOK = false;
  ParticleEmitter* Effect = nullptr;  // dust on the child "sust", may be absent

 private:
  TimedRoutine PlayEffectBriefly(Handle<ParticleEmitter> effect, float seconds);
};

// Turning on the spot toward a direction or toward where a target will be in half a second. The
// turn takes angle / (RotationSmooth x 360) seconds; the state lasts whole cycles of the turn clip.
class AnimStateRotate final : public AnimState {
 public:
  using AnimState::AnimState;
  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentActionRotate* Action = nullptr;
  Quat FinalRotation;
  Quat StartRotation;
  float CurrentRotationTime = 0;
  float RotationTime = 0;
  float EndOfStateTime = 0;
  std::string_view AnimName;
};

// The hero's jump through a teleport marker: waits, fades the HUD out, moves the hero and the
// camera to the destination, fades back in.
class AnimStateTeleport final : public AnimState {
 public:
  using AnimState::AnimState;
  void Initialize(AgentAction* action) override;
  void OnDeactivate() override;

  AgentActionTeleport* Action = nullptr;

 private:
  TimedRoutine TeleportRoutine(AgentActionTeleport* action);
};

// The hero using a lever or another usable object: steps onto its entry point, plays the use clip
// and rides along with the object (parented to it) until the clip or the object's own motion ends.
class AnimStateUseLever final : public AnimState {
 public:
  using AnimState::AnimState;
  enum class E_State : int { E_PREPARING_FOR_USE = 0, E_USING = 1 };

  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void Release() override;
  void OnDeactivate() override;

  AgentActionUseLever* Action = nullptr;
  Quat FinalRotation;
  Quat StartRotation;
  Vec3 StartPosition;
  Vec3 FinalPosition;
  float RotationProgress = 0;
  float MoveTime = 0;
  float CurrentMoveTime = 0;
  float EndOfStateTime = 0;
  bool RotationOk = false;
  bool PositionOK = false;
  E_State State = E_State::E_PREPARING_FOR_USE;

 private:
  void StartUse();

  NodeHandle entry_;           // the object's entry transform, the actor's parent while using
  NodeHandle originalParent_;  // restored on release
};

}  // namespace sk
