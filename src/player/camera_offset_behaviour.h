#pragma once
// On the hero: where the camera rig wants to be. Keeps a root node "CameraOffset" whose position
// is the current offset from the hero (made at creation at DefaultOffset). The spawn point turns
// the default offset on "Activate"; camera triggers the hero walks into switch it at once or
// tween it over their Time. The rig stands at 90 % of the offset.
#include "platform/component.h"
#include "platform/math3d.h"

namespace sk {

class CameraOffsetBehaviour : public Component {
 public:
  static constexpr float kOffsetScale = 0.9f;

  Vec3 DefaultOffset{0, 8, -4};
  NodeHandle Offset;        // the "CameraOffset" node
  SceneNode* OffsetTransform() const { return Offset.Get(); }
  SceneNode* MyTransform = nullptr;

  Vec3 GetCameraPosition() const;
  void Activate(SceneNode& spawn);

  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void HandleMessage(MessageId name, const MessageArg& arg) override;
};

}  // namespace sk
