#pragma once
// The measured loop of the frame benches: the scene's requests and one step a frame, first for
// `warmup` frames (every path taken, pools and queues at their size), then once per iteration,
// with the heap allocations per frame reported. Include after alloc_counter.h.
#include <benchmark/benchmark.h>

template <class Scene, class Step>
void TimeFrames(benchmark::State& state, Scene& scene, long warmup, Step step) {
  long frame = 0;
  for (; frame < warmup; ++frame) {
    scene.Requests(frame);
    step();
  }
  long long before = g_allocations.load();
  for (auto _ : state) {
    scene.Requests(frame++);
    step();
  }
  state.counters["allocs/frame"] = static_cast<double>(g_allocations.load() - before) / state.iterations();
}
