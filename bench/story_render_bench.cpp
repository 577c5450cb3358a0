// Frame cost of a real story level through the desktop host's GL renderer: level01 as the game
// loads it (its houses, walls, trees and lanterns, the sky and fields past its edge, the HUD), the
// hero and twelve swordsmen in a ring around him fighting, five emitters keeping 500 particles
// in flight, at 1280x720 offscreen on Mesa's software rasteriser. One iteration is one frame: the
// whole game's tick plus drawing, finished with glFinish, at each "Shadows" setting, by the
// renderer as it is ("new:1") and as it was before its frame was made cheaper ("new:0"), with the
// option's edge smoothing ("aa:1") and without, at the option's view scale ("scale:1": on a
// software rasteriser the lower levels draw the 3D views smaller) or full size. Counters
// as in render_bench: "fps", "draws" per frame, "work_ms" (every thread's time per frame), and
// "main_ms", the calling thread's own time per frame: the game's tick, the renderer's calls and
// whatever the driver does on that thread (a software rasteriser shades vertices there), of which
// "tick_ms" is the game's tick, and "scale" the share of each dimension the views drew at.
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/agent.h"
#include "menus/quality_settings.h"
#include "platform/engine.h"
#include "platform/host_sdl/gl_context.h"
#include "platform/host_sdl/gl_renderer.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_world.h"
#include "platform/resources.h"
#include "platform/scene_manager.h"
#include "platform/scene_node.h"
#include "registration.h"
#include "world/game.h"
#include "world/game_zone_baze.h"
#include "world/mission.h"

namespace sk {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
const MessageId kActivate = Intern("Activate");

double CpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_StoryLevelFrame(benchmark::State& state) {
  LogCapture quiet;
  RegisterAllComponents();
  std::string error;
  std::unique_ptr<GlContext> ctx = OpenOffscreenContext(kWidth, kHeight, error);
  if (!ctx) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto engine = std::make_unique<Engine>();
  engine->SetStore(std::make_unique<MemoryKeyValueStore>());
  engine->CreateNode("Game")->AddComponent<Game>();
  RenderWorld& world = engine->System<RenderWorld>();
  world.SetTargetSize(kWidth, kHeight);
  if (!engine->Scenes().LoadSceneNow("level01")) {
    state.SkipWithError("level01 did not load");
    return;
  }
  for (int i = 0; i < 30; ++i) engine->Tick(1.0f / 60.0f);
  Mission* mission = Mission::Instance();
  Agent* hero = mission ? mission->PlayerAgent() : nullptr;
  if (!hero) {
    state.SkipWithError("level01 has no hero");
    return;
  }
  hero->BlackBoard.Invulnerable = true;
  int enemies = 0;
  for (int i = 0; i < 12; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / 12;
    Vec3 at = hero->Position() + Vec3{std::sin(a), 0, std::cos(a)} * 3.5f;
    SceneNode* spawn = engine->CreateNode("spawn");
    spawn->SetPositionAndRotation(at, LookRotation(hero->Position() - at));
    SceneNode* e = engine->Res().Instantiate("Enemies/EnemySwordsMan", at);
    if (!e) continue;
    e->SendMessage(kActivate, MessageArg(spawn->Handle()));
    Agent* agent = e->GetComponent<Agent>();
    agent->PrepareForStart();
    agent->BlackBoard.Invulnerable = true;  // the ring stays whole however long the bench runs
    mission->CurrentGameZone->AddEnemy(agent);
    ++enemies;
  }
  for (int i = 0; i < 5; ++i) {
    SceneNode* n = engine->CreateNode("Emitter");
    n->SetPosition(hero->Position() + Vec3{-2.0f + static_cast<float>(i), 1.2f, 0});
    auto* p = n->AddComponent<ParticleEmitter>();
    p->ApplyPreset(i % 2 ? E_ParticlePreset::Sparks : E_ParticlePreset::Blood);
    p->maxParticles = 100;
    p->lifetime = {50, 50};  // long-lived, so 500 stay in flight
    p->gravity = 0;
    p->drag = 3;
    p->burst = 100;
    p->Play();
  }
  // The option as the settings screen applies it (shadows and the edges' smoothing), or with
  // the smoothing left out.
  QualitySettings::Of().ApplyShadows(static_cast<int>(state.range(0)));
  if (state.range(2) == 0) world.SetAntiAliasing(0);
  if (state.range(3) == 0) world.SetViewScale(1);
  GlRenderer renderer(engine->Res());
  if (!renderer.Init(false, error) || !renderer.SetBaseline(state.range(1) == 0, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  GlViewport area{0, 0, kWidth, kHeight};
  for (int i = 0; i < 240; ++i) engine->Tick(1.0f / 60);  // past the level's fade-in; they close in
  for (int i = 0; i < 30; ++i) {                          // the caches warm
    engine->Tick(1.0f / 60);
    renderer.DrawFrame(world, ctx->Framebuffer(), area, kWidth, kHeight);
  }
  glFinish();
  double cpuStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID), mainStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  double draws = 0;
  double tickCpu = 0;
  for (auto _ : state) {
    double t0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    engine->Tick(1.0f / 60);
    tickCpu += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - t0;
    renderer.DrawFrame(world, ctx->Framebuffer(), area, kWidth, kHeight);
    glFinish();
    draws += renderer.DrawCallsLastFrame();
  }
  auto frames = static_cast<double>(state.iterations());
  state.counters["work_ms"] = (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart) * 1000 / frames;
  state.counters["main_ms"] = (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainStart) * 1000 / frames;
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["draws"] = draws / frames;
  state.counters["tick_ms"] = tickCpu * 1000 / frames;
  state.counters["enemies"] = enemies;
  state.counters["scale"] = renderer.ViewScaleLastFrame();
}
// The arguments: the "Shadows" option (0 off, 1 low, 2 high), the renderer as it is (1) or the
// baseline (0), the option's anti-aliasing (1) or none (0; the baseline has none, and only
// "high" smooths edges), and the option's view scale (1) or full size (0; "high" is full size).
BENCHMARK(BM_StoryLevelFrame)
    ->ArgNames({"shadows", "new", "aa", "scale"})
    ->Args({0, 0, 0, 0})
    ->Args({0, 1, 0, 0})
    ->Args({0, 1, 0, 1})
    ->Args({1, 0, 0, 0})
    ->Args({1, 1, 0, 0})
    ->Args({1, 1, 0, 1})
    ->Args({2, 0, 0, 0})
    ->Args({2, 1, 0, 0})
    ->Args({2, 1, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

}  // namespace
}  // namespace sk

BENCHMARK_MAIN();
