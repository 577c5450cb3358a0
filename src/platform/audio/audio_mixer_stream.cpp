// AudioMixer: streamed clips. Each decoder keeps a window of decoded frames, numbered from the
// voice's start with every lap counted, so the mixer reads across a loop's seam as across any
// other pair of frames; the window slides forward (a short move of what is still ahead) when the
// next block would not fit.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/audio/audio_mix_samples.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/ogg_stream.h"
#include "platform/log.h"

namespace sk {

namespace {
constexpr int kWindowFrames = 4096;  // about 90 ms at 44.1 kHz: several decoded blocks
}

struct AudioMixer::Stream {
  OggStream decoder;
  std::vector<float> window = std::vector<float>(static_cast<size_t>(kWindowFrames) * 2);
  int channels = 2;
  int64_t windowStart = 0;  // the stream frame held first in the window
  int filled = 0;           // frames in the window
  int64_t clipFrames = 0;
  int64_t lapLeft = 0;      // frames still to decode before the track's end
  int holesSeen = 0;
  bool loop = false;
  bool inUse = false;
  bool ended = false;       // nothing more will be decoded
  // Found by the render path, logged by the main thread.
  bool damaged = false, failed = false, reported = false;
  double damageAt = 0;      // seconds into the track

  double Seconds(int64_t frame) const {
    const int rate = decoder.Rate() > 0 ? decoder.Rate() : 1;
    return static_cast<double>(clipFrames > 0 ? frame % clipFrames : frame) / rate;
  }

  // Makes the window hold stream frames [from, need) as far as the track goes.
  void Fill(int64_t from, int64_t need) {
    for (;;) {
      if (need - windowStart > kWindowFrames) {
        // Slide: drop what the voice has passed, keep what is still ahead.
        const int drop = static_cast<int>(std::clamp<int64_t>(from - windowStart, 0, filled));
        std::memmove(window.data(), window.data() + static_cast<size_t>(drop) * channels,
                     sizeof(float) * static_cast<size_t>(filled - drop) * channels);
        filled -= drop;
        windowStart += drop;
      }
      if (windowStart + filled >= need || ended) return;
      const int room = kWindowFrames - filled;
      if (room <= 0) return;  // cannot happen: a block never asks for more than the window
      if (lapLeft == 0) {
        if (!loop) {
          ended = true;
          return;
        }
        if (!decoder.Rewind()) {
          Fail(windowStart + filled);
          return;
        }
        lapLeft = clipFrames;
      }
      const int want = static_cast<int>(std::min<int64_t>(room, lapLeft));
      float* to = window.data() + static_cast<size_t>(filled) * channels;
      int got = decoder.Read(to, want, channels);
      if (got < 0) {
        Fail(windowStart + filled);
        return;
      }
      if (decoder.Holes() != holesSeen || got == 0) {
        // A skipped page, or a track shorter than its header said: silence where audio is missing,
        // so the voice keeps its time.
        if (!damaged) damageAt = Seconds(windowStart + filled);
        damaged = true;
        holesSeen = decoder.Holes();
      }
      if (got == 0) {
        std::fill(to, to + static_cast<size_t>(want) * channels, 0.0f);
        got = want;
      }
      filled += got;
      lapLeft -= got;
    }
  }

  void Fail(int64_t frame) {
    if (!failed) damageAt = Seconds(frame);
    failed = true;
    ended = true;
  }
};

// Here, where a stream is a complete type.
AudioMixer::AudioMixer() {
  scratch_.resize(kScratchFrames * 2);
  listeners_.reserve(4);
}

AudioMixer::~AudioMixer() {
  // The device first: after this no callback can touch the voices or the clips they point at.
  CloseDevice();
}

int AudioMixer::AcquireStream(const SoundClip& clip) {
  const EncodedSound* sound = clip.Encoded().get();
  int pick = -1;
  bool reuse = false;
  for (int i = 0; i < kStreamCount && pick < 0; ++i)
    if (streams_[i] && !streams_[i]->inUse && streams_[i]->decoder.Sound() == sound) pick = i, reuse = true;
  for (int i = 0; i < kStreamCount && pick < 0; ++i)
    if (!streams_[i] || !streams_[i]->inUse) pick = i;
  if (pick < 0) {
    if (!reportedStreamsBusy_) {
      reportedStreamsBusy_ = true;
      Log("AudioMixer: all %d streams busy; '%s' is not played", kStreamCount, clip.Name().c_str());
    }
    return -1;
  }
  if (!streams_[pick]) streams_[pick] = std::make_unique<Stream>();
  Stream& s = *streams_[pick];
  std::string error;
  if (reuse ? !s.decoder.Rewind() : !s.decoder.Open(clip.Encoded(), error)) {
    Log("%s: %s; the track is not played", sound->file.c_str(), reuse ? "cannot return to its start" : error.c_str());
    s.decoder.Close();
    return -1;
  }
  s.channels = clip.Channels();
  s.windowStart = 0;
  s.filled = 0;
  s.clipFrames = clip.Frames();
  s.lapLeft = s.clipFrames;
  s.holesSeen = s.decoder.Holes();
  s.ended = s.damaged = s.failed = s.reported = false;
  s.loop = false;
  s.inUse = true;
  return pick;
}

void AudioMixer::ReleaseStream(int stream) {
  if (stream >= 0 && streams_[stream]) streams_[stream]->inUse = false;
}

void AudioMixer::SetStreamLoop(int stream, bool loop) { streams_[stream]->loop = loop; }

void AudioMixer::EndVoice(Voice& v) {
  ReleaseStream(v.stream);
  v.stream = -1;
  v.active = false;
}

bool AudioMixer::MixStreamed(Voice& v, float* out, int first, int frames, MixCursor& c) {
  Stream& s = *streams_[v.stream];
  const bool stereo = s.channels == 2;
  // Blocks small enough that the frames they read, fast pitches included, fit in the window.
  const int most = std::max(1, static_cast<int>(kWindowFrames / 2 / c.step));
  c.loop = false;  // the window runs on through the seam; it only ends where the track does
  for (int i = first; i < frames;) {
    const int count = std::min(frames - i, most);
    const auto from = static_cast<int64_t>(v.streamPos);
    // Every frame the block interpolates between, and where it leaves the voice.
    const auto need = static_cast<int64_t>(v.streamPos + c.step * count) + 2;
    s.Fill(from, need);
    c.pos = v.streamPos - static_cast<double>(s.windowStart);
    if (c.pos >= s.filled) return true;  // the track ended (or broke) before this block
    const bool finished = MixSamples(s.window.data(), 1.0f, s.filled, stereo, c, out, i, i + count);
    v.streamPos = c.pos + static_cast<double>(s.windowStart);
    if (finished) return true;
    i += count;
  }
  return false;
}

void AudioMixer::ReportStreams() {
  for (auto& stream : streams_) {
    if (!stream || stream->reported || !(stream->damaged || stream->failed)) continue;
    stream->reported = true;
    const EncodedSound* sound = stream->decoder.Sound();
    Log("%s: damaged audio data at %.1f s; %s", sound ? sound->file.c_str() : "?", stream->damageAt,
        stream->failed ? "the track stops" : "it plays as silence");
  }
}

}  // namespace sk
