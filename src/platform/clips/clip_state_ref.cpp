// ClipStateRef: a clip's state through its index; reads the newest running instance.
#include "platform/clips/clip_player.h"

namespace sk {
namespace {
// Name() returns a reference, so an invalid ref needs a string that outlives the call.
const std::string kNoName;
}

const std::string& ClipStateRef::Name() const { return IsValid() ? player_->clips_[clip_]->name : kNoName; }
float ClipStateRef::Length() const { return IsValid() ? player_->clips_[clip_]->length : 0.0f; }
float ClipStateRef::Time() const { return IsValid() ? static_cast<float>(player_->Current(clip_).time) : 0.0f; }

void ClipStateRef::SetTime(float t) {
  if (!IsValid()) return;
  auto& in = player_->Current(clip_);
  // The jump itself fires nothing: Advance collects events from the new time onwards. Marking a
  // playing state fresh makes an event exactly at t due in the next Advance.
  in.time = t;
  in.fresh = in.enabled;
}

float ClipStateRef::NormalizedTime() const {
  float len = Length();
  // Time is not wrapped, so a looping 2 s clip at time 3 reads 1.5. A zero-length clip reads 0
  // instead of dividing by zero.
  return len > 0 ? Time() / len : 0.0f;
}

void ClipStateRef::SetNormalizedTime(float t) { SetTime(t * Length()); }

// The first instances are one per clip in clip order, so the clip index reaches the base state
// directly, not a running copy.
float ClipStateRef::Speed() const { return IsValid() ? player_->instances_[clip_].speed : 0.0f; }
int ClipStateRef::Layer() const { return IsValid() ? player_->instances_[clip_].layer : 0; }
E_WrapMode ClipStateRef::WrapMode() const {
  return IsValid() ? player_->instances_[clip_].wrap : E_WrapMode::Default;
}
E_ClipBlendMode ClipStateRef::BlendMode() const {
  return IsValid() ? player_->instances_[clip_].blend : E_ClipBlendMode::Blend;
}

// Settings belong to the clip: the base state and every running copy take them.
#define SK_FOR_EACH_INSTANCE(body)                                    \
  if (!IsValid()) return;                                             \
  for (auto& in : player_->instances_)                                \
    if (in.inUse && in.clipIndex == clip_) { body; }

void ClipStateRef::SetSpeed(float s) { SK_FOR_EACH_INSTANCE(in.speed = s) }
// Waiting copies change layer too, and Advance then tests the new layer to decide whether they may
// start.
void ClipStateRef::SetLayer(int layer) { SK_FOR_EACH_INSTANCE(in.layer = layer) }
void ClipStateRef::SetWrapMode(E_WrapMode mode) { SK_FOR_EACH_INSTANCE(in.wrap = mode) }
void ClipStateRef::SetBlendMode(E_ClipBlendMode mode) { SK_FOR_EACH_INSTANCE(in.blend = mode) }
#undef SK_FOR_EACH_INSTANCE

float ClipStateRef::Weight() const { return IsValid() ? player_->Current(clip_).weight : 0.0f; }

void ClipStateRef::SetWeight(float w) {
  if (!IsValid()) return;
  auto& in = player_->Current(clip_);
  // Equal weight and target end any running fade. Setting 0.5 during a fade-out holds it at 0.5,
  // and its events fire again because Advance checks for a target above 0.
  in.weight = in.targetWeight = w;
  in.fadeRate = 0;
}

bool ClipStateRef::Enabled() const { return IsValid() && player_->Current(clip_).enabled; }

void ClipStateRef::SetEnabled(bool on) {
  if (!IsValid()) return;
  auto& in = player_->Current(clip_);
  // Acts only on a change, so enabling a state that already plays does not start it anew.
  if (on && !in.enabled) player_->StartInstance(in);
  else if (!on && in.enabled) player_->StopInstance(in);
}

bool ClipStateRef::IsPlaying() const { return Enabled(); }

}  // namespace sk
