/*
 * Turns a source's fields into voice definitions and plays them through the engine's mixer. The
 * source keeps only the id of its main voice, in main_; one-shots are reached through the owner
 * pointer their voices carry, which the mixer must drop before the source goes away.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_listener.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace sk {

AudioSource::~AudioSource() {
  if (mixer_) mixer_->ForgetOwner(this);
}

AudioMixer* AudioSource::Mixer() {
  if (!mixer_) {
    Engine* engine = Engine::Current();
    if (engine) mixer_ = &engine->System<AudioMixer>();
  }
  return mixer_;
}

VoiceDef AudioSource::MakeDef(const SoundClip* c) const {
  VoiceDef def;
  def.clip = c;
  def.group = group;
  def.gain = mute ? 0.0f : volume;
  def.pitch = pitch;
  def.owner = const_cast<AudioSource*>(this);
  // mixer_ must already be set, so callers go through Mixer() first. The pan is worked out now
  // because a new voice starts at its first level without a glide.
  if (const AudioListener* l = mixer_->Listener())
    def.pan = SpatialGains(Spatial(), Node().Position(), l->Node().WorldTransform());
  return def;
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
  if (!IsLive()) {
    Log("AudioSource on '%s': cannot play while disabled or inactive", NodePtr() ? Node().Name().c_str() : "?");
    return;
  }
  AudioMixer* m = Mixer();
  if (!m) return;
  m->Stop(main_);
  // Cleared before the clip check, so a source without a clip does not keep the old voice's id.
  main_ = {};
  if (!clip) return;  // a missing resource leaves the source silent
  VoiceDef def = MakeDef(clip);
  def.loop = loop;
  def.delay = seconds;
  main_ = m->Play(def);
}

void AudioSource::PlayOneShot(const SoundClip* oneShot, float volumeScale) {
  if (!oneShot) {
    Log("AudioSource on '%s': PlayOneShot without a clip", NodePtr() ? Node().Name().c_str() : "?");
    return;
  }
  if (!IsLive()) return;
  AudioMixer* m = Mixer();
  if (!m) return;
  VoiceDef def = MakeDef(oneShot);
  def.volumeScale = volumeScale;
  m->Play(def);
}

void AudioSource::Stop() {
  // StopOwner reaches the main voice and the one-shots alike.
  if (mixer_) mixer_->StopOwner(this);
  main_ = {};
}

bool AudioSource::IsPlaying() const { return mixer_ && mixer_->IsPlaying(main_); }

float AudioSource::Time() const { return mixer_ ? mixer_->VoiceTime(main_) : 0.0f; }

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (mixer_) mixer_->ForgetOwner(this);
}

}  // namespace sk
