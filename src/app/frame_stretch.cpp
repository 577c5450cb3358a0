#include "frame_stretch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_mixer.h"
#include "platform/engine.h"
#include "platform/host_headless/headless_host.h"
#include "platform/random.h"
#include "platform/render/render_world.h"
#include "platform/scene_manager.h"
#include "player/autoplay_pilot.h"

namespace sk {
namespace {

// Stands for a window's or a page's sound output: while attached, the frame leaves the mix alone.
constexpr size_t kWindow = 10;

class SilentDevice : public AudioDevice {
 public:
  void Close() override {}
};

}  // namespace

FrameStretchResult RunFrameStretch(Engine& engine, const std::string& scene, int64_t first, int64_t last) {
  FrameStretchResult r;
  if (first < 0 || last < first) {
    r.error = "the frames to time run from a first to a last, not " + std::to_string(first) + "-" + std::to_string(last);
    return r;
  }
  Random::Seed(1);
  if (!engine.Scenes().LoadSceneNow(scene)) {
    r.error = engine.Scenes().LastError();
    return r;
  }
  AudioMixer& mixer = engine.System<AudioMixer>();
  const bool silent = !mixer.HasDevice();
  if (silent) mixer.AttachDevice(std::make_unique<SilentDevice>());
  RenderWorld& world = engine.System<RenderWorld>();
  const bool drawn = world.Drawn();

  using Clock = std::chrono::steady_clock;
  std::vector<double> ms(static_cast<size_t>(last - first + 1));
  const int mixFrames = std::max(1, mixer.SampleRate() / 60);
  std::vector<float> mix(static_cast<size_t>(mixFrames) * 2);
  size_t timed = 0;
  Clock::time_point tickStart;
  AutoplayPilot pilot;
  HeadlessOptions options;
  options.frames = last + 2;  // the hook of the frame after `last` closes its time
  HeadlessHost().Run(engine, options, [&](Engine& e, int64_t frame) {
    const Clock::time_point now = Clock::now();
    if (frame - 1 >= first && frame - 1 <= last)
      ms[timed++] = std::chrono::duration<double, std::milli>(now - tickStart).count();
    if (frame > last) return;
    // The device's share of the last frame, pulled outside the timed frame as a device pulls it.
    if (frame > 0) mixer.Render(mix.data(), mixFrames);
    pilot.BeforeFrame(e, frame);
    tickStart = Clock::now();
  });

  world.SetDrawn(drawn);
  if (silent) mixer.CloseDevice();
  if (timed < ms.size()) {
    r.error = "the game quit after " + std::to_string(first + static_cast<int64_t>(timed)) + " frames";
    return r;
  }
  double sum = 0;
  for (double v : ms) sum += v;
  r.frames = static_cast<int>(ms.size());
  r.meanMs = sum / static_cast<double>(ms.size());
  // The median over windows of kWindow frames in a row, per frame: a page's clock reads only to
  // 5 us, a tenth of a frame here, and a window's sum reads to a fraction of a per cent.
  const size_t window = ms.size() >= kWindow ? kWindow : 1;
  const size_t windows = ms.size() / window;
  for (size_t w = 0; w < windows; ++w) {
    double sumOf = 0;
    for (size_t i = 0; i < window; ++i) sumOf += ms[w * window + i];
    ms[w] = sumOf / static_cast<double>(window);
  }
  std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(windows / 2), ms.begin() + static_cast<std::ptrdiff_t>(windows));
  r.medianMs = ms[windows / 2];
  r.ok = true;
  return r;
}

std::string FrameStretchText(const std::string& scene, int64_t first, int64_t last, const FrameStretchResult& r) {
  if (!r.ok) return "cannot time the frames of scene " + scene + ": " + r.error;
  char text[160];
  std::snprintf(text, sizeof text, "scene %s, frames %lld-%lld: median %.4f ms, mean %.4f ms", scene.c_str(),
                static_cast<long long>(first), static_cast<long long>(last), r.medianMs, r.meanMs);
  return text;
}

}  // namespace sk
