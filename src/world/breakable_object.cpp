/*
 * Plays a prop's break and then switches the prop off. Awake finds the root and the clip player,
 * Break starts the clip and effects and books a delayed message, and HandleMessage turns that
 * message into OnDone. Active drops at once, while the nodes stay on until OnDone.
 */
#include "world/breakable_object.h"

#include <algorithm>

#include "platform/clips/clip_player.h"
#include "world/world_object_effects.h"

namespace sk {
namespace {
const MessageId kOnDone = Intern("OnDone");
}  // namespace

void BreakableObject::Initialize() {
  Root = NodePtr();
  SceneNode* prop = BreakableGameObject.Get();
  Animation = prop ? prop->GetComponentInChildren<ClipPlayer>(true) : nullptr;
  if (Animation) Animation->SetWrapMode(E_WrapMode::Once);
}

void BreakableObject::Break() {
  Active = false;
  if (Animation && !AnimBreak.empty()) Animation->Play(AnimBreak);
  float longest = ClipLengthOf(Animation, AnimBreak);
  for (const InteractionParticle& e : Emitters) {
    StartEffect(e, e.LinkOnRoot ? Root : nullptr, *this);
    longest = std::max(longest, e.Delay + e.Life);
  }
  for (const InteractionSound& s : Sounds) {
    StartEffect(s, *this);
    longest = std::max(longest, s.Delay + s.Life);
  }
  // With a 0.8 s clip and an emitter of delay 0.5 and life 1.0, longest is 1.5 and OnDone is due
  // after 1.6 s, just past the last effect.
  Invoke(kOnDone, longest + 0.1f);
  // Runs within the same call, so a subclass's payout does not wait for the effects.
  OnStart();
}

void BreakableObject::OnDone() {
  Node().SetActive(false);
  if (SceneNode* prop = BreakableGameObject.Get()) prop->SetActive(false);
}

void BreakableObject::Restart() {
  // A break still playing out must not switch the restarted prop off later.
  CancelInvoke(kOnDone);
  PoseAtFirstFrame(Animation, AnimBreak);
  Active = true;
}

void BreakableObject::Enable() {
  Node().SetActive(true);
  if (SceneNode* prop = BreakableGameObject.Get()) prop->SetActive(true);
}

void BreakableObject::Disable() {
  Node().SetActive(false);
  if (SceneNode* prop = BreakableGameObject.Get()) prop->SetActive(false);
}

void BreakableObject::HandleMessage(MessageId name, const MessageArg&) {
  if (name == kOnDone) OnDone();
}

}  // namespace sk
