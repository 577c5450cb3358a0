#pragma once
// The game's planner actions, one class each over GOAPActionCommon: what each needs and brings
// about in the world state, its cost, and the agent action it sends. Their rules are in
// goap_action_<name>.cpp; the factory (game_action_factory.cpp) makes them by E_GOAPAction.
#include "ai/actions/goap_action_common.h"
#include "platform/handle.h"
#include "platform/math3d.h"

namespace sk {

class AgentActionAttack;
class AgentActionDamageBlocked;
class AgentActionDeath;
class AgentActionKnockdown;
class AgentActionPlayIdleAnim;
class ParticleEmitter;

// The hero's dodge roll along the stick; a new dodge order during the roll rolls again.
class GOAPActioOrderDodge final : public GOAPActionCommon {
 public:
  explicit GOAPActioOrderDodge(Agent* owner) : GOAPActionCommon(E_GOAPAction::orderDodge, owner) {}

  void InitAction() override;
  void Activate() override;
  void Update() override;
  void Deactivate() override;

 private:
  void Roll();
};

// A berserk blow straight ahead, untouchable while it lasts; spends the berserk.
class GOAPActionAttackBerserk final : public GOAPActionCommon {
 public:
  explicit GOAPActionAttackBerserk(Agent* owner) : GOAPActionCommon(E_GOAPAction::attackBerserk, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Deactivate() override;
};

// The boss's special: a taunt, then a berserk blow; hits do not stagger it until the blow's
// hit phase is over.
class GOAPActionAttackBossSpecial final : public GOAPActionCommon {
 public:
  explicit GOAPActionAttackBossSpecial(Agent* owner) : GOAPActionCommon(E_GOAPAction::attackBoss, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Update() override;
  bool IsActionComplete() override;
  void Deactivate() override;

  AgentActionPlayIdleAnim* ActionTount = nullptr;
  AgentActionAttack* ActionAttack = nullptr;
};

// Loose an arrow at the target.
class GOAPActionAttackBow final : public GOAPActionCommon {
 public:
  explicit GOAPActionAttackBow(Agent* owner) : GOAPActionCommon(E_GOAPAction::attackBow, owner) {}

  void InitAction() override;
  void Activate() override;
};

// A counter-blow out of the guard when berserk; spends the berserk.
class GOAPActionAttackCounter final : public GOAPActionCommon {
 public:
  explicit GOAPActionAttackCounter(Agent* owner) : GOAPActionCommon(E_GOAPAction::attackCounter, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Deactivate() override;
};

// One melee blow towards the target (or straight ahead without one).
class GOAPActionAttackMeleeOnce final : public GOAPActionCommon {
 public:
  explicit GOAPActionAttackMeleeOnce(Agent* owner) : GOAPActionCommon(E_GOAPAction::attackMeleeOnce, owner) {}

  void InitAction() override;
  void Activate() override;
};

// Two or three blows alternating X and O, each one after the previous one's hit phase.
class GOAPActionAttackMeleeTwoSwords final : public GOAPActionCommon {
 public:
  explicit GOAPActionAttackMeleeTwoSwords(Agent* owner) : GOAPActionCommon(E_GOAPAction::attackMeleeTwoSwords, owner) {}

  void InitAction() override;
  void Activate() override;
  void Update() override;
  bool IsActionComplete() override;

  int NumberOfAttacks = 0;
  E_AttackType CurrentAttacktype = E_AttackType::X;

 private:
  void SendAttack();
};

// The mini-boss's rolling attack at the target, untouchable while it rolls.
class GOAPActionAttackRoll final : public GOAPActionCommon {
 public:
  explicit GOAPActionAttackRoll(Agent* owner) : GOAPActionCommon(E_GOAPAction::attackRoll, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Deactivate() override;
};

// The double-sword fighter's whirl, untouchable while it spins.
class GOAPActionAttackWhirl final : public GOAPActionCommon {
 public:
  explicit GOAPActionAttackWhirl(Agent* owner) : GOAPActionCommon(E_GOAPAction::attackWhirl, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Deactivate() override;
};

// Hold the guard against the target for a while and play every blow it catches.
class GOAPActionBlock final : public GOAPActionCommon {
 public:
  explicit GOAPActionBlock(Agent* owner) : GOAPActionCommon(E_GOAPAction::block, owner) {}

  void InitAction() override;
  void Activate() override;
  void Update() override;
  bool ValidateAction() override;
  void Deactivate() override;

