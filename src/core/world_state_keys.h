#pragma once
// Keys of the planner's world-state properties; a key's value is the index of its slot. The
// world state itself belongs to the planner (src/ai); the keys live here because the agent core
// writes properties too (activation, receive operations, orders).
#include <cstdint>

namespace sk {

enum class E_PropKey : int32_t {
  E_INVALID = -1,  // marks a property lying in the pool
  E_IDLING = 0,
  E_ORDER = 1,
  E_AT_TARGET_POS = 2,
  E_IN_DODGE = 3,
  E_ALERTED = 4,
  E_ATTACK_TARGET = 5,
  E_LOOKING_AT_TARGET = 6,
  E_IN_WEAPONS_RANGE = 7,
  E_WEAPON_IN_HANDS = 8,
  E_USE_WORLD_OBJECT = 9,
  E_PLAY_ANIM = 10,
  E_EVENT = 11,
  E_IN_BLOCK = 12,
  E_IN_COMBAT_RANGE = 13,
  E_AHEAD_OF_ENEMY = 14,
  E_BEHIND_ENEMY = 15,
  MoveToRight = 16,
  MoveToLeft = 17,
  BossIsNear = 18,  // reserved; nothing reads or writes it
  E_TELEPORT = 19,
  E_COUNT = 20,
};

}  // namespace sk
