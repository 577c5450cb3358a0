/*
 * Turns action and goal kinds into fixed text by using the enum value as an index into a name
 * table. Both lookups check the range first, so a bad value yields a placeholder and never reads
 * outside the table.
 */
#include "ai/goap_types.h"

namespace sk {
namespace {

// Entries must stand in enumerator order: attackMeleeOnce is 12, so its name is the thirteenth. A
// surplus name fails to compile, but a missing one leaves a null pointer at the end.
constexpr const char* kActionNames[kGOAPActionCount] = {
    "move",          "gotoPos",         "gotoMeleeRange",     "combatMoveRight",
    "combatMoveLeft", "combatMoveForward", "combatMoveBackward", "combatRunForward",
    "combatRunBackward", "lookatTarget", "weaponShow",          "weaponHide",
    "attackMeleeOnce", "attackWhirl",     "attackBerserk",      "attackMeleeTwoSwords",
    "attackBow",     "attackBoss",      "attackRoll",         "attackCounter",
    "orderAttack",   "orderDodge",      "rollToTarget",       "useLever",
    "playAnim",      "injury",          "injuryOrochi",       "death",
    "block",         "tount",           "knockdown",          "teleport"};

constexpr const char* kGoalNames[kGOAPGoalCount] = {
    "E_ORDER_ATTACK",        "E_ORDER_DODGE",        "E_ORDER_USE",        "E_GOTO",
    "E_COMBAT_MOVE_LEFT",    "E_COMBAT_MOVE_RIGHT",  "E_COMBAT_MOVE_FORWARD",
    "E_COMBAT_MOVE_BACKWARD", "E_LOOK_AT_TARGET",    "E_KILL_TARGET",      "E_DODGE",
    "E_DO_BLOCK",            "E_ALERT",              "E_CALM",             "E_USE_WORLD_OBJECT",
    "E_PLAY_ANIM",           "E_IDLE_ANIM",          "E_REACT_TO_DAMAGE",  "E_BOSS_ATTACK",
    "E_TELEPORT"};

}  // namespace

const char* GOAPActionName(E_GOAPAction kind) {
  int i = static_cast<int>(kind);
  // The invalid kind is -1, which the range test below would turn into "?".
  if (kind == E_GOAPAction::invalid) return "invalid";
  return i >= 0 && i < kGOAPActionCount ? kActionNames[i] : "?";
}

const char* GOAPGoalName(E_GOAPGoals kind) {
  int i = static_cast<int>(kind);
  if (kind == E_GOAPGoals::E_INVALID) return "E_INVALID";
  // E_TELEPORT, 19, is the last kind with a name; E_COUNT, 20, gives "?".
  return i >= 0 && i < kGOAPGoalCount ? kGoalNames[i] : "?";
}

}  // namespace sk
