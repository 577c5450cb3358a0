#pragma once
// The planner's two vocabularies: kinds of planner actions (node numbers of the search, at most
// 32) and kinds of goals (at most one of each per actor). Values are fixed: they index tables.
#include <cstdint>

#include "core/planner_types.h"

namespace sk {

enum class E_GOAPAction : int32_t {
  invalid = -1,
  move = 0,
  gotoPos = 1,
  gotoMeleeRange = 2,
  combatMoveRight = 3,
  combatMoveLeft = 4,
  combatMoveForward = 5,
  combatMoveBackward = 6,
  combatRunForward = 7,
  combatRunBackward = 8,
  lookatTarget = 9,
  weaponShow = 10,
  weaponHide = 11,
  attackMeleeOnce = 12,
  attackWhirl = 13,
  attackBerserk = 14,
  attackMeleeTwoSwords = 15,
  attackBow = 16,
  attackBoss = 17,
  attackRoll = 18,
  attackCounter = 19,
  orderAttack = 20,
  orderDodge = 21,
  rollToTarget = 22,
  useLever = 23,
  playAnim = 24,
  injury = 25,
  injuryOrochi = 26,
  death = 27,
  block = 28,
  tount = 29,
  knockdown = 30,
  teleport = 31,
  count = 32,
};

enum class E_GOAPGoals : int32_t {
  E_INVALID = -1,
  E_ORDER_ATTACK = 0,
  E_ORDER_DODGE = 1,
  E_ORDER_USE = 2,
  E_GOTO = 3,
  E_COMBAT_MOVE_LEFT = 4,
  E_COMBAT_MOVE_RIGHT = 5,
  E_COMBAT_MOVE_FORWARD = 6,
  E_COMBAT_MOVE_BACKWARD = 7,
  E_LOOK_AT_TARGET = 8,
  E_KILL_TARGET = 9,
  E_DODGE = 10,
  E_DO_BLOCK = 11,
  E_ALERT = 12,
  E_CALM = 13,
  E_USE_WORLD_OBJECT = 14,
  E_PLAY_ANIM = 15,
  E_IDLE_ANIM = 16,
  E_REACT_TO_DAMAGE = 17,
  E_BOSS_ATTACK = 18,
  E_TELEPORT = 19,
  E_COUNT = 20,
};

constexpr int kGOAPActionCount = static_cast<int>(E_GOAPAction::count);
constexpr int kGOAPGoalCount = static_cast<int>(E_GOAPGoals::E_COUNT);

// Enumerator names for log lines; "?" outside the range.
const char* GOAPActionName(E_GOAPAction kind);
const char* GOAPGoalName(E_GOAPGoals kind);

}  // namespace sk
