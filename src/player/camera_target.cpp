/*
 * Turns its node to face the target; without a live target the rotation stays as it was.
 */
#include "player/camera_target.h"

#include "platform/scene_node.h"

namespace sk {

void CameraTarget::LateUpdate() {
  if (SceneNode* t = m_TargetOffset.Get()) Node().LookAt(t->Position());
}

}  // namespace sk
