#pragma once
// The actor: the hero and every enemy are one class, told apart by BlackBoard::IsPlayer and by
// EnemyType. A component on the actor's node next to its animation component, clip table and a
// type-specific control component. It owns the actor's BlackBoard and planner state, and is the
// single entry through which combat changes an actor's health (the receive operations).
//
// Lifecycle: Awake builds and resets the owned state; "Activate" (spawn node) and "Deactivate"
// take it out of and back into its pool, after which the node's IAgentActivationHandler
// components follow, in component order. Enemies update on the physics step and look for
// critical goals after the frame's updates; the hero updates after the frame's updates.
// Collaborators of later layers (game, mission, effects, camera, planner) are reached through
// core/i_*.h; an absent one is skipped.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/actor_enums.h"
#include "core/black_board.h"
#include "core/i_goap_manager.h"
#include "core/i_memory.h"
#include "core/i_world_state.h"
#include "core/planner_types.h"
#include "platform/component.h"
#include "platform/math3d.h"
#include "platform/routine.h"

namespace sk {

class AnimSet;
class AudioSource;
class CharacterController;
class IAgentRenderer;
class SceneNode;
class SoundClip;

class Agent : public Component {
 public:
  Agent();
  ~Agent() override;

  // ---- template fields ----
  int Experience = 10;  // score and coins for the player when this actor is killed
  std::string TransparentMaterial;  // resource path; empty: the actor never fades
  std::string DiffuseMaterial;
  std::vector<const SoundClip*> SpawnSounds;
  std::vector<const SoundClip*> PrepareAttackSounds;
  std::vector<const SoundClip*> BerserkSounds;
  std::vector<const SoundClip*> StepSounds;
  std::vector<const SoundClip*> RollSounds;
  std::vector<const SoundClip*> AttackMissSounds;
  std::vector<const SoundClip*> AttackHitSounds;
  std::vector<const SoundClip*> AttackBlockSounds;
  const SoundClip* WeaponOn = nullptr;
  const SoundClip* WeaponOff = nullptr;
  E_EnemyType EnemyType = E_EnemyType::None;
  int gebermeSayisi = 0;  // the hero's deaths since the last interstitial advert

  // ---- owned and cached ----
  // The clip table on the same node; it fills this in itself when it wakes (the agent core
  // cannot see the animation layer's classes).
  sk::AnimSet* AnimSet = nullptr;
  sk::BlackBoard BlackBoard;
  std::unique_ptr<IWorldState> WorldState;  // null without a planner module
  std::unique_ptr<IMemory> Memory;
  std::unique_ptr<IGOAPManager> m_GoalManager;
  std::vector<std::pair<E_GOAPAction, GOAPActionPtr>> m_Actions;  // one per kind
  sk::CharacterController* CharacterController = nullptr;
  SceneNode* Transform = nullptr;  // the actor's node (transform and pooled object alike)
  AudioSource* Audio = nullptr;
  IAgentRenderer* Renderer = nullptr;
  Vec3 CollisionCenter;  // capsule centre as configured

  // ---- derived ----
  bool IsPlayer() const { return BlackBoard.IsPlayer; }
  bool IsAlive() const;
  bool IsVisible() const;
  bool IsInvulnerable() const { return BlackBoard.Invulnerable; }
  bool IsBlocking() const {
    return BlackBoard.MotionType == E_MotionType::Block || BlackBoard.MotionType == E_MotionType::BlockingAttack;
  }
  bool IsKnockedDown() const {
    return BlackBoard.MotionType == E_MotionType::Knockdown && BlackBoard.KnockDownDamageDeadly;
  }
  Vec3 Position() const;
  Vec3 Forward() const;
  Vec3 Right() const;
  Vec3 ChestPosition() const;
  GOAPGoal* CurrentGOAPGoal() const;
  // A uniformly random element of the matching array; null when it is empty.
  const SoundClip* SpawnSound() const { return RandomClip(SpawnSounds); }
  const SoundClip* StepSound() const { return RandomClip(StepSounds); }
  const SoundClip* RollSound() const { return RandomClip(RollSounds); }
  const SoundClip* PrepareAttackSound() const { return RandomClip(PrepareAttackSounds); }
  const SoundClip* BerserkSound() const { return RandomClip(BerserkSounds); }
  const SoundClip* AttackMissSound() const { return RandomClip(AttackMissSounds); }
  const SoundClip* AttackHitSound() const { return RandomClip(AttackHitSounds); }
  const SoundClip* AttackBlockSound() const { return RandomClip(AttackBlockSounds); }

