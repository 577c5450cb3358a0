/*
 * Gives actions, their states and their types readable names for diagnostics.
 */
#include "core/agent_action.h"

namespace sk {

std::string AgentAction::ToString() const { return std::string(ActionTypeName(Type)); }

std::string_view ActionStateName(AgentAction::E_State state) {
  switch (state) {
    case AgentAction::E_State::E_ACTIVE: return "E_ACTIVE";
    case AgentAction::E_State::E_SUCCESS: return "E_SUCCESS";
    case AgentAction::E_State::E_FAILED: return "E_FAILED";
    case AgentAction::E_State::E_UNUSED: return "E_UNUSED";
  }
  // Reached only by a value outside the four enumerators, such as one cast from an integer; the
  // result is an empty view.
  return {};
}

std::string_view ActionTypeName(AgentAction::E_Type type) {
  // Indexed by the enum's integer value, so the order must follow E_Type and a new type needs its
  // name at the same position.
  static constexpr std::string_view kNames[] = {
      "E_IDLE",          "E_MOVE",       "E_GOTO",         "E_COMBAT_MOVE",      "E_ATTACK",    "E_ATTACK_ROLL",
      "E_ATTACK_JUMP",   "E_ATTACK_WHIRL", "E_INJURY",     "E_DAMAGE_BLOCKED",   "E_BLOCK",     "E_ROLL",
      "E_INCOMMING_ATTACK", "E_WEAPON_SHOW", "Rotate",     "E_USE_LEVER",        "E_PLAY_ANIM", "E_PLAY_IDLE_ANIM",
      "E_DEATH",         "E_KNOCKDOWN",  "Teleport",       "E_COUNT"};
  const int i = static_cast<int>(type);
  // The 22 names cover 0 to 21; -1 or 22 gives "unknown" instead of reading past the table.
  return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : std::string_view("unknown");
}

}  // namespace sk
