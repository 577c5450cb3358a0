// Level load: a fresh engine loads a scene and runs its first frame (where the level's music is
// fetched), as a run starts. Each scene twice in the same run: sounds decoded (a windowed game)
// and sounds read for their length only (a headless run, where nothing listens). The content
// read from disk is the page cache's after the first round, as it is for a player's second start.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/audio/audio_mixer.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/scene_manager.h"
#include "platform/scene_node.h"
#include "registration.h"
#include "world/game.h"

namespace sk {
namespace {

const char* const kScenes[] = {"tutorial", "level01", "level02", "level03", "level04",
                               "level05",  "level06", "level07", "dojo"};

void BM_LoadScene(benchmark::State& state) {
  static const bool registered = (RegisterAllComponents(), true);
  (void)registered;
  const bool lengthsOnly = state.range(0) != 0;
  const char* scene = kScenes[state.range(1)];
  state.SetLabel(std::string(scene) + (lengthsOnly ? " lengths only" : " decoded"));
  LogCapture quiet;
  for (auto _ : state) {
    auto engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    engine->System<AudioMixer>().Sounds().SetLengthsOnly(lengthsOnly);
    engine->CreateNode("Game")->AddComponent<Game>();
    if (!engine->Scenes().LoadSceneNow(scene)) {
      state.SkipWithError("the scene does not load");
      break;
    }
    engine->Tick(1.0f / 60.0f);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadScene)
    ->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(0, 8, 1)})  // the two ways of a scene side by side
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.3);

}  // namespace
}  // namespace sk

BENCHMARK_MAIN();
