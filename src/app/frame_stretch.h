#pragma once
// The game's own frame, timed the same way on every host, so the browser's figure and the native
// one compare like for like: `scene` loaded afresh with the random sequence seeded, then frames
// 0..last run through the headless host (the fixed 1/60 s step, nothing drawn) while the pilot
// plays, and the time of each Engine::Tick from `first` to `last` kept: their mean, and the
// median over windows of ten frames in a row, per frame. The mix is not part of the frame: a
// sound device pulls it between frames in a window or a page, so the stretch pulls each frame's
// share between the timed ticks (a run without a device gets a silent one for the stretch). The
// render world's drawing and the engine's sound device come back afterwards; the scene stays
// where the stretch left it.
#include <cstdint>
#include <string>

namespace sk {

class Engine;

struct FrameStretchResult {
  bool ok = false;
  std::string error;  // why not, when !ok
  int frames = 0;     // timed frames: last - first + 1
  double medianMs = 0;
  double meanMs = 0;
};

FrameStretchResult RunFrameStretch(Engine& engine, const std::string& scene, int64_t first, int64_t last);

// "scene tutorial, frames 120-719: median 0.0412 ms, mean 0.0431 ms" (or the error).
std::string FrameStretchText(const std::string& scene, int64_t first, int64_t last, const FrameStretchResult& r);

}  // namespace sk
