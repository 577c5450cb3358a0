/*
 * Switches off the volume's whole node, not just this component.
 */
#include "world/trigger_camera.h"

#include "platform/scene_node.h"

namespace sk {

void TriggerCamera::Disable() { Node().SetActive(false); }

}  // namespace sk
