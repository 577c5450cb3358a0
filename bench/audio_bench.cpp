// Mixer cost per 10 ms block (480 frames at 48 kHz) with the full pool of 32 voices: effects at
// the mixer's rate and at 44.1 kHz (resampled), stereo music loops, gains gliding because sources
// move. Baselines in the same run: one voice, and clearing the block. Heap allocations per block
// are counted; the render path must make none. The music both ways in the same run: two tracks
// held as 16-bit samples (as the WAV files were) against the shipped Ogg tracks streamed, and the
// load of one track each way (decoded or kept encoded; read for its length only).
#include <benchmark/benchmark.h>

#include "alloc_counter.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_decoder.h"
#include "platform/log.h"

namespace {

using sk::AudioMixer;
using sk::SoundClip;
using sk::VoiceDef;

constexpr int kBlock = 480;

std::unique_ptr<SoundClip> Tone(int frames, int rate, int channels, float hz) {
  std::vector<float> s(static_cast<size_t>(frames * channels));
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) s[i * channels + c] = 0.02f * std::sin(6.2831853f * hz * i / rate + c);
  return std::make_unique<SoundClip>("tone", channels, rate, std::move(s));
}

struct Scene {
  std::unique_ptr<SoundClip> effect48 = Tone(48000 * 2, 48000, 1, 440);
  std::unique_ptr<SoundClip> effect44 = Tone(44100 * 2, 44100, 1, 660);
  std::unique_ptr<SoundClip> music = Tone(44100 * 4, 44100, 2, 220);
  AudioMixer mixer;
  std::vector<sk::VoiceId> voices;

  explicit Scene(int count) {
    for (int i = 0; i < count; ++i) {
      VoiceDef d;
      d.clip = i < 2 ? music.get() : (i % 2 ? effect44.get() : effect48.get());
      d.group = i < 2 ? sk::E_AudioGroup::Music : sk::E_AudioGroup::Sfx;
      d.loop = true;  // keep the pool full for the whole run
      d.pitch = i < 2 ? 1.0f : 0.9f + 0.01f * i;
      voices.push_back(mixer.Play(d));
    }
  }
};

void BM_MixBlock(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  std::vector<float> out(kBlock * 2);
  scene.mixer.Render(out.data(), kBlock);
  long long before = g_allocations.load();
  int block = 0;
  for (auto _ : state) {
    if (++block % 4 == 0) scene.mixer.SetFloat("Sfx", (block / 4) % 2 ? -6.0f : 0.0f);  // ramps running
    scene.mixer.Render(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["allocs/block"] = static_cast<double>(g_allocations.load() - before) / state.iterations();
  state.counters["voices"] = static_cast<double>(scene.mixer.ActiveVoices());
}
BENCHMARK(BM_MixBlock)->Arg(1)->Arg(8)->Arg(AudioMixer::kVoiceCount)->Unit(benchmark::kMicrosecond);

const char* const kMusic[] = {"Music/action1", "Music/ambi_quiet1"};

// The shipped track (Ogg, kept encoded) or its source as the game used to ship it (16-bit WAV).
std::unique_ptr<SoundClip> LoadTrack(const char* path, bool streamed, sk::E_SoundDecode decode = sk::E_SoundDecode::Samples) {
  const std::string dir = SK_BENCH_GENERATED_DIR;
  return sk::LoadSoundFile(streamed ? dir + "/sounds/" + path + ".ogg" : dir + "/sound_masters/" + path + ".wav", path,
                           decode);
}

void BM_MixMusic(benchmark::State& state) {
  const bool streamed = state.range(0) != 0;
  state.SetLabel(streamed ? "Ogg, streamed" : "16-bit samples");
  std::unique_ptr<SoundClip> tracks[2] = {LoadTrack(kMusic[0], streamed), LoadTrack(kMusic[1], streamed)};
  if (!tracks[0] || !tracks[1]) {
    state.SkipWithError("the music is not built");
    return;
  }
  AudioMixer mixer;
  for (const auto& t : tracks) {
    VoiceDef d;
    d.clip = t.get();
    d.group = sk::E_AudioGroup::Music;
    d.loop = true;
    mixer.Play(d);
  }
  std::vector<float> out(kBlock * 2);
  // Past a lap of the shorter track first: the decoders have grown to their size and rewound once.
  for (int i = 0; i < 48000 * 30 / kBlock; ++i) mixer.Render(out.data(), kBlock);
  long long before = g_allocations.load();
  for (auto _ : state) {
    mixer.Render(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["allocs/block"] = static_cast<double>(g_allocations.load() - before) / state.iterations();
}
BENCHMARK(BM_MixMusic)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadMusicTrack(benchmark::State& state) {
  const bool streamed = state.range(0) != 0, lengthOnly = state.range(1) != 0;
  state.SetLabel(std::string(streamed ? "Ogg" : "WAV") + (lengthOnly ? ", length only" : streamed ? ", kept encoded" : ", decoded"));
  sk::LogCapture quiet;
  for (auto _ : state) {
    auto clip = LoadTrack(kMusic[0], streamed, lengthOnly ? sk::E_SoundDecode::LengthOnly : sk::E_SoundDecode::Samples);
    if (!clip) {
      state.SkipWithError("the music is not built");
      break;
    }
    benchmark::DoNotOptimize(clip.get());
  }
}
BENCHMARK(BM_LoadMusicTrack)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_ClearBlock(benchmark::State& state) {
  std::vector<float> out(kBlock * 2);
  for (auto _ : state) {
    std::fill(out.begin(), out.end(), 0.0f);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ClearBlock)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
