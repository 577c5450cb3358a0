#pragma once
// Text names of the shared enumerations, for diagnostics and for reading template and scene
// fields by name. Every enumeration listed in SK_CORE_ENUMS has a table; the first entry with a
// value wins when names alias (Max), so a value reads back as its real member.
#include <cstdint>
#include <span>
#include <string_view>

#include "core/actor_enums.h"
#include "core/game_enums.h"
#include "core/upgrade_levels.h"

namespace sk {

struct EnumEntry {
  std::string_view name;
  int32_t value;
};

#define SK_CORE_ENUMS(X)                                                                          \
  X(E_HardwareType) X(E_WeaponType) X(E_BlockState) X(E_KnockdownState) X(E_WeaponState)          \
  X(E_AttackType) X(E_EnemyType) X(E_GameState) X(E_GameType) X(E_GameDifficulty) X(E_DamageType) \
  X(E_CriticalHitType) X(E_DeadBodyType) X(E_ComboLevel) X(E_ComboLevelPrice) X(E_SwordLevel)     \
  X(E_SwordLevelPrice) X(E_HealthLevel) X(E_HealtLevelPrice) X(E_RotationType) X(E_MotionType)    \
  X(E_MoveType) X(E_LookType) X(E_InteractionObjects) X(E_InteractionType) X(E_EventTypes)        \
  X(E_Direction)

template <class E>
std::span<const EnumEntry> EnumEntries();
#define SK_DECLARE_ENUM_ENTRIES(E) template <> std::span<const EnumEntry> EnumEntries<E>();
SK_CORE_ENUMS(SK_DECLARE_ENUM_ENTRIES)
#undef SK_DECLARE_ENUM_ENTRIES

// The member's name, or "" for a value outside the enumeration.
template <class E>
std::string_view EnumName(E value) {
  for (const EnumEntry& e : EnumEntries<E>())
    if (e.value == static_cast<int32_t>(value)) return e.name;
  return {};
}

// False (and `out` untouched) when no member has that name.
template <class E>
bool EnumFromName(std::string_view name, E& out) {
  for (const EnumEntry& e : EnumEntries<E>())
    if (e.name == name) {
      out = static_cast<E>(e.value);
      return true;
    }
  return false;
}

// False when no member has that value (a stored integer from an older or damaged save).
template <class E>
bool EnumFromInt(int32_t value, E& out) {
  for (const EnumEntry& e : EnumEntries<E>())
    if (e.value == value) {
      out = static_cast<E>(value);
      return true;
    }
  return false;
}

}  // namespace sk
