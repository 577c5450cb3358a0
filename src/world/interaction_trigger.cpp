/*
 * Plays a mechanism's single clip between the shared start and end effects. PlayAnim schedules a
 * message for the clip's end, which HandleMessage passes to AnimationDone. PlayAnim and
 * RestartTrigger are separate from the virtual methods so that a derived trigger can wrap them
 * with its own state.
 */
#include "world/interaction_trigger.h"

#include "platform/clips/clip_player.h"
#include "platform/scene_node.h"
#include "world/world_object_effects.h"

namespace sk {
namespace {
const MessageId kAnimationDone = Intern("AnimationDone");
}  // namespace

ClipPlayer* InteractionTrigger::Player() {
  if (SceneNode* object = InteractionObject.Get())
    if (ClipPlayer* p = object->GetComponentInChildren<ClipPlayer>(true)) return p;
  return Animation.Get();
}

void InteractionTrigger::Start() {
  if (ClipPlayer* p = Player()) p->SetWrapMode(E_WrapMode::Once);
}

SceneNode* InteractionTrigger::GetEntryTransform() {
  SceneNode* root = RootTransform.Get();
  return root ? root : NodePtr();
}

float InteractionTrigger::PlayAnim() {
  OnInteractionStart();
  ClipPlayer* p = Player();
  if (p && !Anim.empty()) p->Play(Anim);
  float length = ClipLengthOf(p, Anim);
  Invoke(kAnimationDone, length);
  return length;
}

float InteractionTrigger::DoInteraction(E_InteractionType) { return PlayAnim(); }

void InteractionTrigger::AnimationDone() {
  OnInteractionEnd();
  if (DisableAfterUse) Node().SetActive(false);
}

void InteractionTrigger::RestartTrigger() {
  // Cancelled first, because a pending end message could hide the trigger again after it has been
  // restarted.
  CancelInvoke(kAnimationDone);
  Node().SetActive(true);
  // The clip may have stopped at any point, so the pose is put back to its start.
  PoseAtFirstFrame(Player(), Anim);
  InteractionGameObject::Restart();
}

void InteractionTrigger::Restart() { RestartTrigger(); }

void InteractionTrigger::HandleMessage(MessageId name, const MessageArg&) {
  if (name == kAnimationDone) AnimationDone();
}

}  // namespace sk
