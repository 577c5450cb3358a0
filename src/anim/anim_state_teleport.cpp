/*
 * Carries an actor to a marker's destination through a timed routine; the state itself only stops
 * the motion, plays the idle clip and starts that routine. The routine validates the marker,
 * waits, fades, moves the actor and then releases the state.
 */
#include "anim/anim_states.h"

#include "anim/anim_set.h"
#include "anim/i_teleport_links.h"
#include "core/agent.h"
#include "core/agent_action_teleport.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace sk {

void AnimStateTeleport::Initialize(AgentAction* action) {
  Action = static_cast<AgentActionTeleport*>(action);
  BlackBoard& bb = BB();
  bb.MotionType = E_MotionType::None;
  bb.MoveDir = Vec3::Zero();
  bb.Speed = 0;
  if (AnimSet* set = Set()) CrossFade(set->GetIdleAnim(bb.WeaponSelected, bb.WeaponState), 0.2f);
  if (Owner) Owner->StartRoutine(TeleportRoutine(Action));
}

TimedRoutine AnimStateTeleport::TeleportRoutine(AgentActionTeleport* action) {
  ITeleportLinks* links = ITeleportLinks::Instance();
  TeleportMarker m;
  if (!action || !links || !links->ReadMarker(action->Teleport, m) || !m.Destination) {
    Log("%s: teleport without a marker or destination; refused", Transform->Name().c_str());
    // The action is failed only while this state still holds it.
    if (action == Action && action) action->SetFailed();
    Action = nullptr;
    Release();
    co_return;
  }
  // The destination is kept as a handle and the fade flag as a copy, because both are needed after
  // waits during which the node or the action may change.
  NodeHandle destination = m.Destination->Handle();
  bool fade = action->FadeGui;
  co_await WaitForSeconds(m.TeleportDelay);

  bool player = Owner->IsPlayer();
  Vec3 cameraOffset;
  bool hasCamera = player && links->MainCameraPosition(cameraOffset);
  // The camera offset has to be taken before the move, while the actor still stands at its old
  // position.
  if (hasCamera) cameraOffset = Transform->InverseTransformPoint(cameraOffset);
  if (m.Sound) Owner->SoundPlay(m.Sound);
  if (fade) links->FadeGuiOut(m.FadeOUtTime);
  // The extra 0.1 s places the jump after the fade: a 0.5 s fade-out gives a 0.6 s wait.
  co_await WaitForSeconds(m.FadeOUtTime + 0.1f);

  Owner->Teleport(destination.Get());
  if (hasCamera) {
    Vec3 position = Transform->Position();
    // The offset is added as it was measured, without turning it with the new heading.
    links->ReactivateCamera(position + cameraOffset, position);
  }
  if (fade) links->FadeGuiIn(m.FadeInTime);
  Release();
}

void AnimStateTeleport::OnDeactivate() {
  Finish(Action);
}

}  // namespace sk
