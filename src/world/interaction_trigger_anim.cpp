/*
 * Starts the trigger's clip when the player's collider enters, with Useable deciding whether an
 * entry counts.
 */
#include "world/interaction_trigger_anim.h"

#include "platform/log.h"
#include "platform/scene_node.h"
#include "world/player_collider.h"

namespace sk {

void InteractionTriggerAnim::Start() {
  InteractionTrigger::Start();
  Useable = true;
}

void InteractionTriggerAnim::OnTriggerEnter(Collider& other) {
  if (Useable && PlayerOfCollider(other)) DoInteraction(E_InteractionType::On);
}

float InteractionTriggerAnim::DoInteraction(E_InteractionType) {
  // Cleared before the clip starts, so walking out and in again while it plays does not set it off
  // twice.
  if (DisableAfterUse) Useable = false;
  return PlayAnim();
}

SceneNode* InteractionTriggerAnim::GetEntryTransform() {
  Log("%s InteractionTriggerAnim error in call GetEntryTransform", Node().Name().c_str());
  return NodePtr();
}

void InteractionTriggerAnim::Restart() {
  Useable = true;
  RestartTrigger();
}

}  // namespace sk
