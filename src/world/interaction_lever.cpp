/*
 * Plays a lever's on or off clip and times the end of the interaction by the clip's length.
 * DoInteraction starts the effects and the clip, then schedules a message that HandleMessage
 * routes to AnimationDone. Restart undoes all of this, whether or not the clip has finished.
 */
#include "world/interaction_lever.h"

#include "platform/clips/clip_player.h"
#include "platform/scene_node.h"
#include "world/world_object_effects.h"

namespace sk {
namespace {
const MessageId kAnimationDone = Intern("AnimationDone");
}  // namespace

void InteractionLever::Awake() { Node().SetLayer(kLeverLayer); }

ClipPlayer* InteractionLever::Player() {
  if (SceneNode* object = InteractionObject.Get())
    if (ClipPlayer* p = object->GetComponentInChildren<ClipPlayer>(true)) return p;
  return Animation.Get();
}

void InteractionLever::Start() {
  if (ClipPlayer* p = Player()) p->SetWrapMode(E_WrapMode::Once);
}

SceneNode* InteractionLever::GetEntryTransform() {
  SceneNode* root = RootTransform.Get();
  return root ? root : NodePtr();
}

float InteractionLever::DoInteraction(E_InteractionType type) {
  OnInteractionStart();
  if (DisableAfterUse) InteractionObjectUsable = false;
  const std::string& clip = type == E_InteractionType::On ? AnimON : AnimOFF;
  // Leaving E_OFF makes IsAtRest false from the moment of the pull, not from the end of the clip.
  State = type == E_InteractionType::On ? E_State::E_GOING_ON : E_State::E_GOING_OFF;
  ClipPlayer* p = Player();
  if (p && !clip.empty()) p->Play(clip);
  float length = ClipLengthOf(p, clip);
  Invoke(kAnimationDone, length);
  return length;
}

void InteractionLever::AnimationDone() {
  OnInteractionEnd();
  // The state stays as DoInteraction left it: only Restart makes the lever usable again.
  if (DisableAfterUse) Node().SetActive(false);
}

void InteractionLever::Restart() {
  // A message still pending from an earlier pull would otherwise run AnimationDone after the
  // restart and could switch the node off again.
  CancelInvoke(kAnimationDone);
  State = E_State::E_OFF;
  Node().SetActive(true);
  PoseAtFirstFrame(Player(), AnimON);
  InteractionGameObject::Restart();
}

void InteractionLever::HandleMessage(MessageId name, const MessageArg&) {
  if (name == kAnimationDone) AnimationDone();
}

}  // namespace sk
