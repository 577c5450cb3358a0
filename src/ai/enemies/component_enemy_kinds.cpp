// The enemy kinds' rows: what each gives its agent, in its own order.
#include "ai/enemies/component_enemy.h"

namespace sk {
namespace {

using A = E_GOAPAction;
using G = E_GOAPGoals;

// Start hands these over in the order written. This is the only row with block and attackCounter.
constexpr A kSwordsmanActions[] = {
    A::gotoMeleeRange,     A::combatMoveRight,   A::combatMoveLeft,   A::combatMoveForward,
    A::combatMoveBackward, A::combatRunForward,  A::combatRunBackward, A::lookatTarget,
    A::weaponShow,         A::weaponHide,        A::attackMeleeOnce,  A::attackCounter,
    A::block,              A::playAnim,          A::tount,            A::injury,
    A::knockdown,          A::death,
};
// E_DO_BLOCK appears in this row alone, alongside the block action above.
constexpr G kSwordsmanGoals[] = {
    G::E_COMBAT_MOVE_RIGHT, G::E_COMBAT_MOVE_LEFT, G::E_COMBAT_MOVE_FORWARD, G::E_COMBAT_MOVE_BACKWARD,
    G::E_LOOK_AT_TARGET,    G::E_KILL_TARGET,      G::E_DO_BLOCK,            G::E_ALERT,
    G::E_CALM,              G::E_USE_WORLD_OBJECT, G::E_PLAY_ANIM,           G::E_IDLE_ANIM,
    G::E_REACT_TO_DAMAGE,
};

// The swordsman's list without attackCounter, block, playAnim and tount, which leaves
// attackMeleeOnce as its one attack.
constexpr A kPeasantActions[] = {
    A::gotoMeleeRange,     A::combatMoveRight,  A::combatMoveLeft,    A::combatMoveForward,
    A::combatMoveBackward, A::combatRunForward, A::combatRunBackward, A::lookatTarget,
    A::weaponShow,         A::weaponHide,       A::attackMeleeOnce,   A::injury,
    A::knockdown,          A::death,
};
// The swordsman's goals less E_DO_BLOCK, E_USE_WORLD_OBJECT, E_PLAY_ANIM and E_IDLE_ANIM, in the
// same relative order. Moving an entry changes which goal wins a tie.
constexpr G kPeasantGoals[] = {
    G::E_COMBAT_MOVE_RIGHT, G::E_COMBAT_MOVE_LEFT, G::E_COMBAT_MOVE_FORWARD, G::E_COMBAT_MOVE_BACKWARD,
    G::E_LOOK_AT_TARGET,    G::E_KILL_TARGET,      G::E_ALERT,               G::E_CALM,
    G::E_REACT_TO_DAMAGE,
};

// attackMeleeTwoSwords and attackWhirl stand where the swordsman has attackMeleeOnce,
// attackCounter and block.
constexpr A kDoubleSwordsmanActions[] = {
    A::gotoMeleeRange,     A::combatMoveRight,   A::combatMoveLeft,    A::combatMoveForward,
    A::combatMoveBackward, A::combatRunForward,  A::combatRunBackward, A::lookatTarget,
    A::weaponShow,         A::weaponHide,        A::attackMeleeTwoSwords, A::attackWhirl,
    A::playAnim,           A::tount,             A::injury,            A::knockdown,
    A::death,
};
// The swordsman's goals without E_DO_BLOCK, since this kind has no block action.
constexpr G kDoubleSwordsmanGoals[] = {
    G::E_COMBAT_MOVE_RIGHT, G::E_COMBAT_MOVE_LEFT, G::E_COMBAT_MOVE_FORWARD,  G::E_COMBAT_MOVE_BACKWARD,
    G::E_LOOK_AT_TARGET,    G::E_KILL_TARGET,      G::E_ALERT,                G::E_CALM,
    G::E_USE_WORLD_OBJECT,  G::E_PLAY_ANIM,        G::E_IDLE_ANIM,            G::E_REACT_TO_DAMAGE,
};

// Has weaponShow but no weaponHide, and neither of the combat runs; attackBow is its only attack.
constexpr A kArcherActions[] = {
    A::gotoMeleeRange, A::combatMoveRight, A::combatMoveLeft, A::combatMoveForward,
    A::combatMoveBackward, A::lookatTarget, A::weaponShow, A::attackBow,
    A::injury, A::knockdown, A::death,
};
// E_CALM is absent here as weaponHide is above; the three rows that have one also have the other.
constexpr G kArcherGoals[] = {
    G::E_COMBAT_MOVE_RIGHT, G::E_COMBAT_MOVE_LEFT, G::E_COMBAT_MOVE_FORWARD, G::E_COMBAT_MOVE_BACKWARD,
    G::E_LOOK_AT_TARGET,    G::E_KILL_TARGET,      G::E_ALERT,               G::E_REACT_TO_DAMAGE,
};

// No sideways or backward moves and no weaponShow, so the row below has to set spawnsArmed.
constexpr A kMiniBossActions[] = {
    A::gotoMeleeRange, A::combatMoveForward, A::lookatTarget, A::attackMeleeOnce,
    A::attackRoll,     A::playAnim,          A::injury,       A::death,
};
constexpr G kMiniBossGoals[] = {
    G::E_COMBAT_MOVE_FORWARD, G::E_LOOK_AT_TARGET, G::E_KILL_TARGET, G::E_PLAY_ANIM, G::E_REACT_TO_DAMAGE,
};

// Differs from the mini-boss in two entries: attackBoss replaces attackRoll, and injuryOrochi
// replaces injury.
constexpr A kBossOrochiActions[] = {
    A::gotoMeleeRange, A::combatMoveForward, A::lookatTarget, A::attackBoss,
    A::attackMeleeOnce, A::playAnim,         A::injuryOrochi, A::death,
};
constexpr G kBossOrochiGoals[] = {
    G::E_COMBAT_MOVE_FORWARD, G::E_LOOK_AT_TARGET, G::E_KILL_TARGET, G::E_REACT_TO_DAMAGE,
};

}  // namespace

// The spans only view the arrays above, which last as long as the program, so components can keep
// a reference to a row. Fields not named take their defaults: spawnsArmed is false, so activation
// writes E_WEAPON_IN_HANDS as false and the kind relies on its weaponShow action.
const EnemyKindRow kSwordsmanKind = {.actions = kSwordsmanActions, .goals = kSwordsmanGoals};
const EnemyKindRow kPeasantKind = {.actions = kPeasantActions, .goals = kPeasantGoals};
const EnemyKindRow kDoubleSwordsmanKind = {.actions = kDoubleSwordsmanActions, .goals = kDoubleSwordsmanGoals};
// ComponentEnemyArcher squares fearDistance on each physics step that has a target. Left at the
// default 0, no distance would pass its strict test and closeness would add no fear.
const EnemyKindRow kArcherKind = {.actions = kArcherActions, .goals = kArcherGoals, .fearDistance = 3.5f};
// spawnsArmed reaches the planner through OnAgentActivate, which writes it as E_WEAPON_IN_HANDS on
// every activation.
const EnemyKindRow kMiniBossKind = {.actions = kMiniBossActions, .goals = kMiniBossGoals, .spawnsArmed = true};
// The step ranges are read by the boss's LateUpdate. Walking at clock 20, the next step falls
// between 20.4 and 20.43. Left at 0, the next step would be due at the current time, and a moving
// boss would sound one on every frame in which the clock advanced.
const EnemyKindRow kBossOrochiKind = {.actions = kBossOrochiActions,
                                      .goals = kBossOrochiGoals,
                                      .spawnsArmed = true,
                                      .walkStepMin = 0.4f,
                                      .walkStepMax = 0.43f,
                                      .runStepMin = 0.25f,
                                      .runStepMax = 0.28f};

}  // namespace sk
