/*
 * Keeps the swordsman's planner actions and goals in two constant tables and hands them out as
 * views, with no per-instance state.
 */
#include "ai/enemies/component_enemy_swordsman.h"

namespace sk {

namespace {
// Dropping weaponShow would leave this kind unable to plan an attack unless it left the pool
// armed.
constexpr E_GOAPAction kActions[] = {
    E_GOAPAction::gotoMeleeRange,
    E_GOAPAction::combatMoveRight,
    E_GOAPAction::combatMoveLeft,
    E_GOAPAction::combatMoveForward,
    E_GOAPAction::combatMoveBackward,
    E_GOAPAction::combatRunForward,
    E_GOAPAction::combatRunBackward,
    E_GOAPAction::lookatTarget,
    E_GOAPAction::weaponShow,
    E_GOAPAction::weaponHide,
    E_GOAPAction::attackMeleeOnce,
    E_GOAPAction::attackCounter,
    E_GOAPAction::block,
    E_GOAPAction::playAnim,
    E_GOAPAction::tount,
    E_GOAPAction::injury,
    E_GOAPAction::knockdown,
    E_GOAPAction::death,
};
// Order matters: the goal manager breaks ties by it, so moving an entry can change which goal
// wins.
constexpr E_GOAPGoals kGoals[] = {
    E_GOAPGoals::E_COMBAT_MOVE_RIGHT,
    E_GOAPGoals::E_COMBAT_MOVE_LEFT,
    E_GOAPGoals::E_COMBAT_MOVE_FORWARD,
    E_GOAPGoals::E_COMBAT_MOVE_BACKWARD,
    E_GOAPGoals::E_LOOK_AT_TARGET,
    E_GOAPGoals::E_KILL_TARGET,
    E_GOAPGoals::E_DO_BLOCK,
    E_GOAPGoals::E_ALERT,
    E_GOAPGoals::E_CALM,
    E_GOAPGoals::E_USE_WORLD_OBJECT,
    E_GOAPGoals::E_PLAY_ANIM,
    E_GOAPGoals::E_IDLE_ANIM,
    E_GOAPGoals::E_REACT_TO_DAMAGE,
};
}  // namespace

// The span takes its length from the array and stays valid after the call, since the table has
// static storage.
std::span<const E_GOAPAction> ComponentEnemySwordsman::Actions() const { return kActions; }
std::span<const E_GOAPGoals> ComponentEnemySwordsman::Goals() const { return kGoals; }

}  // namespace sk
