#pragma once
// The per-actor record that everything driving or reading an actor shares: tuning parameters
// (from the actor's template), the current physical and combat state, the four combat moods and
// the registry through which actions reach the animation layer. Owned by its Agent, one each.
// Main thread only. ActionAdd, Update and the mood updates do not allocate once the active list
// has reached its usual length.
#include <string>
#include <vector>

#include "core/actor_enums.h"
#include "core/agent_order.h"
#include "platform/handle.h"
#include "platform/math3d.h"

namespace sk {

class Agent;
class AgentAction;
class AnimAttackData;
class IActionHandler;
class InteractionGameObject;
class SceneNode;
class Teleport;

class BlackBoard {
 public:
  BlackBoard();

  // ---- registry and identity ----
  std::vector<AgentAction*> m_ActiveActions;      // added and not yet retired
  std::vector<IActionHandler*> m_ActionHandlers;  // in registration order; not owned
  Agent* Owner = nullptr;                         // set at the agent's creation
  SceneNode* OwnerNode = nullptr;                 // the owner's scene object
  bool _Stop = false;  // the player component ignores input and keeps the hero standing
  E_MotionType MotionType = E_MotionType::None;
  E_WeaponState WeaponState = E_WeaponState::NotInHands;
  E_WeaponType WeaponSelected = E_WeaponType::Katana;
  bool IsPlayer = false;

  // ---- parameters (template) ----
  float WeaponRange = 2;
  float CombatRange = 4;
  float MaxSprintSpeed = 8;
  float MaxRunSpeed = 4;
  float MaxWalkSpeed = 1.5f;
  float MaxCombatMoveSpeed = 1;
  float MaxHealth = 100;
  float MaxKnockdownTime = 4;
  float SpeedSmooth = 2;
  float RotationSmooth = 2;
  float RotationSmoothInMove = 8;
  float RollDistance = 4;
  float MoveSpeedModifier = 1;
  float DontAttackTimer = 2;
  bool KnockDown = true;
  bool KnockDownDamageDeadly = true;
  bool Invulnerable = false;
  bool CriticalAllowed = true;
  bool DamageOnlyFromBack = false;
  float CriticalHitModifier = 1;

  // ---- combat moods (template): range and rise per second, then the event steps ----
  float RageMin = 0, RageMax = 0, RageModificator = 0;
  float DodgeMin = 0, DodgeMax = 0, DodgeModificator = 0;
  float FearMin = 0, FearMax = 0, FearModificator = 0;
  float BerserkMin = 0, BerserkMax = 0, BerserkModificator = 0;
  float RageInjuryModificator = 0, DodgeInjuryModificator = 0, FearInjuryModificator = 0, BerserkInjuryModificator = 0;
  float RageBlockModificator = 0, FearBlockModificator = 0, BerserkBlockModificator = 0;
  float DodgeAttackModificator = 0, FearAttackModificator = 0, BerserkAttackModificator = 0;

  // ---- planner tuning (template), read by the goals ----
  float GOAP_AlertRelevancy = 0.8f, GOAP_AlertDelay = 2;
  float GOAP_CalmRelevancy = 0.2f, GOAP_CalmDelay = 2.2f;
  float GOAP_BlockRelevancy = 0.7f, GOAP_BlockDelay = 2.7f;
  float GOAP_DodgeRelevancy = 0.9f, GOAP_DodgeDelay = 5;
  float GOAP_GoToRelevancy = 0.5f, GOAP_GoToDelay = 0.5f;
  float GOAP_CombatMoveBackwardRelevancy = 0.7f, GOAP_CombatMoveDelay = 3.5f;
  float GOAP_CombatMoveForwardRelevancy = 0.75f, GOAP_CombatMoveLeftDelay = 3.6f;
  float GOAP_CombatMoveLeftRelevancy = 0.6f, GOAP_CombatMoveRightDelay = 3.6f;
  float GOAP_CombatMoveRightRelevancy = 0.6f, GOAP_LookAtTargetDelay = 0.4f;
  float GOAP_LookAtTargetRelevancy = 0.7f, GOAP_KillTargetDelay = 2.8f;
  float GOAP_KillTargetRelevancy = 0.8f, GOAP_PlayAnimDelay = 0;
  float GOAP_PlayAnimRelevancy = 0.95f, GOAP_UseWorlObjectDelay = 5;
  float GOAP_UseWorlObjectRelevancy = 0.9f, GOAP_CombatMoveBackwardDelay = 3.5f;
  float GOAP_ReactToDamageRelevancy = 1, GOAP_CombatMoveForwardDelay = 3.5f;
  float GOAP_IdleActionRelevancy = 0.4f, GOAP_IdleActionDelay = 10;
  float GOAP_TeleportRelevancy = 0.9f, GOAP_TeleportDelay = 4;

