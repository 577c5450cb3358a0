#pragma once
// Clip answers several enemy tables share word for word (stepping, guard and knockdown clips).
// Free functions over static text, so a table states which answers it shares in one line.
#include <string_view>

#include "core/actor_enums.h"

namespace sk::enemy_clips {

inline std::string_view IdleDrawnOrNot(E_WeaponState posture, std::string_view drawn, std::string_view sheathed) {
  return posture != E_WeaponState::NotInHands ? drawn : sheathed;
}

// Walking with the weapon drawn: one clip per direction, left for anything else.
inline std::string_view CombatStep(E_MoveType move) {
  switch (move) {
    case E_MoveType::Forward: return "combatMoveF";
    case E_MoveType::Backward: return "combatMoveB";
    case E_MoveType::StrafeRight: return "combatMoveR";
    default: return "combatMoveL";
  }
}

// Running with the weapon drawn: forward or backward only; sideways runs stand still.
inline std::string_view CombatRun(E_MoveType move, std::string_view forward, std::string_view backward) {
  switch (move) {
    case E_MoveType::Forward: return forward;
    case E_MoveType::Backward: return backward;
    default: return "idle";
  }
}

inline std::string_view Guard(E_BlockState phase) {
  switch (phase) {
    case E_BlockState::Start: return "blockStart";
    case E_BlockState::Loop: return "blockLoop";
    case E_BlockState::Failed: return "blockFailed";
    case E_BlockState::HitBlocked: return "blockHit";
    default: return "blockEnd";
  }
}

// Falling, lying, standing up and being finished on the ground; empty for anything else.
inline std::string_view Knockdown(E_KnockdownState phase) {
  switch (phase) {
    case E_KnockdownState::Down: return "knockdown";
    case E_KnockdownState::Loop: return "knockdownLoop";
    case E_KnockdownState::Up: return "knockdownUp";
    case E_KnockdownState::Fatality: return "knockdownDeath";
    default: return "";
  }
}

}  // namespace sk::enemy_clips
