#pragma once
// A menu camera that glides to a mount: each frame it blends its position and rotation towards
// the mount's by `speed` (per frame, not per second) and sets the camera's field of view to
// zoom + 60.
#include "platform/component.h"
#include "platform/component_registry.h"
#include "platform/math3d.h"

namespace sk {

class Camera;

class CamController : public Component {
 public:
  NodeHandle currentMount;
  ComponentRef<Camera> cameraa;
  float speed = 0.1f;
  float zoom = 0;
  Vec3 lastPosition;

  void setMount(SceneNode* mount) { currentMount = mount ? mount->Handle() : NodeHandle{}; }
  void Update() override;
};

}  // namespace sk