  AgentActionDamageBlocked* ActionInjuryBlocked = nullptr;
};

// Step back from the target, out of combat range.
class GOAPActionCombatMoveBackward final : public GOAPActionCommon {
 public:
  explicit GOAPActionCombatMoveBackward(Agent* owner) : GOAPActionCommon(E_GOAPAction::combatMoveBackward, owner) {}

  void InitAction() override;
  void Activate() override;
  void Deactivate() override;
};

// Step towards the target, part of the way into combat range.
class GOAPActionCombatMoveForward final : public GOAPActionCommon {
 public:
  explicit GOAPActionCombatMoveForward(Agent* owner) : GOAPActionCommon(E_GOAPAction::combatMoveForward, owner) {}

  void InitAction() override;
  void Activate() override;
  bool ValidateAction() override;
  void Deactivate() override;
};

// Side-step left around the target. Writes nothing at the end: the side-step goal ends with its plan.
class GOAPActionCombatMoveToLeft final : public GOAPActionCommon {
 public:
  explicit GOAPActionCombatMoveToLeft(Agent* owner) : GOAPActionCommon(E_GOAPAction::combatMoveLeft, owner) {}

  void InitAction() override;
  void Activate() override;
};

// Side-step right around the target. Writes nothing at the end: the side-step goal ends with its plan.
class GOAPActionCombatMoveToRight final : public GOAPActionCommon {
 public:
  explicit GOAPActionCombatMoveToRight(Agent* owner) : GOAPActionCommon(E_GOAPAction::combatMoveRight, owner) {}

  void InitAction() override;
  void Activate() override;
};

// Run back from a target that came too close.
class GOAPActionCombatRunBackward final : public GOAPActionCommon {
 public:
  explicit GOAPActionCombatRunBackward(Agent* owner) : GOAPActionCommon(E_GOAPAction::combatRunBackward, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  bool ValidateAction() override;
  void Deactivate() override;
};

// Run towards a far target, stopping short of combat range.
class GOAPActionCombatRunForward final : public GOAPActionCommon {
 public:
  explicit GOAPActionCombatRunForward(Agent* owner) : GOAPActionCommon(E_GOAPAction::combatRunForward, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  bool ValidateAction() override;
  void Deactivate() override;
};

// Die; stops the actor's planner for good.
class GOAPActionDeath final : public GOAPActionCommon {
 public:
  explicit GOAPActionDeath(Agent* owner) : GOAPActionCommon(E_GOAPAction::death, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Deactivate() override;
};

// Run to the blackboard's desired position (the way to an object to use), following it when it moves.
class GOAPActionGoTo final : public GOAPActionCommon {
 public:
  explicit GOAPActionGoTo(Agent* owner) : GOAPActionCommon(E_GOAPAction::gotoPos, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Update() override;
  void Deactivate() override;

  Vec3 FinalPos;

 private:
  void SendGoTo();
};

// Sprint to the best attack start in front of the target, kicking up dust when the way is long.
// Done as soon as the target is within half the weapon range, even while the run goes on.
class GOAPActionGoToMeleeRange final : public GOAPActionCommon {
 public:
  explicit GOAPActionGoToMeleeRange(Agent* owner);

  void InitAction() override;
  void Activate() override;
  void Update() override;
  bool IsActionComplete() override;
  bool ValidateAction() override;
  void Deactivate() override;

  Vec3 FinalPos;
  ParticleEmitter* Effect = nullptr;  // the actor's dust, when it has one
  float EffectStopTime = -1;  // level time to stop the dust; negative while it is not playing
};

// Play the clip table's taunt while standing idle.
class GOAPActionIdleActionTount final : public GOAPActionCommon {
 public:
  explicit GOAPActionIdleActionTount(Agent* owner) : GOAPActionCommon(E_GOAPAction::tount, owner) {}

