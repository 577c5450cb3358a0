/*
 * Closes a fixed share of the remaining gap per Update: at speed 0.1 a gap of 10 m becomes 9, then
 * 8.1.
 */
#include "player/cam_controller.h"

#include "platform/render/camera.h"
#include "platform/scene_node.h"

namespace sk {

void CamController::Update() {
  SceneNode* mount = currentMount.Get();
  if (!mount) return;
  SceneNode& self = Node();
  Vec3 pos = Lerp(self.Position(), mount->Position(), speed);
  self.SetPositionAndRotation(pos, Slerp(self.Rotation(), mount->Rotation(), speed));
  if (Camera* cam = cameraa.Get()) cam->fieldOfView = zoom + 60;
  lastPosition = pos;
}

}  // namespace sk
