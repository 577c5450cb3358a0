/*
 * Adds up mouse movement in Update and places the camera in LateUpdate, after the target has moved
 * for the frame.
 */
#include "player/camera_control.h"

#include "platform/scene_node.h"

namespace sk {

void CameraControl::Update() {
  Vec2 d = mouse_.Read();
  currentX += d.x;
  currentY = Clamp(currentY + d.y, Y_ANGLE_MIN, Y_ANGLE_MAX);
}

void CameraControl::LateUpdate() {
  SceneNode* target = lookAt.Get();
  if (!target || !camTransform) return;
  Vec3 centre = target->Position();
  // At pitch 0 and yaw 0 the camera sits `distance` behind the centre, on -z.
  camTransform->SetPosition(centre + Quat::Euler(currentY, currentX, 0) * Vec3{0, 0, -distance});
  camTransform->LookAt(centre);
}

}  // namespace sk
