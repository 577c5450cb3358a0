// Level load: a fresh engine loads a scene and runs its first frame (where the level's music is
// fetched), as a run starts. Each scene twice in the same run: sounds decoded (a windowed game)
// and sounds read for their length only (a headless run, where nothing listens). The content
// read from disk is the page cache's after the first round, as it is for a player's second start.
// Two parts of it side by side with the way they were done before: a clip library's text read by
// the JSON library alone and by the direct reader, and a pooled actor's clip player given its
// library clip by clip (tables rebuilt and bones bound after each) and at once.
// The whole process to its first frame is measured outside it, by bench/load_process.sh.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/audio/audio_mixer.h"
#include "platform/clips/clip_library.h"
#include "platform/clips/clip_player.h"
#include "platform/clips/clip_system.h"
#include "platform/data_value.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/resources.h"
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

void BM_ParseClipLibrary(benchmark::State& state) {
  const bool direct = state.range(0) != 0;
  state.SetLabel(direct ? "direct reader" : "JSON library (before)");
  Engine engine;
  const std::string file = engine.Res().Resolve("clips", "SwordsMan", ".json");
  std::string text, error;
  if (file.empty() || !ReadTextFile(file, text, &error)) {
    state.SkipWithError("no clip library SwordsMan");
    return;
  }
  for (auto _ : state) {
    DataValue doc;
    const bool ok = direct ? ParseJson(text, file, doc, error) : ParseJsonWithLibrary(text, file, doc, error);
    if (!ok) {
      state.SkipWithError(error.c_str());
      break;
    }
    benchmark::DoNotOptimize(doc);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseClipLibrary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(0.3);

void BM_ClipPlayerTakesItsLibrary(benchmark::State& state) {
  static const bool registered = (RegisterAllComponents(), true);
  (void)registered;
  const bool atOnce = state.range(0) != 0;
  state.SetLabel(atOnce ? "at once" : "clip by clip (before)");
  LogCapture quiet;
  Engine engine;
  engine.SetStore(std::make_unique<MemoryKeyValueStore>());
  SceneNode* actor = engine.Res().Instantiate("Enemies/EnemySwordsMan");
  const ClipLibrary* library = engine.System<ClipSystem>().Library("SwordsMan");
  ClipPlayer* shown = actor ? actor->GetComponent<ClipPlayer>() : nullptr;
  if (!library || !shown) {
    state.SkipWithError("no swordsman or no clip library SwordsMan");
    return;
  }
  // A second player on the same rig, so the actor's own stays as it was loaded.
  auto* player = actor->AddComponent<ClipPlayer>();
  player->rigRoot = shown->rigRoot;
  for (auto _ : state) {
    if (atOnce) {
      player->AddLibrary(*library);
    } else {
      for (int i = 0; i < library->Count(); ++i) player->AddClip(library->At(i));
    }
    benchmark::DoNotOptimize(player->BoneCount());
  }
  state.counters["clips"] = library->Count();
  state.counters["bones"] = player->BoneCount();
}
BENCHMARK(BM_ClipPlayerTakesItsLibrary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(0.3);

}  // namespace
}  // namespace sk

BENCHMARK_MAIN();
