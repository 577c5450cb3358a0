/*
 * Reads both node handles afresh on each call and does nothing when one yields no node.
 */
#include "player/ui_waypoint.h"

#include "platform/game_time.h"
#include "platform/scene_node.h"

namespace sk {

void UI_Waypoint::Start() {
  if (SceneNode* from = getir.Get()) Node().SetPosition(from->Position());
}

void UI_Waypoint::Update() {
  SceneNode* from = getir.Get();
  SceneNode* to = gotur.Get();
  if (!from || !to) return;
  // At speed 0.5 a 0.02 s frame covers 0.01 of the remaining way.
  float t = Clamp01(Time::DeltaTime() * speed);
  from->SetPositionAndRotation(Lerp(from->Position(), to->Position(), t), Slerp(from->Rotation(), to->Rotation(), t));
}

}  // namespace sk
