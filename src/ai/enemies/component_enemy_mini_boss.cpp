/*
 * Hands the planner the mini-boss's actions and goals as spans over constant arrays; the arrays
 * last as long as the program, so a span stays valid however long it is kept.
 */
#include "ai/enemies/component_enemy_mini_boss.h"

namespace sk {

namespace {
constexpr E_GOAPAction kActions[] = {
    E_GOAPAction::gotoMeleeRange,
    E_GOAPAction::combatMoveForward,
    E_GOAPAction::lookatTarget,
    E_GOAPAction::attackMeleeOnce,
    E_GOAPAction::attackRoll,
    E_GOAPAction::playAnim,
    E_GOAPAction::injury,
    E_GOAPAction::death,
};
// E_ALERT and E_CALM are absent: no action above shows or hides a weapon.
constexpr E_GOAPGoals kGoals[] = {
    E_GOAPGoals::E_COMBAT_MOVE_FORWARD,
    E_GOAPGoals::E_LOOK_AT_TARGET,
    E_GOAPGoals::E_KILL_TARGET,
    E_GOAPGoals::E_PLAY_ANIM,
    E_GOAPGoals::E_REACT_TO_DAMAGE,
};
}  // namespace

std::span<const E_GOAPAction> ComponentEnemyMiniBoss::Actions() const { return kActions; }
std::span<const E_GOAPGoals> ComponentEnemyMiniBoss::Goals() const { return kGoals; }

}  // namespace sk