  // ---- lifecycle ----
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void HandleMessage(MessageId name, const MessageArg& arg) override;

  void Activate(SceneNode* spawn);
  void Deactivate();
  // Resets the blackboard only; spawners call it right after taking an actor from its pool.
  void PrepareForStart();
  void ResetAgent();
  void Reset();
  // The per-update step: blackboard, goal manager (current goal, then goal choice), memory.
  void UpdateAgent();

  // ---- planner set-up (by the type-specific component when first enabled) ----
  void AddGOAPAction(E_GOAPAction kind);
  void AddGOAPGoal(E_GOAPGoals goal);
  void InitializeGOAP();
  GOAPAction* GetAction(E_GOAPAction kind) const;

  // ---- combat input (hit resolution, arrows, damaging objects) ----
  // The attack record is read for HitMomentum (and BreakBlock); a null record counts as no push
  // and no guard break. Templates so that the record's class stays in the animation layer.
  template <class AttackData>
  void ReceiveDamage(Agent* attacker, E_WeaponType byWeapon, float damage, const AttackData* data) {
    ApplyDamage(attacker, byWeapon, damage, data ? data->HitMomentum : 0.0f);
  }
  template <class AttackData>
  void ReceiveBlockedHit(Agent* attacker, E_WeaponType byWeapon, float damage, const AttackData* data) {
    ApplyBlockedHit(attacker, byWeapon, damage, data ? static_cast<bool>(data->BreakBlock) : false);
  }
  void ReceiveHitCompletelyBlocked(Agent* attacker);
  // effectOnly has no effect.
  void ReceiveCriticalHit(Agent* attacker, E_CriticalHitType type, bool effectOnly = false);
  void ReceiveKnockDown(Agent* attacker, Vec3 impuls);
  void ReceiveImpuls(Agent* attacker, Vec3 impuls);
  void ReceiveRangeDamage(Agent* attacker, float damage, Vec3 impuls);
  void ReceiveEnviromentDamage(float damage, Vec3 impuls);
  // Base critical-hit chance in percent.
  float GetCriticalChance() const { return 18; }
  // The dead-body kind a critical hit of this type gives (draws one integer for Horizontal).
  E_DeadBodyType ChooseDeadBody(const Agent* attacker, E_CriticalHitType type) const;

  // ---- other operations ----
  // Null is ignored; otherwise the planner is asked to play the clip.
  void PlayAnim(const char* animName);
  void Teleport(SceneNode* destination);
  void DisableCollisions();
  void EnableCollisions();
  void SpawnBlood();

  void SoundPlay(const SoundClip* clip);
  void SoundPlayStep() { SoundPlay(StepSound()); }
  void SoundPlayRoll() { SoundPlay(RollSound()); }
  void SoundPlayBerserk() { SoundPlay(BerserkSound()); }
  void SoundPlayHit() { SoundPlay(AttackHitSound()); }
  void SoundPlayMiss() { SoundPlay(AttackMissSound()); }
  void SoundPlayBlockHit() { SoundPlay(AttackBlockSound()); }
  void SoundPlayPrepareAttack() { SoundPlay(PrepareAttackSound()); }
  void SoundPlayWeaponOff() { SoundPlay(WeaponOff); }
  void SoundPlayKnockdown();

  TimedRoutine FadeIn();
  TimedRoutine Fadeout(float delay);
  void PlayLoopSound(const SoundClip* clip, float delay, float time, float fadeInTime, float fadeOutTime);

 private:
  void ApplyDamage(Agent* attacker, E_WeaponType byWeapon, float damage, float hitMomentum);
  void ApplyBlockedHit(Agent* attacker, E_WeaponType byWeapon, float damage, bool breakBlock);
  void WriteSpawnWorldState(bool includeSensorKeys);
  void SetEvent(E_EventTypes e);
  void AddHitFact();
  void RewardKill(Agent* attacker, float scoreBase);
  void AddPlayerHit(Agent* attacker);
  void CountPlayerDeath();
  void StartFadeout(float delay);
  // After an arrow or the environment took health: the hurt or dead event (a body that fades
  // late), blood.
  void AnswerFarHarm(Vec3 impuls);
  void NotifyActivationHandlers(SceneNode* spawn, bool activate);
  TimedRoutine LoopSound(const SoundClip* clip, float delay, float time, float fadeInTime, float fadeOutTime);
  static const SoundClip* RandomClip(const std::vector<const SoundClip*>& clips);

  bool inActionReserve_ = false;  // counted by AgentActionFactory::ActorJoined
};

}  // namespace sk
