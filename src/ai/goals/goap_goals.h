#pragma once
// The game's planner goals, one class each over GOAPGoalCommon: what each wants of the world
// state, how relevant it is and how long it sits out after it ends. Their rules are in
// goap_goal_<name>.cpp; the factory (game_goal_factory.cpp) makes them by E_GOAPGoals.
#include "ai/goals/goap_goal_common.h"

namespace sk {

// Draw the weapon once alerted.
class GOAPGoalAlert final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalAlert(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_ALERT, owner) {}

  const char* ClassName() const override { return "GOAPGoalAlert"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  bool IsSatisfied() override;

 protected:
  float DisableDelay() const override;
};

// Sheathe the weapon now and then after standing idle unalerted.
class GOAPGoalCalm final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalCalm(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_CALM, owner) {}

  const char* ClassName() const override { return "GOAPGoalCalm"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  bool IsSatisfied() override;

 protected:
  float DisableDelay() const override;
};

// Step back out of combat range when afraid, more so when the target is very near.
class GOAPGoalCombatMoveBackward final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalCombatMoveBackward(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_COMBAT_MOVE_BACKWARD, owner) {}

  const char* ClassName() const override { return "GOAPGoalCombatMoveBackward"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  bool IsSatisfied() override;

 protected:
  float DisableDelay() const override;
};

// Close in to combat range; the further away, the more it matters.
class GOAPGoalCombatMoveForward final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalCombatMoveForward(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_COMBAT_MOVE_FORWARD, owner) {}

  const char* ClassName() const override { return "GOAPGoalCombatMoveForward"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  bool IsPlanValid() override;

 protected:
  float DisableDelay() const override;
};

// Side-step left, away from a comrade crowding the right, when there is ground to step on.
class GOAPGoalCombatMoveToLeft final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalCombatMoveToLeft(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_COMBAT_MOVE_LEFT, owner) {}

  const char* ClassName() const override { return "GOAPGoalCombatMoveToLeft"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;

 protected:
  float DisableDelay() const override;
};

// Side-step right, away from a comrade crowding the left, when there is ground to step on.
class GOAPGoalCombatMoveToRight final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalCombatMoveToRight(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_COMBAT_MOVE_RIGHT, owner) {}

  const char* ClassName() const override { return "GOAPGoalCombatMoveToRight"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;

 protected:
  float DisableDelay() const override;
};

// Raise the guard against a close target that faces the actor.
class GOAPGoalDoBlock final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalDoBlock(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_DO_BLOCK, owner) {}

  const char* ClassName() const override { return "GOAPGoalDoBlock"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  bool Activate(GOAPPlan* plan) override;

 protected:
  float DisableDelay() const override;
};

// Roll away. Reports 0 while it runs, so it never challenges itself.
class GOAPGoalDodge final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalDodge(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_DODGE, owner) {}

  const char* ClassName() const override { return "GOAPGoalDodge"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;

 protected:
  float DisableDelay() const override;
};

// Walk to the blackboard's desired position when standing and not there yet.
class GOAPGoalGoTo final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalGoTo(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_GOTO, owner) {}

  const char* ClassName() const override { return "GOAPGoalGoTo"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;

 protected:
  float DisableDelay() const override;
};

// Taunt after standing idle with the weapon drawn for a while.
class GOAPGoalIdleAction final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalIdleAction(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_IDLE_ANIM, owner) {}

  const char* ClassName() const override { return "GOAPGoalIdleAction"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;

 protected:
  float DisableDelay() const override;
};

// Strike the target when angry (or berserk) enough and in combat range.
class GOAPGoalKillTarget final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalKillTarget(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_KILL_TARGET, owner) {}

  const char* ClassName() const override { return "GOAPGoalKillTarget"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  bool Activate(GOAPPlan* plan) override;
  // Rage share of its maximum, or the berserk share when that is larger.
  static float TargetRatio(const BlackBoard& bb);

 protected:
  float DisableDelay() const override;
};

// Turn to face the target; one degree off is worth 0.01.
class GOAPGoalLookAtTarget final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalLookAtTarget(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_LOOK_AT_TARGET, owner) {}

  const char* ClassName() const override { return "GOAPGoalLookAtTarget"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  bool Activate(GOAPPlan* plan) override;
  bool IsPlanValid() override;

 protected:
  float DisableDelay() const override;
};

// The hero's attack order: plan the order-attack action while the order stands.
class GOAPGoalOrderAttack final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalOrderAttack(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_ORDER_ATTACK, owner) {}

  const char* ClassName() const override { return "GOAPGoalOrderAttack"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  bool ReplanRequired() override;
  void Deactivate() override;

 protected:
  float DisableDelay() const override;
};

// The hero's dodge order. Reports 0 while it runs, so it never challenges itself.
class GOAPGoalOrderDodge final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalOrderDodge(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_ORDER_DODGE, owner) {}

  const char* ClassName() const override { return "GOAPGoalOrderDodge"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  void Deactivate() override;

 protected:
  float DisableDelay() const override;
};

// The hero's order to use the object in reach.
class GOAPGoalOrderUseWorldObject final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalOrderUseWorldObject(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_ORDER_USE, owner) {}

  const char* ClassName() const override { return "GOAPGoalOrderUseWorldObject"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  void Deactivate() override;

 protected:
  float DisableDelay() const override;
};

// Play the clip asked for through Agent::PlayAnim.
class GOAPGoalPlayAnim final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalPlayAnim(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_PLAY_ANIM, owner) {}

  const char* ClassName() const override { return "GOAPGoalPlayAnim"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;

 protected:
  float DisableDelay() const override;
};

// Play the hit, knockdown or death the receive operations wrote as the event. The only
// critical goal, and never delayed, so a second hit is answered as soon as it is written.
class GOAPGoalReactToDamage final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalReactToDamage(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_REACT_TO_DAMAGE, owner) {}

  const char* ClassName() const override { return "GOAPGoalReactToDamage"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  void SetDisableTime() override;

 protected:
  float DisableDelay() const override;
};

// Move to the teleport marker the actor was given.
class GOAPGoalTeleport final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalTeleport(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_TELEPORT, owner) {}

  const char* ClassName() const override { return "GOAPGoalTeleport"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;

 protected:
  float DisableDelay() const override;
};

// Use the interactive object the actor was sent to.
class GOAPGoalUseWorldObject final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalUseWorldObject(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_USE_WORLD_OBJECT, owner) {}

  const char* ClassName() const override { return "GOAPGoalUseWorldObject"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;

 protected:
  float DisableDelay() const override;
};

}  // namespace sk