  void InitAction() override;
  void Activate() override;
  void Deactivate() override;
};

// Stagger from a blow; a further blow during the stagger staggers again.
class GOAPActionInjury final : public GOAPActionCommon {
 public:
  explicit GOAPActionInjury(Agent* owner) : GOAPActionCommon(E_GOAPAction::injury, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Update() override;
  bool ValidateAction() override;
  void Deactivate() override;

  float WorldStateTime = 0;  // when the hit this reaction answers was written

 private:
  void SendInjury();
};

// The boss's stagger: hit a third time within one reaction, it answers with a counter-blow.
class GOAPActionInjuryOrochi final : public GOAPActionCommon {
 public:
  explicit GOAPActionInjuryOrochi(Agent* owner) : GOAPActionCommon(E_GOAPAction::injuryOrochi, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Update() override;
  bool IsActionComplete() override;
  bool ValidateAction() override;
  void Deactivate() override;

  int Count = 0;
  AgentActionAttack* ActionAttack = nullptr;

 private:
  void SendInjury();
};

// Lie knocked down; a blow on the lying actor kills it from here.
class GOAPActionKnockdown final : public GOAPActionCommon {
 public:
  explicit GOAPActionKnockdown(Agent* owner) : GOAPActionCommon(E_GOAPAction::knockdown, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Update() override;
  bool IsActionComplete() override;
  void Deactivate() override;

  AgentActionKnockdown* ActionKnockdown = nullptr;
  AgentActionDeath* ActionKill = nullptr;
};

// Turn to face the target.
class GOAPActionLookAtTarget final : public GOAPActionCommon {
 public:
  explicit GOAPActionLookAtTarget(Agent* owner) : GOAPActionCommon(E_GOAPAction::lookatTarget, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
};

// The hero's free move, renewed every update until the plan moves on. It is complete once a stop
// order has put the hero at its target (the stick was let go): without that the walk would never
// end, since the move state itself never finishes.
class GOAPActionMove final : public GOAPActionCommon {
 public:
  explicit GOAPActionMove(Agent* owner) : GOAPActionCommon(E_GOAPAction::move, owner) {}

  void InitAction() override;
  void Activate() override;
  void Update() override;
  void Deactivate() override;
  bool IsActionComplete() override;

 private:
  void SendMove();
};

// The hero's attack order: picks the best target around, turns a blow on a lying enemy into a
// fatality, and hands over to the next press of a combo as soon as the blow's hit phase is done.
class GOAPActionOrderAttack final : public GOAPActionCommon {
 public:
  explicit GOAPActionOrderAttack(Agent* owner) : GOAPActionCommon(E_GOAPAction::orderAttack, owner) {}

  void InitAction() override;
  void Activate() override;
  bool IsActionComplete() override;
  void Deactivate() override;
  // The zone enemy the hero most plausibly means (see the .cpp); null when none scores.
  Agent* GetBestTarget(bool hasToBeKnockdown) const;

  Handle<Agent> LastAttacketTarget;
};

// Play the clip named on the blackboard (Agent::PlayAnim).
class GOAPActionPlayAnim final : public GOAPActionCommon {
 public:
  explicit GOAPActionPlayAnim(Agent* owner) : GOAPActionCommon(E_GOAPAction::playAnim, owner) {}

  void InitAction() override;
  void Activate() override;
  void Deactivate() override;
};

// Roll towards a far target to get into weapon range at once.
class GOAPActionRollToTarget final : public GOAPActionCommon {
 public:
  explicit GOAPActionRollToTarget(Agent* owner) : GOAPActionCommon(E_GOAPAction::rollToTarget, owner) {}

  void InitAction() override;
  bool ValidateContextPreconditions(Agent* agent) override;
  void Activate() override;
  void Deactivate() override;
};

// Go to the teleport marker on the blackboard behind a fade of the HUD.
class GOAPActionTeleport final : public GOAPActionCommon {
 public:
  explicit GOAPActionTeleport(Agent* owner) : GOAPActionCommon(E_GOAPAction::teleport, owner) {}

  void InitAction() override;
  void Activate() override;
  void Deactivate() override;
};

// Use the interactive object on the blackboard; the hero stands still meanwhile.
class GOAPActionUseLever final : public GOAPActionCommon {
 public:
  explicit GOAPActionUseLever(Agent* owner) : GOAPActionCommon(E_GOAPAction::useLever, owner) {}

  void InitAction() override;
  void Activate() override;
  void Deactivate() override;
};

// Sheathe the weapon.
class GOAPActionWeaponHide final : public GOAPActionCommon {
 public:
  explicit GOAPActionWeaponHide(Agent* owner) : GOAPActionCommon(E_GOAPAction::weaponHide, owner) {}

  void InitAction() override;
  void Activate() override;
  void Deactivate() override;
};

// Draw the weapon.
class GOAPActionWeaponShow final : public GOAPActionCommon {
 public:
  explicit GOAPActionWeaponShow(Agent* owner) : GOAPActionCommon(E_GOAPAction::weaponShow, owner) {}

  void InitAction() override;
  void Activate() override;
  void Deactivate() override;
};

}  // namespace sk
