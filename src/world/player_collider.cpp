/*
 * Resolves a collider to the hero's agent; the agent must sit on the very node that carries the
 * character controller.
 */
#include "world/player_collider.h"

#include "core/agent.h"
#include "platform/physics/character_controller.h"
#include "platform/scene_node.h"

namespace sk {

Agent* PlayerOfCollider(Collider& other) {
  auto* controller = dynamic_cast<CharacterController*>(&other);
  if (!controller) return nullptr;
  Agent* agent = controller->Node().GetComponent<Agent>();
  return agent && agent->IsPlayer() ? agent : nullptr;
}

}  // namespace sk
