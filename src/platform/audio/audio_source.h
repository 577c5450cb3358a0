#pragma once
// A sound emitter on a node: its main clip (Play, PlayDelayed, Stop, loop) and any number of
// one-shots over it (PlayOneShot), all through one mixer group. Volume, mute, pitch, group and
// position are followed by the mixer every frame, so the fields can be set while sounds play.
// Disabling or destroying the source stops its sounds (with the mixer's short fade). A source
// that is not live (disabled, or its node inactive) does not start sounds.
#include "platform/audio/audio_group.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_spatial.h"
#include "platform/audio/sound_clip.h"
#include "platform/component.h"

namespace sk {

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  const SoundClip* clip = nullptr;
  float volume = 1;        // linear, 0..1
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;  // plays the clip each time the source becomes live
  E_AudioGroup group = E_AudioGroup::Sfx;
  float spatialBlend = 0;    // 0: plain stereo, 1: attenuated and panned for the listener
  float minDistance = 1;
  float maxDistance = 40;

  // Restarts the main clip from its beginning; a missing clip plays nothing.
  void Play();
  // Starts the main clip after `seconds` of audio time (sample accurate).
  void PlayDelayed(float seconds);
  // Plays a clip once over whatever the source is playing; `volumeScale` multiplies `volume`.
  void PlayOneShot(const SoundClip* oneShot, float volumeScale = 1);
  // Stops the main clip and every one-shot.
  void Stop();
  // The main clip is playing or waiting for its delay (one-shots do not count).
  bool IsPlaying() const;
  float Time() const;  // seconds into the main clip

  SpatialParams Spatial() const { return {spatialBlend, minDistance, maxDistance}; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioMixer* Mixer();
  VoiceDef MakeDef(const SoundClip* c) const;
  AudioMixer* mixer_ = nullptr;  // the engine's; outlives every node
  VoiceId main_;
};

}  // namespace sk
