// steel-karma: picks the host (a window where a display exists, headless otherwise), sets up the
// engine and the game, and runs it.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dump_clip.h"
#include "frame_stretch.h"
#include "ai/planner_trace.h"
#include "options.h"
#include "player/autoplay_pilot.h"
#include "world/game.h"
#include "world/mission.h"
#include "platform/audio/audio_mixer.h"
#include "platform/content_dir.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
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
#include "run_log.h"
#include "world/game_state_hash.h"
#include "world/level_replay.h"

namespace {

constexpr const char* kDemoScene = "testlevel";
constexpr int64_t kDemoFrames = 60 * 120;  // two minutes of game time at 60 frames a second
constexpr int64_t kIdleFrames = 60 * 10;   // headless with no input: ten seconds, then stop
constexpr int64_t kSettleFrames = 60;      // a scene the demo went on to is shown this long
constexpr double kFrameTime = 1.0 / 60.0;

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

// Scene names found in the content folders (source and generated), sorted, without the build list.
std::vector<std::string> SceneNames(const sk::Resources& res) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const std::string& root : {res.ContentDir(), res.GeneratedDir()}) {
    for (const auto& entry : std::filesystem::directory_iterator(root + "/scenes", ec)) {
      const std::filesystem::path& p = entry.path();
      if (p.extension() == ".json" && p.stem() != "build") names.push_back(p.stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// The scenes a headless run went through: the first few changes, in order.
struct SceneTrail {
  struct Step {
    std::string scene;
    int64_t frame = 0;
  };
  std::array<Step, 8> steps;
  int count = 0;

  void Note(const std::string& active, int64_t frame) {
    if (count > 0 && steps[count - 1].scene == active) return;
    if (count == static_cast<int>(steps.size())) return;
    steps[count++] = {active, frame};
  }
  std::string Text() const {
    std::string s;
    for (int i = 0; i < count; ++i) {
      if (i) s += ", then ";
      s += "\"" + steps[i].scene + "\"";
      if (i) s += " from frame " + std::to_string(steps[i].frame);
    }
    return s;
  }
};

void PrintStats() {
  if (sk::Game* game = sk::Game::Instance()) {
    sk::Mission* mission = sk::Mission::Instance();
    std::printf("  score %d, coins %d, deaths %d, criticals %d, knockdowns %d, zone %d\n", game->Score(), game->Money(),
                game->NumberOfDeath(), game->NumberOfCriticals, game->NumberOfKnockdowns,
                mission ? mission->GameZoneIndex() : -1);
  }
}

int RunHeadless(sk::Engine& engine, const sk::AppOptions& options, bool demo, sk::ReplaySession& session) {
  sk::HeadlessHost host;
  sk::HeadlessOptions ho;
  ho.frameTime = static_cast<float>(kFrameTime);
  ho.frames = options.frames;
  ho.untilQuit = options.untilQuit;
  sk::AutoplayPilot pilot(PilotSkill(options), static_cast<uint64_t>(options.seed));
  if (!options.replay.empty()) return session.PlayHeadless(engine, options.autoplay ? &pilot : nullptr);
  SceneTrail trail;
  trail.Note(engine.Scenes().ActiveSceneName(), 0);
  bool levelLeft = false;
  int64_t levelEnd = 0;
  sk::HeadlessResult r = host.Run(engine, ho, [&](sk::Engine& e, int64_t f) {
    session.BeforeFrame(e, f);
    trail.Note(e.Scenes().ActiveSceneName(), f);
    if (demo && trail.count > 1) {
      // The demo is the level: once the game has left it and settled (past a loading screen) on
      // the scene it went on to, the demo is over.
      if (!levelLeft) levelEnd = f;
      levelLeft = true;
      if (f - trail.steps[trail.count - 1].frame >= kSettleFrames) {
        e.RequestQuit(0);
        return;
      }
    }
    if (options.autoplay && !levelLeft && !sk::LevelReplay::Of().Watching()) pilot.BeforeFrame(e, f);
  });
  if (int code = session.Finish(engine, r.frames)) return code;
  double seconds = static_cast<double>(r.frames) * kFrameTime;
  if (demo) {
    if (levelLeft) {
      std::string next;
      for (int i = 1; i < trail.count; ++i) next += (i > 1 ? ", then \"" : "\"") + trail.steps[i].scene + "\"";
      std::printf("steel-karma demo: the pilot played \"%s\" to its end in %lld frames (%.1f s of game time); the game "
                  "went on to %s\n",
                  kDemoScene, static_cast<long long>(levelEnd), static_cast<double>(levelEnd) * kFrameTime,
                  next.c_str());
    }
    else
      std::printf("steel-karma demo: the pilot played \"%s\" for %lld frames (%.1f s of game time), the demo's limit, "
                  "and did not reach its end\n",
                  kDemoScene, static_cast<long long>(r.frames), seconds);
    PrintStats();
    return sk::kExitOk;
  }
  std::printf("steel-karma headless: %lld frames (%.1f s of game time), scene %s, %s\n", static_cast<long long>(r.frames),
              seconds, trail.Text().c_str(), r.quit ? "the game quit" : "frame limit reached");
  PrintStats();
  return engine.ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
  sk::AppOptions options;
  std::string error;
  if (!sk::ParseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "steel-karma: %s\n", error.c_str());
    return sk::kExitUsage;
  }
  if (options.help) {
    std::fputs(sk::UsageText().c_str(), stdout);
    return sk::kExitOk;
  }
  if (options.version) {
    std::printf("%s\n", sk::VersionText().c_str());
    return sk::kExitOk;
  }
  sk::RunLog runLog;
  runLog.Start(sk::VersionText(), argc, argv);
  const bool display = HasDisplay();
  const bool dumping = !options.dumpClip.empty();
  // A replay brings its own seed, first scene, size and pilot.
  sk::ReplaySession session;
  session.PrintHashesEvery(static_cast<int>(options.stateHash));
  if (!options.replay.empty()) {
    if (!session.Open(options.replay, error)) {
      std::fprintf(stderr, "steel-karma: cannot replay: %s\n", error.c_str());
      return sk::kExitUsage;
    }
    const sk::ReplayHeader& h = session.Header();
    options.seed = static_cast<int64_t>(h.seed);
    options.scene = h.scene;
    options.autoplay = (h.flags & sk::ReplayHeader::kAutoplay) != 0;
    static const char* const kSkills[] = {"perfect", "average", "poor"};
    options.pilotSkill = kSkills[std::min(2u, (h.flags >> sk::ReplayHeader::kPilotSkillShift) & 3u)];
    options.width = h.width;
    options.height = h.height;
    if (!display && options.screenshot.empty()) options.headless = true;
  }
  // The play command without a display: the pilot plays the test level.
  const bool demo = !dumping && !display && !options.headless && options.scene.empty() && options.screenshot.empty() &&
                    options.replay.empty();
  if (demo) {
    options.scene = kDemoScene;
    options.autoplay = true;
    options.headless = true;
    if (options.frames < 0 && !options.untilQuit) options.frames = kDemoFrames;
    std::fprintf(stderr,
                 "steel-karma: no display, so this is the demo: the autoplay pilot plays the test level \"%s\" "
                 "headless until it ends (at most %lld frames, %.0f s of game time); --help lists the options\n",
                 kDemoScene, static_cast<long long>(options.frames), static_cast<double>(options.frames) * kFrameTime);
  }
  // A screenshot without a window renders offscreen; anything else without one runs headless.
  const bool offscreen = !options.screenshot.empty() && (options.headless || !display);
  const bool headless = !offscreen && (options.headless || !display);
  if (!dumping && !demo && headless && !options.headless)
    std::fprintf(stderr, "steel-karma: no display found, running headless\n");
#ifndef SK_HAS_SDL_HOST
  if (!options.screenshot.empty() || !headless) {
    std::fprintf(stderr, "steel-karma: this build has no renderer (built without the SDL host): %s\n",
                 options.screenshot.empty() ? "use --headless" : "--screenshot cannot draw");
    return sk::kExitUsage;
  }
#endif

  std::string exeDirStorage;
  sk::ContentRoots roots;
  std::vector<std::string> tried;
  if (!sk::FindContent(sk::ContentSourcesOfThisProcess(options.contentDir, exeDirStorage), roots, tried)) {
    std::string places;
    for (const std::string& t : tried) places += "\n  " + t;
    std::fprintf(stderr,
                 "steel-karma: no game data found (a folder with scenes/build.json); looked in:%s\n"
                 "--content-dir DIR names the folder\n",
                 places.c_str());
    return sk::kExitFailed;
  }

  sk::RegisterAllComponents();
  sk::InstallGameStateHash();
  sk::EngineConfig config;
  config.contentDir = roots.content;
  config.generatedDir = roots.generated;
  config.seed = static_cast<uint64_t>(options.seed);
  sk::Engine engine(config);
  if (dumping) return sk::DumpClip(engine, options.dumpClip);

  std::string scene = options.scene;
  if (scene.empty()) scene = engine.Scenes().SceneCount() > 0 ? engine.Scenes().SceneName(0) : "Start";
  if (engine.Res().Resolve("scenes", scene, ".json").empty()) {
    std::string list;
    for (const std::string& name : SceneNames(engine.Res())) list += (list.empty() ? "" : ", ") + name;
    std::fprintf(stderr, "steel-karma: no scene \"%s\"; the scenes are: %s\n", scene.c_str(),
                 list.empty() ? "(none: the game data has no scenes)" : list.c_str());
    return options.scene.empty() ? sk::kExitFailed : sk::kExitUsage;
  }
  if ((headless || offscreen) && options.scene.empty() && !options.autoplay) {
    if (options.frames < 0) options.frames = kIdleFrames;
    std::fprintf(stderr,
                 "steel-karma: headless without --scene or --autoplay: nobody plays, so this shows the first scene "
                 "\"%s\" for %lld frames (%.0f s of game time) and stops; --autoplay lets the pilot play\n",
                 scene.c_str(), static_cast<long long>(options.frames), static_cast<double>(options.frames) * kFrameTime);
  }

  // A headless run has no sound device and nothing taps the mix: sounds are read for their length
  // only, which spares most of a level's load time. Voices still run their course in time.
  if (headless) engine.System<sk::AudioMixer>().Sounds().SetLengthsOnly(true);

  std::unique_ptr<sk::KeyValueStore> store;
  if (!options.replay.empty()) {
    // A replay plays on the saves it was recorded with, in memory: the player's stay untouched.
    store = sk::MemoryStoreOf(session.Header().store);
  } else {
    store = sk::OpenUserStore(options.dataDir);
  }
  engine.SetStore(std::move(store));
  engine.System<sk::PlannerOverlay>();  // F3 shows every actor's mind
  if (options.timeFirst >= 0) {
    // Timed as the browser build times it (frame_stretch.h): the systems the page has, no window.
    engine.System<sk::AudioMixer>().Sounds().SetLengthsOnly(true);
    const sk::FrameStretchResult r = sk::RunFrameStretch(engine, scene, options.timeFirst, options.timeLast);
    const std::string text = sk::FrameStretchText(scene, options.timeFirst, options.timeLast, r);
    if (!r.ok) {
      std::fprintf(stderr, "steel-karma: %s\n", text.c_str());
      return sk::kExitFailed;
    }
    std::printf("steel-karma frame time: %s\n", text.c_str());
    return sk::kExitOk;
  }
  engine.System<sk::LevelReplay>();     // keeps the level just played, from its first scene on
  sk::ApplyStoredBindings(engine.System<sk::Input>(), *engine.Store());

  // Planner trace: one line per goal change and per plan, on stdout (docs/trace-planner.md).
  sk::PlannerTraceWriter traceWriter(stdout);
  if (options.tracePlanner) sk::PlannerTrace::SetSink(&traceWriter);

  // Every run that is not a replay is recorded; without --record the last one is kept in the
  // data directory, so a fight worth seeing again (or a fault) can be watched with --replay.
  std::string recordPath = options.record;
  const bool keepLastRun = recordPath.empty() && options.replay.empty();
  if (keepLastRun)
    if (std::optional<std::string> dir = sk::PrepareDataDir(options.dataDir)) recordPath = *dir + "/last-run.skr";
  if (!options.replay.empty() || !recordPath.empty()) {
    // A replay is checked against the game data before it plays; a new recording only needs the
    // fingerprint when it is saved, so it is worked out beside the load.
    std::string content;
    if (!options.replay.empty()) {
      content = sk::ContentVersion(engine.Res().ContentDir());
      if (!session.MatchesContent(content, error)) {
        std::fprintf(stderr, "steel-karma: cannot replay: %s\n", error.c_str());
        return sk::kExitUsage;
      }
    }
    if (!recordPath.empty()) {
      sk::ReplayHeader h;
      h.contentVersion = content;
      h.seed = static_cast<uint64_t>(options.seed);
      h.width = options.width > 0 ? options.width : 1280;
      h.height = options.height > 0 ? options.height : 720;
      h.flags = (options.autoplay ? sk::ReplayHeader::kAutoplay : 0) |
                (static_cast<uint32_t>(PilotSkill(options)) << sk::ReplayHeader::kPilotSkillShift);
      h.scene = scene;
      h.hashInterval = static_cast<int32_t>(options.stateHash);
      if (const sk::KeyValueStore* saves = engine.Store())
        for (const auto& [key, value] : saves->Values()) h.store.emplace_back(key, value);
      session.Record(engine, recordPath, h, keepLastRun,
                     content.empty() ? sk::ContentVersionLater(engine.Res().ContentDir()) : std::future<std::string>());
    }
  }
  if (!engine.Scenes().LoadSceneNow(scene)) {
    std::fprintf(stderr, "steel-karma: cannot start: %s\n", engine.Scenes().LastError().c_str());
    return sk::kExitFailed;
  }
  int code = sk::kExitOk;
#ifdef SK_HAS_SDL_HOST
  if (!headless) {
    sk::SdlHostOptions host;
    host.offscreen = offscreen;
    host.frames = options.frames;
    host.screenshot = options.screenshot;
    host.width = options.width;
    host.height = options.height;
    host.fullscreen = options.fullscreen;
    host.fullSizeViews = options.fullSizeViews;
    host.title = std::string("Steel Karma ") + sk::GameVersion();
    host.libraryNoise = options.verbose;
    sk::AutoplayPilot pilot(PilotSkill(options), static_cast<uint64_t>(options.seed));
    host.beforeFrame = [&](sk::Engine& e, int64_t f) {
      session.BeforeFrame(e, f);
      // A level watched again plays its own recording; the pilot's hands stay off it.
      if (options.autoplay && !sk::LevelReplay::Of().Watching()) pilot.BeforeFrame(e, f);
    };
    if (!options.replay.empty()) {
      host.frames = session.FrameCount();
      host.replayFrame = [&session](sk::Engine& e, int64_t f) { return session.FeedFrame(e, f); };
    }
    code = sk::RunSdlHost(engine, host);
    int recorded =
        session.Finish(engine, engine.Clock().frameCount > 0 ? static_cast<int64_t>(engine.Clock().frameCount) : 0);
    if (code == 0) code = recorded;
    if (code == 0 && !options.screenshot.empty()) std::printf("steel-karma: wrote %s\n", options.screenshot.c_str());
  } else
#endif
  {
    code = RunHeadless(engine, options, demo, session);
  }
  sk::PlannerTrace::SetSink(nullptr);
  return code;
}
