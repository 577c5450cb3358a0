#include "world/teleport.h"

#include "core/agent.h"
#include "core/i_world_state.h"
#include "platform/physics/collider.h"
#include "platform/scene_node.h"

namespace sk {

void Teleport::OnTriggerEnter(Collider& other) {
  Agent* hero = other.Node().GetComponent<Agent>();
  if (!hero || !hero->IsPlayer()) return;
  // What the hero's component does when told of a teleport: stand still and let the planner go.
  hero->BlackBoard._Stop = true;
  hero->BlackBoard.TeleportDestination = Handle<Teleport>(this);
  if (hero->WorldState) hero->WorldState->SetWSProperty(E_PropKey::E_TELEPORT, true);
}

}  // namespace sk
