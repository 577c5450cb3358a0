/*
 * Switches a gate between locked and open, with State as the guard against repeated calls. Locking
 * takes effect at once, while unlocking changes State first and leaves the opening to a routine
 * that a new Lock or Reset can cut short.
 */
#include "world/pad_lock.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/clips/clip_player.h"
#include "platform/scene_node.h"
#include "world/world_object_effects.h"

namespace sk {

void PadLock::Initialize() {
  initialized_ = true;
  player_ = Animation.Get();
  if (!player_) player_ = Node().GetComponentInChildren<ClipPlayer>(true);
  audio_ = Node().GetComponent<AudioSource>();
}

void PadLock::Awake() {
  // A gate that starts switched off wakes only when Lock() switches it on: keep that lock.
  if (initialized_) return;
  Initialize();
  Reset();
}

void PadLock::OnEnable() {
  // An open gate hides again if something else switches its node on.
  if (State == E_State::E_OFF) HideOpen();
}

void PadLock::HideOpen() {
  if (HideWhenUnlock) Node().SetActive(false);
  CollisionOff();
}

void PadLock::CollisionOff() {
  if (SceneNode* c = Collision.Get()) c->SetActive(false);
}

void PadLock::Reset() {
  if (!initialized_) Initialize();
  State = E_State::E_OFF;
  StopAllRoutines();
  if (player_) player_->Stop();
  HideOpen();
}

void PadLock::Lock() {
  if (State == E_State::E_ON) return;
  if (!initialized_) Initialize();
  // Must precede SetActive below: OnEnable would otherwise see E_OFF and hide the gate again.
  State = E_State::E_ON;
  StopAllRoutines();  // an opening still under way ends here
  Node().SetActive(true);
  if (SceneNode* c = Collision.Get()) c->SetActive(true);
  if (player_ && !AnimON.empty() && player_->Play(AnimON)) {
    if (!AnimLoop.empty()) player_->CrossFadeQueued(AnimLoop, 0.0f, E_QueueMode::CompleteOthers);
  } else if (player_ && !AnimLoop.empty()) {
    // Reached when AnimON is empty or fails to play, so the loop starts directly.
    player_->Play(AnimLoop);
  }
  if (audio_ && SoundOn) audio_->PlayOneShot(SoundOn);
}

void PadLock::Unlock() {
  if (State == E_State::E_OFF) return;
  State = E_State::E_OFF;
  StartRoutine(HideAfterOpening());
}

TimedRoutine PadLock::HideAfterOpening() {
  co_await WaitForSeconds(0.3f);
  if (player_) {
    player_->Stop();
    if (!AnimOFF.empty()) player_->Play(AnimOFF);
  }
  if (audio_ && SoundOff) audio_->PlayOneShot(SoundOff);
  // The longer one decides: a 1.2 s sound and a 0.8 s clip hide the gate 1.5 s after Unlock,
  // counting the initial 0.3 s.
  float wait = std::max(SoundOff ? SoundOff->Length() : 0.0f, ClipLengthOf(player_, AnimOFF));
  if (wait > 0) co_await WaitForSeconds(wait);
  HideOpen();
}

}  // namespace sk
