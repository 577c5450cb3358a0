/*
 * Builds the text that describes an attack in diagnostics; a target whose agent has no node is
 * reported like a missing one.
 */
#include "core/agent_action_attack.h"

#include "core/agent.h"
#include "core/enum_names.h"
#include "platform/scene_node.h"

namespace sk {

std::string AgentActionAttack::ToString() const {
  std::string s = "HumanActionAttack ";
  const Agent* target = Target.Get();
  s += target && target->NodePtr() ? target->Node().Name() : std::string("no target");
  s += " ";
  s += EnumName(AttackType);
  s += " ";
  s += ActionStateName(Status);
  return s;
}

}  // namespace sk