  // ---- run-time state ----
  float Speed = 0;
  float Health = 30;  // RealMaxHealth from the first reset on
  float Rage = 0, Fear = 0, Dodge = 0, Berserk = 0;
  float IdleTimer = 0;  // seconds since the last action was added
  Vec3 MoveDir;
  Vec3 DesiredPosition;
  Vec3 DesiredDirection;
  Handle<InteractionGameObject> InteractionObject;
  E_InteractionType Interaction = E_InteractionType::None;
  std::string DesiredAnimation;
  Handle<Agent> DesiredTarget;  // cleared by Update when it dies
  E_AttackType DesiredAttackType = E_AttackType::None;
  const AnimAttackData* DesiredAttackPhase = nullptr;
  Handle<Agent> DesiredAttacker;
  Handle<Agent> Attacker;  // author of the last blow received
  E_WeaponType AttackerWeapon = E_WeaponType::Katana;
  E_DamageType DamageType = E_DamageType::Front;
  Vec3 Impuls;
  E_LookType LookType = E_LookType::None;
  E_MoveType MoveType = E_MoveType::None;
  float DistanceToTarget = 0;
  Handle<sk::Teleport> TeleportDestination;
  bool DontUpdate = true;  // until the first reset
  bool ReactOnHits = true;

  // ---- derived ----
  bool Stop() const { return _Stop; }
  void SetStop(bool stop) { _Stop = stop; }
  float sqrWeaponRange() const { return WeaponRange * WeaponRange; }
  // MaxHealth for enemies; for the hero +25 at health level Two and +50 above. A level below
  // Two (a fresh store reads 0) counts as One.
  float RealMaxHealth() const;

  // ---- actions ----
  // Appends to the active list, then hands the action to every handler in registration order.
  void ActionAdd(AgentAction* action);
  void ActionHandlerAdd(IActionHandler* handler);
  // For handlers that go away before their blackboard (not in the original registry).
  void ActionHandlerRemove(IActionHandler* handler);
  AgentAction* ActionGet(int index) const;
  int ActionCount() const { return static_cast<int>(m_ActiveActions.size()); }
  // Gives the action back to the action pool.
  void ActionDone(AgentAction* action);

  // Per-step update run by the agent: retires at most one finished action; only when none was
  // finished, drops a dead desired target and refreshes E_IN_WEAPONS_RANGE.
  void Update();
  void Reset();

  // ---- orders ----
  bool IsOrderAddPossible(AgentOrder::E_OrderType type) const;
  // Applies the order when possible (true) and always returns it to the order pool.
  bool OrderAdd(AgentOrder* order);

  // ---- combat moods ----
  void SetRage(float v) { Rage = ClampMood(v, RageMin, RageMax); }
  void SetFear(float v) { Fear = ClampMood(v, FearMin, FearMax); }
  void SetDodge(float v) { Dodge = ClampMood(v, DodgeMin, DodgeMax); }
  void SetBerserk(float v) { Berserk = ClampMood(v, BerserkMin, BerserkMax); }
  // Time-driven: once per physics step (enemy components).
  void UpdateCombatSetting();
  // Event-driven: for every action added to an enemy; null is ignored.
  void UpdateCombatSetting(const AgentAction* a);

  // The maximum is tested first: with a minimum above the maximum the result is the maximum.
  static float ClampMood(float v, float lo, float hi) { return v > hi ? hi : (v < lo ? lo : v); }

 private:
  bool TargetInWeaponsRange(const Agent* target) const;
};

}  // namespace sk
