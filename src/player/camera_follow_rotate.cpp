/*
 * Adds mouse movement to yaw and pitch, turns the node by them, then has Refresh place it relative
 * to the target.
 */
#include "player/camera_follow_rotate.h"

#include "platform/log.h"
#include "platform/scene_node.h"

namespace sk {

void CameraFollowRotate::Update() {
  Vec2 d = mouse_.Read();
  yaw += speedH * d.x;
  pitch -= speedV * d.y;
  Node().SetRotation(Quat::Euler(pitch, yaw, 0));
  Refresh();
}

void CameraFollowRotate::Refresh() {
  SceneNode* t = target.Get();
  if (!t) {
    // Logs once per loss rather than every frame; the flag clears when the target resolves again.
    if (!reportedMissing_) Log("Missing target ref !");
    reportedMissing_ = true;
    return;
  }
  reportedMissing_ = false;
  // The position is set first because LookAt aims from where the node stands.
  Node().SetPosition(offsetPositionSpace == E_Space::Self ? t->TransformPoint(offsetPosition)
                                                          : t->Position() + offsetPosition);
  if (lookAt) Node().LookAt(t->Position());
  else Node().SetRotation(t->Rotation());
}

}  // namespace sk
