// Clip players: 50 humanoid actors advanced and posed per frame, with two cross-fading
// locomotion clips and an upper-layer swing restarted by queued cross-fades; heap allocations
// per frame are reported (must be 0). Baseline: one actor, to read the cost as a ratio.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "frame_loop.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "platform/clips/clip.h"
#include "platform/clips/clip_components.h"
#include "platform/clips/clip_player.h"
#include "platform/clips/clip_system.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

const char* kBones[] = {"pelvis", "pelvis/spine", "pelvis/spine/chest", "pelvis/spine/chest/neck",
                        "pelvis/spine/chest/neck/head", "pelvis/spine/chest/upperArmL",
                        "pelvis/spine/chest/upperArmL/lowerArmL", "pelvis/spine/chest/upperArmL/lowerArmL/handL",
                        "pelvis/spine/chest/upperArmR", "pelvis/spine/chest/upperArmR/lowerArmR",
                        "pelvis/spine/chest/upperArmR/lowerArmR/handR", "pelvis/thighL", "pelvis/thighL/shinL",
                        "pelvis/thighL/shinL/footL", "pelvis/thighR", "pelvis/thighR/shinR", "pelvis/thighR/shinR/footR"};

// A full-body clip with `keys` rotation keys per bone and a root offset track.
std::unique_ptr<Clip> MakeClip(const char* name, float length, E_WrapMode wrap, int keys, float amplitude,
                               bool upperOnly = false) {
  auto c = std::make_unique<Clip>();
  c->name = name;
  c->length = length;
  c->wrapMode = wrap;
  int b = 0;
  for (const char* path : kBones) {
    ++b;
    if (upperOnly && (std::string(path).find("Arm") == std::string::npos)) continue;
    ClipTrack t;
    t.path = path;
    for (int k = 0; k < keys; ++k) {
      float time = length * k / (keys - 1);
      float a = amplitude * std::sin(6.2831853f * k / (keys - 1) + b);
      t.rotation.push_back(RotationKey{time, Quat::Euler(a, a * 0.3f, a * 0.1f), E_KeyEase::Smooth});
    }
    if (b == 1)
      for (int k = 0; k < keys; ++k)
        t.position.push_back(PositionKey{length * k / (keys - 1), Vec3(0, 0.95f + 0.03f * (k % 2), 0)});
    c->tracks.push_back(std::move(t));
  }
  ClipEvent e;
  e.time = length * 0.5f;
  e.message = Intern("BenchStep");
  c->events.push_back(e);
  return c;
}

struct Scene {
  std::unique_ptr<Engine> engine;
  std::vector<std::unique_ptr<Clip>> clips;
  std::vector<ClipPlayer*> players;

  explicit Scene(int actors) : engine(std::make_unique<Engine>()) {
    RegisterClipComponents();
    clips.push_back(MakeClip("walk", 1.0f, E_WrapMode::Loop, 9, 30));
    clips.push_back(MakeClip("run", 0.7f, E_WrapMode::Loop, 9, 45));
    clips.push_back(MakeClip("swing", 0.6f, E_WrapMode::Once, 7, 60, true));
    for (int i = 0; i < actors; ++i) {
      SceneNode* actor = engine->Res().Instantiate("Rig/Humanoid", Vec3(static_cast<float>(i), 0, 0));
      if (!actor) std::abort();
      auto* p = actor->AddComponent<ClipPlayer>();
      for (auto& c : clips) p->AddClip(*c);
      p->State("swing").SetLayer(1);
      p->Play("walk");
      players.push_back(p);
    }
  }
  // The game's requests of a frame: locomotion changes and restarted swings now and then.
  void Requests(long frame) {
    for (size_t i = 0; i < players.size(); ++i) {
      long phase = (frame + static_cast<long>(i) * 7) % 90;
      if (phase == 0) players[i]->CrossFade("run", 0.2f);
      if (phase == 45) players[i]->CrossFade("walk", 0.2f);
      if (phase == 20 || phase == 30) players[i]->CrossFadeQueued("swing", 0.1f, E_QueueMode::PlayNow);
    }
  }
};

void BM_ClipPlayersAdvance(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  ClipSystem& system = scene.engine->System<ClipSystem>();
  TimeFrames(state, scene, 200, [&] { system.Animate(1.0f / 60.0f); });
  state.counters["actors"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ClipPlayersAdvance)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

// The whole engine frame with 50 posed actors, for the share the clips take of it.
void BM_EngineFrame50Actors(benchmark::State& state) {
  Scene scene(50);
  TimeFrames(state, scene, 200, [&] { scene.engine->Tick(1.0f / 60.0f); });
}
BENCHMARK(BM_EngineFrame50Actors)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sk

BENCHMARK_MAIN();
