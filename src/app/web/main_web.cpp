// The browser's start: the game data is packed into the page's file system under /data, saves
// live in the page's localStorage, and the browser's animation frames run the game once main
// has returned.
#include <cstdio>
#include <memory>
#include <string>

#include "hud/planner_overlay.h"
#include "platform/engine.h"
#include "platform/host_web/web_host.h"
#include "platform/input/input.h"
#include "platform/input/stored_bindings.h"
#include "platform/scene_manager.h"
#include "platform/slot_key_value_store.h"
#include "registration.h"

namespace {

constexpr const char* kSavesKey = "steel-karma-saves";
std::unique_ptr<sk::Engine> gEngine;  // lives as long as the page

}  // namespace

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
  if (!sk::StartWebHost(engine, sk::WebHostOptions{}, error)) {
    std::fprintf(stderr, "steel-karma: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
