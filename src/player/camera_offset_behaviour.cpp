/*
 * Keeps the camera's offset as the position of a separate node, so that a tween can move it
 * independently of the hero. Awake creates the node, Activate and camera triggers change its
 * position, and GetCameraPosition adds that position, scaled, to the hero's.
 */
#include "player/camera_offset_behaviour.h"

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/scene_node.h"
#include "platform/tween/tween_system.h"
#include "player/camera_behaviour.h"
#include "world/trigger_camera.h"

namespace sk {

namespace {
const MessageId kActivate = Intern("Activate");
}  // namespace

void CameraOffsetBehaviour::Awake() {
  MyTransform = &Node();
  SceneNode* offset = Engine::Current()->CreateNode("CameraOffset");
  offset->SetPosition(DefaultOffset);
  Offset = offset->Handle();
}

void CameraOffsetBehaviour::OnDestroy() {
  // The node may already be queued for destruction, for instance when the scene is closing, and
  // must not be destroyed twice.
  if (SceneNode* n = Offset.Get(); n && !n->IsPendingDestroy()) Engine::Current()->Destroy(n);
}

Vec3 CameraOffsetBehaviour::GetCameraPosition() const {
  const SceneNode* offset = Offset.Get();
  // With the default offset (0, 8, -4) the rig stands (0, 7.2, -3.6) from the hero. The default
  // also stands in when the node is gone.
  return MyTransform->Position() + (offset ? offset->Position() : DefaultOffset) * kOffsetScale;
}

void CameraOffsetBehaviour::Activate(SceneNode& spawn) {
  if (SceneNode* offset = Offset.Get()) {
    // A tween still running would go on moving the node and overwrite the position set below.
    if (TweenSystem* tweens = TweenSystem::Current()) tweens->Stop(*offset);
    offset->SetPosition(spawn.TransformDirection(DefaultOffset));
  }
  if (CameraBehaviour* camera = CameraBehaviour::Instance()) camera->Reset();
}

void CameraOffsetBehaviour::HandleMessage(MessageId name, const MessageArg& arg) {
  if (name != kActivate || arg.kind != MessageArg::E_Kind::Node) return;
  if (SceneNode* spawn = arg.node.Get()) Activate(*spawn);
}

void CameraOffsetBehaviour::OnTriggerEnter(Collider& other) {
  TriggerCamera* trigger = other.Node().GetComponent<TriggerCamera>();
  SceneNode* offset = Offset.Get();
  if (!trigger || !offset) return;
  SceneNode* to = trigger->CameraOffset.Get();
  // Only a trigger with a destination can switch at once; one without goes back to DefaultOffset
  // through the tween below, even when its Time is 0.
  if (to && trigger->Time == 0) {
    if (TweenSystem* tweens = TweenSystem::Current()) tweens->Stop(*offset);
    offset->SetPosition(to->LocalPosition());
    return;
  }
  TweenSystem* tweens = TweenSystem::Current();
  if (!tweens) return;
  TweenMoveDef move;
  move.path.Add(to ? to->LocalPosition() : DefaultOffset);
  move.time = trigger->Time;
  move.delay = 0;
  tweens->MoveAlongPath(*offset, move);
}

}  // namespace sk
