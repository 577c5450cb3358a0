#include "ai/agent_goap_manager.h"

#include <string_view>

#include "ai/world_state.h"
#include "core/agent.h"
#include "core/enum_names.h"

namespace sk {

AgentGOAPManager::AgentGOAPManager(Agent& agent) : Manager(*this), m_Agent(agent) {}

GOAPAction* AgentGOAPManager::GetAction(E_GOAPAction kind) const { return m_Agent.GetAction(kind); }

const WorldState& AgentGOAPManager::GetWorldState() const {
  // The planner factory makes every agent's world state, so the cast holds for live actors.
  if (const auto* ws = dynamic_cast<const WorldState*>(m_Agent.WorldState.get())) return *ws;
  return m_Empty;
}

int AgentGOAPManager::GetActorKind() const { return static_cast<int>(m_Agent.EnemyType); }

const char* AgentGOAPManager::GetActorKindName() const {
  std::string_view name = EnumName(m_Agent.EnemyType);
  return name.empty() ? "?" : name.data();
}

}  // namespace sk
