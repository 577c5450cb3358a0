// steel-karma: picks the host (a window where a display exists, headless otherwise), sets up the
// engine and the game, and runs it.
#include <algorithm>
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
#include "platform/resources.h"
#include "platform/scene_manager.h"
#include "hud/planner_overlay.h"
#include "registration.h"
#include "replay_session.h"
#include "world/game_state_hash.h"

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

int RunHeadless(sk::Engine& engine, const sk::AppOptions& options, sk::ReplaySession& session) {
  sk::HeadlessHost host;
  sk::HeadlessOptions ho;
  ho.frames = options.frames;
  ho.untilQuit = options.untilQuit;
  sk::AutoplayPilot pilot(PilotSkill(options), options.seed);
  if (!options.replay.empty()) return session.PlayHeadless(engine, options.autoplay ? &pilot : nullptr);
  sk::HeadlessResult r = host.Run(engine, ho, [&](sk::Engine& e, int64_t f) {
    session.BeforeFrame(e, f);
    if (options.autoplay) pilot.BeforeFrame(e, f);
  });
  if (int code = session.Finish(engine, r.frames)) return code;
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
  // A replay brings its own seed, first scene, size and pilot.
  sk::ReplaySession session;
  session.PrintHashesEvery(static_cast<int>(options.stateHash));
  if (!options.replay.empty()) {
    if (!session.Open(options.replay, error)) {
      std::fprintf(stderr, "steel-karma: cannot replay: %s\n", error.c_str());
      return 2;
    }
    const sk::ReplayHeader& h = session.Header();
    options.seed = h.seed;
    options.scene = h.scene;
    options.autoplay = (h.flags & sk::ReplayHeader::kAutoplay) != 0;
    static const char* const kSkills[] = {"perfect", "average", "poor"};
    options.pilotSkill = kSkills[std::min(2u, (h.flags >> sk::ReplayHeader::kPilotSkillShift) & 3u)];
    options.width = h.width;
    options.height = h.height;
    if (!HasDisplay() && options.screenshot.empty()) options.headless = true;
  }

  // The play command without a display: the pilot plays the test level for two minutes.
  if (!HasDisplay() && !options.headless && options.scene.empty() && options.screenshot.empty() && options.replay.empty()) {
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
  sk::InstallGameStateHash();
  sk::EngineConfig config;
  config.contentDir = options.contentDir;
  config.seed = options.seed;
  sk::Engine engine(config);
  if (!options.dumpClip.empty()) return sk::DumpClip(engine, options.dumpClip);

  std::unique_ptr<sk::KeyValueStore> store;
  if (!options.replay.empty()) {
    // A replay plays on the saves it was recorded with, in memory: the player's stay untouched.
    store = std::make_unique<sk::MemoryKeyValueStore>();
    for (const auto& [key, value] : session.Header().store) {
      if (const int* i = std::get_if<int>(&value)) store->SetInt(key, *i);
      else if (const float* f = std::get_if<float>(&value)) store->SetFloat(key, *f);
      else store->SetString(key, std::get<std::string>(value));
    }
    store->Commit();
  } else if (!sk::OpenUserStore(options.dataDir, store, error)) {
    std::fprintf(stderr, "steel-karma: %s\n", error.c_str());
    return 1;
  }
  engine.SetStore(std::move(store));
  engine.System<sk::PlannerOverlay>();  // F3 shows every actor's mind
  sk::ApplyStoredBindings(engine.System<sk::Input>(), *engine.Store());

  // Planner trace: one line per goal change and per plan, on stdout (docs/trace-planner.md).
  sk::PlannerTraceWriter traceWriter(stdout);
  if (options.tracePlanner) sk::PlannerTrace::SetSink(&traceWriter);

  // A headless run has no sound device and nothing taps the mix: sounds are read for their length
  // only, which spares most of a level's load time. Voices still run their course in time.
  if (headless) engine.System<sk::AudioMixer>().Sounds().SetLengthsOnly(true);

  std::string scene = options.scene;
  if (scene.empty()) scene = engine.Scenes().SceneCount() > 0 ? engine.Scenes().SceneName(0) : "sample";
  if (!options.replay.empty() || !options.record.empty()) {
    std::string content = sk::ContentVersion(engine.Res().ContentDir());
    if (!options.replay.empty() && !session.MatchesContent(content, error)) {
      std::fprintf(stderr, "steel-karma: cannot replay: %s\n", error.c_str());
      return 2;
    }
    if (!options.record.empty()) {
      sk::ReplayHeader h;
      h.contentVersion = content;
      h.seed = options.seed;
      h.width = options.width > 0 ? options.width : 1280;
      h.height = options.height > 0 ? options.height : 720;
      h.flags = (options.autoplay ? sk::ReplayHeader::kAutoplay : 0) |
                (static_cast<uint32_t>(PilotSkill(options)) << sk::ReplayHeader::kPilotSkillShift);
      h.scene = scene;
      h.hashInterval = static_cast<int32_t>(options.stateHash);
      if (const sk::KeyValueStore* saves = engine.Store())
        for (const auto& [key, value] : saves->Values()) h.store.emplace_back(key, value);
      session.Record(engine, options.record, h);
    }
  }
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
    host.beforeFrame = [&](sk::Engine& e, int64_t f) {
      session.BeforeFrame(e, f);
      if (options.autoplay) pilot.BeforeFrame(e, f);
    };
    if (!options.replay.empty()) {
      host.frames = session.FrameCount();
      host.replayFrame = [&session](sk::Engine& e, int64_t f) { return session.FeedFrame(e, f); };
    }
    int code = sk::RunSdlHost(engine, host);
    int recorded = session.Finish(engine, engine.Clock().frameCount > 0 ? static_cast<int64_t>(engine.Clock().frameCount) : 0);
    return code ? code : recorded;
  }
#endif
  int code = RunHeadless(engine, options, session);
  sk::PlannerTrace::SetSink(nullptr);
  return code;
}
