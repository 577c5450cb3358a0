// steel-karma: picks the host (a window where a display exists, headless otherwise), sets up the
// engine and the game, and runs it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dump_clip.h"
#include "ai/planner_trace.h"
#include "options.h"
#include "player/autoplay_pilot.h"
#include "world/game.h"
#include "world/mission.h"
#include "platform/audio/audio_mixer.h"
#include "platform/engine.h"
#include "platform/game_time.h"
#include "platform/host_headless/headless_host.h"
#ifdef SK_HAS_SDL_HOST
#include "platform/host_sdl/sdl_host.h"
#endif
#include "platform/input/input.h"
#include "platform/input/stored_bindings.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/scene_manager.h"
#include "registration.h"

namespace {

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

sk::AutoplayPilot::E_Skill PilotSkill(const sk::AppOptions& options) {
  sk::AutoplayPilot::E_Skill skill = sk::AutoplayPilot::E_Skill::Perfect;
  sk::AutoplayPilot::ParseSkill(options.pilotSkill.c_str(), skill);  // checked by the option parser
  return skill;
}

int RunHeadless(sk::Engine& engine, const sk::AppOptions& options) {
  sk::HeadlessHost host;
  sk::HeadlessOptions ho;
  ho.frames = options.frames;
  ho.untilQuit = options.untilQuit;
  sk::AutoplayPilot pilot(PilotSkill(options), options.seed);
  sk::HeadlessResult r;
  if (options.autoplay)
    r = host.Run(engine, ho, [&pilot](sk::Engine& e, int64_t f) { pilot.BeforeFrame(e, f); });
  else
    r = host.Run(engine, ho);
  std::printf("steel-karma headless: %lld frames, scene \"%s\", game time %.2f s, %s\n",
              static_cast<long long>(r.frames), engine.Scenes().ActiveSceneName().c_str(), sk::Time::TimeSinceStart(),
              r.quit ? "the game quit" : "frame limit reached");
  if (sk::Game* game = sk::Game::Instance()) {
    sk::Mission* mission = sk::Mission::Instance();
    std::printf("  score %d, coins %d, deaths %d, criticals %d, knockdowns %d, zone %d\n", game->Score(), game->Money(),
                game->NumberOfDeath(), game->NumberOfCriticals, game->NumberOfKnockdowns,
                mission ? mission->GameZoneIndex() : -1);
  }
  return engine.ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
  sk::AppOptions options;
  std::string error;
  if (!sk::ParseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "steel-karma: %s\n%s", error.c_str(), sk::UsageText());
    return 2;
  }
  if (options.help) {
    std::fputs(sk::UsageText(), stdout);
    return 0;
  }
  // The play command without a display: the pilot plays the test level for two minutes.
  if (!HasDisplay() && !options.headless && options.scene.empty() && options.screenshot.empty()) {
    options.scene = "testlevel";
    options.autoplay = true;
    if (options.frames < 0) options.frames = 60 * 120;
    std::fprintf(stderr, "steel-karma: no display: running the autoplay demo on \"testlevel\"\n");
    options.headless = true;
  }
  // A screenshot without a display renders offscreen; anything else without one runs headless.
  bool offscreen = !options.headless && !HasDisplay() && !options.screenshot.empty();
  bool headless = options.headless || (!HasDisplay() && !offscreen);
  if (!options.headless && !HasDisplay() && !offscreen)
    std::fprintf(stderr, "steel-karma: no display found, running headless\n");

  sk::RegisterAllComponents();
  sk::EngineConfig config;
  config.contentDir = options.contentDir;
  config.seed = options.seed;
  sk::Engine engine(config);
  if (!options.dumpClip.empty()) return sk::DumpClip(engine, options.dumpClip);

  std::unique_ptr<sk::KeyValueStore> store;
  if (!sk::OpenUserStore(options.dataDir, store, error)) {
    std::fprintf(stderr, "steel-karma: %s\n", error.c_str());
    return 1;
  }
  engine.SetStore(std::move(store));
  sk::ApplyStoredBindings(engine.System<sk::Input>(), *engine.Store());

  // Planner trace: one line per goal change and per plan, on stdout (docs/trace-planner.md).
  sk::PlannerTraceWriter traceWriter(stdout);
  if (options.tracePlanner) sk::PlannerTrace::SetSink(&traceWriter);

  // A headless run has no sound device and nothing taps the mix: sounds are read for their length
  // only, which spares most of a level's load time. Voices still run their course in time.
  if (headless) engine.System<sk::AudioMixer>().Sounds().SetLengthsOnly(true);

  std::string scene = options.scene;
  if (scene.empty()) scene = engine.Scenes().SceneCount() > 0 ? engine.Scenes().SceneName(0) : "sample";
  if (!engine.Scenes().LoadSceneNow(scene)) {
    std::fprintf(stderr, "steel-karma: cannot start: %s\n", engine.Scenes().LastError().c_str());
    return 1;
  }
#ifdef SK_HAS_SDL_HOST
  if (!headless) {
    sk::SdlHostOptions host;
    host.offscreen = offscreen;
    host.width = options.width;
    host.height = options.height;
    host.frames = options.frames;
    host.screenshot = options.screenshot;
    host.fullscreen = options.fullscreen;
    sk::AutoplayPilot pilot(PilotSkill(options), options.seed);
    if (options.autoplay) host.beforeFrame = [&pilot](sk::Engine& e, int64_t f) { pilot.BeforeFrame(e, f); };
    return sk::RunSdlHost(engine, host);
  }
#endif
  int code = RunHeadless(engine, options);
  sk::PlannerTrace::SetSink(nullptr);
  return code;
}
