// The browser's start: the game data is packed into the page's file system under /data, saves
// live in the page's localStorage, and the browser's animation frames run the game once main
// has returned. A page test may also read the play's state and time the game's frame (below);
// neither is reached from the page the player sees.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "core/agent.h"
#include "frame_stretch.h"
#include "hud/planner_overlay.h"
#include "platform/engine.h"
#include "platform/host_web/web_host.h"
#include "platform/input/input.h"
#include "platform/input/stored_bindings.h"
#include "platform/scene_manager.h"
#include "platform/slot_key_value_store.h"
#include "player/component_player.h"
#include "player/player.h"
#include "registration.h"
#include "world/game.h"
#include "world/game_zone_baze.h"
#include "world/mission.h"

namespace {

constexpr const char* kSavesKey = "steel-karma-saves";
std::unique_ptr<sk::Engine> gEngine;  // lives as long as the page

// "play": where the fight stands, for a page test that plays by touch to see what its touches did:
// "zone=Z foes=N score=S hero=X,Y,Z hp=H motion=M", then the nearest live foe of the zone as
// " foe=X,Y,Z foehp=H" (the motion is E_MotionType's number; zone -1 while the level has no current
// zone). Empty without a hero.
std::string PlayState(sk::Engine&, std::string_view request) {
  if (request != "play") return {};
  sk::ComponentPlayer* player = sk::Player::Instance();
  const sk::Agent* hero = player ? player->Agent() : nullptr;
  if (!hero) return {};
  sk::Mission* mission = sk::Mission::Instance();
  const sk::GameZoneBaze* zone = mission ? mission->CurrentGameZone : nullptr;
  const sk::Agent* foe = nullptr;
  int foes = 0;
  float best = 0;
  if (zone)
    for (const sk::Handle<sk::Agent>& h : zone->Enemies()) {
      const sk::Agent* e = h.Get();
      if (!e || !e->IsAlive()) continue;
      ++foes;
      const float d = (e->Position() - hero->Position()).SqrMagnitude();
      if (!foe || d < best) {
        foe = e;
        best = d;
      }
    }
  const sk::Game* game = sk::Game::Instance();
  const sk::Vec3 p = hero->Position();
  char out[256];
  int n = std::snprintf(out, sizeof out, "zone=%d foes=%d score=%d hero=%.3f,%.3f,%.3f hp=%.1f motion=%d",
                        mission ? mission->FindGameZoneIndex() : -1, foes, game ? game->Score() : 0, static_cast<double>(p.x),
                        static_cast<double>(p.y), static_cast<double>(p.z), static_cast<double>(hero->BlackBoard.Health),
                        static_cast<int>(hero->BlackBoard.MotionType));
  if (foe && n > 0 && n < static_cast<int>(sizeof out)) {
    const sk::Vec3 f = foe->Position();
    std::snprintf(out + n, sizeof out - static_cast<size_t>(n), " foe=%.3f,%.3f,%.3f foehp=%.1f", static_cast<double>(f.x),
                  static_cast<double>(f.y), static_cast<double>(f.z), static_cast<double>(foe->BlackBoard.Health));
  }
  return out;
}

}  // namespace

// The game's own frame timed as the native build times it (--time-frames): `scene` afresh, the
// pilot playing, between two animation frames. The page goes on in that scene afterwards.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sk_web_time_frames(const char* scene, int first, int last) {
  static std::string answer;
  if (!gEngine || !scene) return "";
  const sk::FrameStretchResult r = sk::RunFrameStretch(*gEngine, scene, first, last);
  answer = r.ok ? std::to_string(r.medianMs) + " " + std::to_string(r.meanMs) : "error " + r.error;
  return answer.c_str();
}

int main() {
  sk::RegisterAllComponents();
  sk::EngineConfig config;
  config.contentDir = "/data/content";
  config.generatedDir = "/data/generated";
  gEngine = std::make_unique<sk::Engine>(config);
  sk::Engine& engine = *gEngine;
  engine.SetStore(sk::SlotKeyValueStore::Open(sk::OpenLocalStorageSlot(kSavesKey)));
  engine.System<sk::PlannerOverlay>();  // F3 shows every actor's mind, as on the desktop
  sk::ApplyStoredBindings(engine.System<sk::Input>(), *engine.Store());

  const std::string scene = engine.Scenes().SceneCount() > 0 ? engine.Scenes().SceneName(0) : "Start";
  if (!engine.Scenes().LoadSceneNow(scene)) {
    std::fprintf(stderr, "steel-karma: cannot start: %s\n", engine.Scenes().LastError().c_str());
    return 1;
  }
  std::string error;
  sk::WebHostOptions options;
  options.probe = PlayState;
  if (!sk::StartWebHost(engine, options, error)) {
    std::fprintf(stderr, "steel-karma: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
