/*
 * Joins the mixer's listeners while enabled, remembering that mixer so leaving does not depend on
 * an engine being current.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_mixer.h"
#include "platform/engine.h"

namespace sk {

AudioListener::~AudioListener() {
  if (mixer_) mixer_->RemoveListener(this);
}

void AudioListener::OnEnable() {
  if (Engine* engine = Engine::Current()) {
    mixer_ = &engine->System<AudioMixer>();
    mixer_->AddListener(this);
  }
}

void AudioListener::OnDisable() {
  if (mixer_) mixer_->RemoveListener(this);
}

}  // namespace sk
