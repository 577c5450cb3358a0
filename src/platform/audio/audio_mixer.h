#pragma once
// The mixer: a fixed pool of voices summed into float stereo, through the groups "Music" and
// "Sfx" and a "Master" stage, each a level in decibels (0 dB unity, -80 dB and below silent,
// at most +20 dB). It owns the SoundCache and the output device.
//
// Threads: game code calls it on the main thread (AudioSource, AudioListener, the volume
// settings); Render(out, frames) runs on the device's callback thread, or on the main thread once
// per frame when no device is attached (headless, or no sound card), so voices advance and end
// in real time either way. One mutex guards the voices; every section it covers is short and the
// render path never allocates, logs or waits on anything else.
//
// Gain changes (volume, groups, distance) glide over kRampFrames to avoid clicks; a new voice
// starts at its level at once so attacks stay sharp; a stopped voice fades out over kRampFrames.
// When all voices are busy the oldest non-looping effect is cut for the new one (one log line
// the first time).
//
// Streamed clips (Ogg Vorbis music) play through one of kStreamCount decoders, each with a
// window of decoded frames that the render path refills a block at a time, so a track is never
// decoded whole and a loop runs on through its seam without a gap. A decoder stays open on its
// last track when the voice ends, so playing that track again only rewinds (no allocation);
// opening one for another track allocates, on the main thread, when it starts. Damaged audio
// found while playing is logged once from the main thread (the render path never logs).
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_group.h"
#include "platform/audio/audio_spatial.h"
#include "platform/audio/sound_cache.h"
#include "platform/engine.h"

namespace sk {

class AudioSource;
class AudioListener;
struct MixCursor;

struct VoiceId {
  int index = -1;
  uint32_t generation = 0;
  bool IsValid() const { return index >= 0; }
};

struct VoiceDef {
  const SoundClip* clip = nullptr;
  E_AudioGroup group = E_AudioGroup::Sfx;
  float gain = 1;            // linear, before the group
  StereoGains pan;           // spatial gains (distance and balance)
  float pitch = 1;           // playback speed, 0.05..4
  bool loop = false;
  float delay = 0;           // seconds of audio time before the first sample
  AudioSource* owner = nullptr;  // keeps gains in step with the source each frame
  float volumeScale = 1;     // a one-shot's own scale on its owner's volume
};

class AudioMixer : public EngineSystem {
 public:
  static constexpr int kVoiceCount = 32;
  static constexpr int kDefaultSampleRate = 48000;
  static constexpr int kRampFrames = 256;
  static constexpr int kScratchFrames = 1024;  // rendering without a device, per pass
  static constexpr int kStreamCount = 4;  // streamed voices at once: a track and its cross-fade, twice

  AudioMixer();
  ~AudioMixer() override;

  // Voices (main thread).
  VoiceId Play(const VoiceDef& def);
  void Stop(VoiceId voice);
  void StopOwner(const AudioSource* owner);  // every voice of a source
  void ForgetOwner(const AudioSource* owner);  // the source dies: stop and drop the pointers
  bool IsPlaying(VoiceId voice) const;       // delayed voices count as playing
  float VoiceTime(VoiceId voice) const;      // seconds into the clip, 0 when not playing
  int ActiveVoices() const;
  int HighWaterMark() const { return highWater_; }

  // Parameters "Master", "Music" and "Sfx" in decibels; unknown names log one line.
  bool SetFloat(std::string_view parameter, float db);
  bool GetFloat(std::string_view parameter, float& db) const;
  void SetGroupVolume(E_AudioGroup group, float db);
  float GroupVolume(E_AudioGroup group) const;

  // The listener that hears spatial sounds: the most recently enabled one. Without one, spatial
  // sounds play unattenuated in the centre.
  void AddListener(AudioListener* listener);
  void RemoveListener(AudioListener* listener);
  AudioListener* Listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }

  SoundCache& Sounds() { return sounds_; }

  // Output. Attaching a device switches per-frame rendering off; its callback pulls the mix.
  int SampleRate() const { return sampleRate_; }
  void SetSampleRate(int rate);
  void AttachDevice(std::unique_ptr<AudioDevice> device);
  void CloseDevice();
  bool HasDevice() const { return device_ != nullptr; }
  // Mixes `frames` frames of interleaved float stereo into `out` (overwriting it). Any thread.
  void Render(float* out, int frames);
  // Without a device: each frame's rendered blocks are handed here (main thread), e.g. to capture.
  void SetOutputTap(std::function<void(const float* stereo, int frames)> tap) { tap_ = std::move(tap); }
  // Without a device: each group's share of the mix before the master's soft clip (`stems[g]`,
  // interleaved stereo, E_AudioGroup order), e.g. to measure music against effects. Costs a second
  // pass over the frame's samples only while a tap is set.
  using StemTap = std::function<void(const float* const* stems, int frames)>;
  void SetStemTap(StemTap tap);

  // EngineSystem, frame step 7: follow sources and the listener; render the frame's audio when no
  // device pulls it.
  void Render() override;

 private:
  struct Stream;  // a decoder and its window of decoded frames (audio_mixer_stream.cpp)

  struct Voice {
    const SoundClip* clip = nullptr;
    AudioSource* owner = nullptr;  // main thread only
    double position = 0;           // in clip frames
    double step = 1;               // clip frames per output frame
    float gain = 1;
    StereoGains pan;
    float volumeScale = 1;
    float curL = 0, curR = 0;      // applied gains (render side)
    float rampToL = 0, rampToR = 0;
    float incL = 0, incR = 0;
    int rampLeft = 0;
    int delayFrames = 0;
    uint64_t order = 0;            // start order, for stealing the oldest
    uint32_t generation = 0;
    E_AudioGroup group = E_AudioGroup::Sfx;
    float pitch = 1;
    bool active = false;
    bool loop = false;
    bool fresh = false;            // no block rendered yet: start at full level
    bool stopping = false;
    int stream = -1;               // the decoder of a streamed clip
    double streamPos = 0;          // in frames decoded since the start, laps included
  };

  int FindSlot();
  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  double StepFor(const SoundClip& clip, float pitch) const;
  void FollowSources();
  void MixVoice(Voice& v, float* out, int frames, const float* groupGain);
  // Streams (under the lock).
  int AcquireStream(const SoundClip& clip);
  void EndVoice(Voice& v);  // inactive, its decoder free for the next streamed voice
  void ReleaseStream(int stream);
  void SetStreamLoop(int stream, bool loop);
  bool MixStreamed(Voice& v, float* out, int first, int frames, MixCursor& c);
  void ReportStreams();     // main thread: damage found while playing, one line each
  void RenderLocked(float* out, int frames, float* const* stems);
  static void SoftClip(float* out, int samples);

  mutable std::mutex mutex_;
  Voice voices_[kVoiceCount];
  float groupDb_[kAudioGroupCount] = {0, 0};
  float masterDb_ = 0;
  int sampleRate_ = kDefaultSampleRate;
  uint64_t nextOrder_ = 1;
  int highWater_ = 0;
  bool reportedFull_ = false;
  std::vector<AudioListener*> listeners_;
  std::unique_ptr<AudioDevice> device_;
  double owedFrames_ = 0;
  std::vector<float> scratch_;  // per-frame rendering without a device, sized once
  std::function<void(const float*, int)> tap_;
  StemTap stemTap_;
  std::vector<float> stemScratch_;  // kAudioGroupCount stereo blocks of kScratchFrames, while a stem tap is set
  SoundCache sounds_;
  std::unique_ptr<Stream> streams_[kStreamCount];
  bool reportedStreamsBusy_ = false;
};

}  // namespace sk
