/*
 * Supplies the bowman's planner lists and its own mood rules. Both rules replace the base class's
 * versions without calling them, so the blackboard's UpdateCombatSetting is not run from here. The
 * base class checks Owner before calling either one.
 */
#include "ai/enemies/component_enemy_archer.h"

#include "core/agent.h"
#include "core/agent_action.h"

namespace sk {

namespace {
constexpr E_GOAPAction kActions[] = {
    E_GOAPAction::gotoMeleeRange,
    E_GOAPAction::combatMoveRight,
    E_GOAPAction::combatMoveLeft,
    E_GOAPAction::combatMoveForward,
    E_GOAPAction::combatMoveBackward,
    E_GOAPAction::lookatTarget,
    E_GOAPAction::weaponShow,
    E_GOAPAction::attackBow,
    E_GOAPAction::injury,
    E_GOAPAction::knockdown,
    E_GOAPAction::death,
};
constexpr E_GOAPGoals kGoals[] = {
    E_GOAPGoals::E_COMBAT_MOVE_RIGHT,
    E_GOAPGoals::E_COMBAT_MOVE_LEFT,
    E_GOAPGoals::E_COMBAT_MOVE_FORWARD,
    E_GOAPGoals::E_COMBAT_MOVE_BACKWARD,
    E_GOAPGoals::E_LOOK_AT_TARGET,
    E_GOAPGoals::E_KILL_TARGET,
    E_GOAPGoals::E_ALERT,
    E_GOAPGoals::E_REACT_TO_DAMAGE,
};
}  // namespace

std::span<const E_GOAPAction> ComponentEnemyArcher::Actions() const { return kActions; }
std::span<const E_GOAPGoals> ComponentEnemyArcher::Goals() const { return kGoals; }

void ComponentEnemyArcher::UpdateCombatValues() {
  BlackBoard& bb = Board();
  const sk::Agent* target = bb.DesiredTarget.Get();
  if (!target) return;
  // Squared distance against 3.5 * 3.5 = 12.25: a target 3 away (9) raises fear, one 4 away (16)
  // does not.
  if ((target->Position() - Owner->Position()).SqrMagnitude() < kFearDistance * kFearDistance)
    bb.SetFear(bb.Fear + bb.FearModificator);
  // Outside the distance test, so rage grows at any range as long as there is a target.
  bb.SetRage(bb.Rage + bb.RageModificator);
}

void ComponentEnemyArcher::ReactToAction(const AgentAction& a) {
  BlackBoard& bb = Board();
  if (a.Type == AgentAction::E_Type::E_INJURY) {
    bb.SetFear(bb.Fear + bb.FearInjuryModificator);
  } else if (a.Type == AgentAction::E_Type::E_ATTACK) {
    // An attack spends the rage but still adds fear; an injury leaves rage untouched.
    bb.SetRage(bb.RageMin);
    bb.SetFear(bb.Fear + bb.FearAttackModificator);
  }
}

}  // namespace sk
