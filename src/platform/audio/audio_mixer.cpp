/*
 * Mixes the active voices into a stereo block and keeps their state from one block to the next.
 * Play fills a slot in voices_, FollowSources then copies each live source's settings into its
 * voices, and MixVoice moves the applied gains towards them and ends the voice. RenderLocked sums
 * the voices and soft-clips the result. The voices are guarded by mutex_, which is not recursive,
 * so helpers that use them without locking (Find, FindSlot, MixVoice, RenderLocked) expect the
 * caller to hold it.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_mix_samples.h"
#include "platform/audio/audio_source.h"
#include "platform/game_time.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
constexpr float kMinDb = -80.0f;
constexpr float kMaxDb = 20.0f;
float ClampDb(float db) { return std::isnan(db) ? 0.0f : Clamp(db, kMinDb, kMaxDb); }

}  // namespace


void AudioMixer::SetSampleRate(int rate) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (rate < 8000 || rate > 192000) return;
  sampleRate_ = rate;
  for (Voice& v : voices_)
    if (v.active) v.step = StepFor(*v.clip, v.pitch);
}

void AudioMixer::AttachDevice(std::unique_ptr<AudioDevice> device) {
  CloseDevice();
  device_ = std::move(device);
}

// Takes no lock, so a callback blocked on mutex_ can still finish while Close runs. Does nothing
// without a device.
void AudioMixer::CloseDevice() {
  if (!device_) return;
  device_->Close();
  device_.reset();
}

double AudioMixer::StepFor(const SoundClip& clip, float pitch) const {
  // The cast keeps the division in floating point: a 44100 Hz clip at a 48000 Hz output steps
  // 0.91875 frames at pitch 1. The clamp keeps a zero or negative pitch from freezing or reversing
  // the voice.
  return static_cast<double>(clip.Frequency()) / sampleRate_ * Clamp(pitch, 0.05f, 4.0f);
}

int AudioMixer::FindSlot() {
  for (int i = 0; i < kVoiceCount; ++i)
    if (!voices_[i].active) return i;
  // Full: cut the oldest non-looping effect; music and loops are never stolen.
  int victim = -1;
  // Play numbers voices in rising order, so the lowest order is the oldest. If every voice loops
  // or is outside Sfx, victim stays -1 and the caller must drop the sound.
  for (int i = 0; i < kVoiceCount; ++i) {
    const Voice& v = voices_[i];
    if (v.loop || v.group != E_AudioGroup::Sfx) continue;
    if (victim < 0 || v.order < voices_[victim].order) victim = i;
  }
  if (!reportedFull_) {
    reportedFull_ = true;
    Log("AudioMixer: all %d voices busy (high-water %d); %s", kVoiceCount, highWater_,
        victim >= 0 ? "the oldest effect is cut" : "the new sound is dropped");
  }
  return victim;
}

VoiceId AudioMixer::Play(const VoiceDef& def) {
  if (!def.clip || def.clip->Empty()) return {};
  std::lock_guard<std::mutex> lock(mutex_);
  int stream = -1;
  if (def.clip->Streamed() && (stream = AcquireStream(*def.clip)) < 0) return {};
  int slot = FindSlot();
  if (slot < 0) {
    ReleaseStream(stream);
    return {};
  }
  Voice& v = voices_[slot];
  if (v.active) EndVoice(v);  // a cut effect gives up its decoder
  // The generation survives the reset and goes up by one, so ids of the slot's earlier voice stop
  // matching in Find: after {3, 7} the slot hands out {3, 8}.
  uint32_t generation = v.generation + 1;
  v = Voice{};
  v.generation = generation;
  v.stream = stream;
  v.clip = def.clip;
  v.owner = def.owner;
  v.group = def.group;
  v.gain = def.gain;
  v.volumeScale = def.volumeScale;
  v.pan = def.pan;
  v.pitch = def.pitch;
  v.step = StepFor(*def.clip, def.pitch);
  v.loop = def.loop;
  if (stream >= 0) SetStreamLoop(stream, def.loop);
  v.delayFrames = def.delay > 0 ? static_cast<int>(std::lround(def.delay * sampleRate_)) : 0;
  v.order = nextOrder_++;
  v.fresh = true;
  v.active = true;
  int active = 0;
  for (const Voice& x : voices_) active += x.active ? 1 : 0;
  if (active > highWater_) highWater_ = active;
  return {slot, generation};
}

// Returns null for a default id, an index out of range, an ended voice or a slot since reused. The
// pointer is only good while the caller holds mutex_.
AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
  if (id.index < 0 || id.index >= kVoiceCount) return nullptr;
  Voice& v = voices_[id.index];
  return v.active && v.generation == id.generation ? &v : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
  return const_cast<AudioMixer*>(this)->Find(id);
}

void AudioMixer::Stop(VoiceId id) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (Voice* v = Find(id)) v->stopping = true;
}

void AudioMixer::StopOwner(const AudioSource* owner) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (Voice& v : voices_)
    if (v.active && v.owner == owner) v.stopping = true;
}

void AudioMixer::ForgetOwner(const AudioSource* owner) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Inactive slots are cleared too, since EndVoice leaves the owner in place. A fading voice
  // without an owner is skipped by FollowSources and finishes on its stored settings.
  for (Voice& v : voices_)
    if (v.owner == owner) {
      if (v.active) v.stopping = true;
      v.owner = nullptr;
    }
}

bool AudioMixer::IsPlaying(VoiceId id) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const Voice* v = Find(id);
  return v && !v->stopping;
}

float AudioMixer::VoiceTime(VoiceId id) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const Voice* v = Find(id);
  return v ? static_cast<float>(v->position / v->clip->Frequency()) : 0.0f;
}

int AudioMixer::ActiveVoices() const {
  std::lock_guard<std::mutex> lock(mutex_);
  int n = 0;
  for (const Voice& v : voices_) n += v.active ? 1 : 0;
  return n;
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
  // The group setters lock mutex_ themselves, so only the Master branch locks here; a lock around
  // the whole chain would be taken twice.
  if (parameter == "Music") SetGroupVolume(E_AudioGroup::Music, db);
  else if (parameter == "Sfx") SetGroupVolume(E_AudioGroup::Sfx, db);
  else if (parameter == "Master") {
    std::lock_guard<std::mutex> lock(mutex_);
    masterDb_ = ClampDb(db);
  } else {
    Log("AudioMixer: no parameter '%.*s' (Master, Music, Sfx)", static_cast<int>(parameter.size()), parameter.data());
    return false;
  }
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
  if (parameter == "Music") db = GroupVolume(E_AudioGroup::Music);
  else if (parameter == "Sfx") db = GroupVolume(E_AudioGroup::Sfx);
  else if (parameter == "Master") {
    std::lock_guard<std::mutex> lock(mutex_);
    db = masterDb_;
  } else {
    return false;
  }
  return true;
}

void AudioMixer::SetGroupVolume(E_AudioGroup group, float db) {
  std::lock_guard<std::mutex> lock(mutex_);
  groupDb_[static_cast<int>(group)] = ClampDb(db);
}

float AudioMixer::GroupVolume(E_AudioGroup group) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return groupDb_[static_cast<int>(group)];
}

void AudioMixer::AddListener(AudioListener* listener) {
  RemoveListener(listener);
  if (!listeners_.empty())
    Log("AudioMixer: %d audio listeners enabled; the newest one hears", static_cast<int>(listeners_.size()) + 1);
  listeners_.push_back(listener);
}

void AudioMixer::RemoveListener(AudioListener* listener) { std::erase(listeners_, listener); }

void AudioMixer::FollowSources() {
  const AudioListener* listener = Listener();
  Transform ear;
  if (listener) ear = listener->Node().WorldTransform();
  std::lock_guard<std::mutex> lock(mutex_);
  for (Voice& v : voices_) {
    if (!v.active || !v.owner || v.stopping) continue;
    const AudioSource& s = *v.owner;
    // volumeScale stays apart from gain, so rewriting gain every frame keeps a one-shot's own
    // scale: volume 0.5 with scale 0.5 still plays at 0.25.
    v.gain = s.mute ? 0.0f : s.volume;
    v.group = s.group;
    if (v.pitch != s.pitch) {
      v.pitch = s.pitch;
      v.step = StepFor(*v.clip, s.pitch);
    }
    v.pan = listener ? SpatialGains(s.Spatial(), s.Node().Position(), ear) : StereoGains{};
  }
}

void AudioMixer::SetStemTap(StemTap tap) {
  stemTap_ = std::move(tap);
  stemScratch_.assign(stemTap_ ? static_cast<size_t>(kAudioGroupCount) * kScratchFrames * 2 : 0, 0.0f);
}

void AudioMixer::Render() {
  FollowSources();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ReportStreams();
  }
  if (device_) return;
  // The fraction of a frame is carried over, so rounding down loses no time: 801.6 owed frames
  // render 801 now and leave 0.6 for the next call.
  owedFrames_ += static_cast<double>(Time::UnscaledDeltaTime()) * sampleRate_;
  int frames = static_cast<int>(owedFrames_);
  owedFrames_ -= frames;
  float* stems[kAudioGroupCount];
  for (int g = 0; g < kAudioGroupCount; ++g)
    stems[g] = stemTap_ ? stemScratch_.data() + static_cast<size_t>(g) * kScratchFrames * 2 : nullptr;
  while (frames > 0) {
    int n = frames < kScratchFrames ? frames : kScratchFrames;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      RenderLocked(scratch_.data(), n, stemTap_ ? stems : nullptr);
    }
    // The taps run after the lock is released, so they can call mixer methods that take it.
    if (tap_) tap_(scratch_.data(), n);
    if (stemTap_) stemTap_(stems, n);
    frames -= n;
  }
}

void AudioMixer::Render(float* out, int frames) {
  if (frames <= 0) return;
  std::lock_guard<std::mutex> lock(mutex_);
  RenderLocked(out, frames, nullptr);
}

void AudioMixer::RenderLocked(float* out, int frames, float* const* stems) {
  std::memset(out, 0, sizeof(float) * 2 * static_cast<size_t>(frames));
  float master = DbToGain(masterDb_);
  float groupGain[kAudioGroupCount];
  for (int g = 0; g < kAudioGroupCount; ++g) groupGain[g] = DbToGain(groupDb_[g]) * master;
  if (!stems) {
    for (Voice& v : voices_)
      if (v.active) MixVoice(v, out, frames, groupGain);
  } else {
    // Each voice into its group's stem, then the stems summed: the same mix, kept apart.
    for (int g = 0; g < kAudioGroupCount; ++g) std::memset(stems[g], 0, sizeof(float) * 2 * static_cast<size_t>(frames));
    for (Voice& v : voices_)
      if (v.active) MixVoice(v, stems[static_cast<int>(v.group)], frames, groupGain);
    for (int g = 0; g < kAudioGroupCount; ++g)
      for (int i = 0; i < frames * 2; ++i) out[i] += stems[g][i];
  }
  SoftClip(out, frames * 2);
}

void AudioMixer::MixVoice(Voice& v, float* out, int frames, const float* groupGain) {
  if (v.stopping && (v.fresh || v.delayFrames > 0)) {  // stopped before it was heard
    EndVoice(v);
    return;
  }
  int first = 0;
  if (v.delayFrames > 0) {
    // With 1500 frames left and blocks of 1024, this block stays silent and leaves 476; the next
    // one starts the voice at frame 476, so the delay is exact to the frame.
    first = v.delayFrames < frames ? v.delayFrames : frames;
    v.delayFrames -= first;
    if (first == frames) return;
  }
  float g = v.stopping ? 0.0f : v.gain * v.volumeScale * groupGain[static_cast<int>(v.group)];
  float toL = g * v.pan.left, toR = g * v.pan.right;
  if (v.fresh) {
    v.fresh = false;
    v.curL = v.rampToL = toL;
    v.curR = v.rampToR = toR;
    v.rampLeft = 0;
  } else if (toL != v.rampToL || toR != v.rampToR) {
    // The test is against the ramp's target, not the current gain, so an unchanged target lets a
    // running ramp finish instead of restarting it each block. A new ramp sets out from the
    // current gain, so there is no jump: 1 to 0 takes 256 steps of -1/256.
    v.rampToL = toL;
    v.rampToR = toR;
    v.rampLeft = kRampFrames;
    v.incL = (toL - v.curL) / kRampFrames;
    v.incR = (toR - v.curR) / kRampFrames;
  }
  // A stopped voice that is already silent, such as a muted one, gets no new ramp, and MixSamples
  // cuts a stopping voice short only when a ramp runs out. Without this check it would play on
  // unheard.
  if (v.stopping && v.rampLeft == 0 && v.curL == 0 && v.curR == 0) {
    EndVoice(v);
    return;
  }

  const int n = v.clip->Frames();
  if (v.stream >= 0) {
    // The position and loop given here are placeholders: MixStreamed sets both itself, the
    // position from streamPos and its window.
    MixCursor c{0, v.step, v.curL, v.curR, v.incL, v.incR, v.rampToL, v.rampToR, v.rampLeft, false, v.stopping};
    const bool finished = MixStreamed(v, out, first, frames, c);
    // streamPos counts every lap, so a looping voice is folded back into the clip: 2500 in a
    // 1000-frame clip reports 500.
    v.position = v.loop ? std::fmod(v.streamPos, static_cast<double>(n)) : std::min(v.streamPos, static_cast<double>(n));
    v.curL = c.cl;
    v.curR = c.cr;
    v.rampLeft = c.ramp;
    if (finished) EndVoice(v);
    return;
  }
  const float* d = v.clip->Data();
  const int16_t* pcm = v.clip->Pcm16();
  if (!d && !pcm) {  // a silent clip: the voice keeps its time and ends when an audible one would
    double pos = v.position + v.step * (frames - first);
    bool ended = v.stopping && v.rampLeft <= frames - first;
    if (pos >= n) {
      if (v.loop) pos = std::fmod(pos, static_cast<double>(n));
      else ended = true;
    }
    v.position = pos;
    // Nothing is heard, so the gains go straight to their targets. A fade longer than this block
    // is then ended by the silence check above in the next one.
    v.curL = toL;
    v.curR = toR;
    v.rampLeft = 0;
    if (ended) EndVoice(v);
    return;
  }
  MixCursor c{v.position, v.step, v.curL, v.curR, v.incL, v.incR, v.rampToL, v.rampToR, v.rampLeft, v.loop, v.stopping};
  const bool stereo = v.clip->Channels() == 2;
  bool finished = d ? MixSamples(d, 1.0f, n, stereo, c, out, first, frames)
                    : MixSamples(pcm, 1.0f / 32768.0f, n, stereo, c, out, first, frames);
  v.position = c.pos;
  v.curL = c.cl;
  v.curR = c.cr;
  v.rampLeft = c.ramp;
  if (finished) EndVoice(v);
}

void AudioMixer::SoftClip(float* out, int samples) {
  // Transparent below the knee; above it a tanh shoulder keeps overlapping hits from wrapping.
  constexpr float kKnee = 0.8f;
  for (int i = 0; i < samples; ++i) {
    float x = out[i];
    float a = x < 0 ? -x : x;
    if (a <= kKnee) continue;
    // The curve leaves the knee with slope 1, so there is no corner, and levels off at 1: an input
    // of 1.0 gives 0.8 + 0.2 * tanh(1), about 0.952.
    float y = kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee));
    out[i] = x < 0 ? -y : y;
  }
}

}  // namespace sk
