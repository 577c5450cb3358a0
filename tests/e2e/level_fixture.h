#pragma once
// The test level with every module's components registered (as the game registers them), a Game
// and the real content.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/scene_manager.h"
#include "platform/scene_node.h"
#include "registration.h"
#include "world/game.h"
#include "world/mission.h"

namespace sk::test {

// A positive whole number from the environment (a long test's knob), else `fallback`.
inline int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  const int n = std::atoi(v);
  return n > 0 ? n : fallback;
}

// The same registration as the game's start-up.
inline void RegisterEverything() { RegisterAllComponents(); }

class TestLevel : public ::testing::Test {
 protected:
  TestLevel() {
    RegisterEverything();
    StartEngine();
  }
  // A fresh engine and Game for the next of several runs (the last run's flows may still have
  // scene loads queued).
  void NewRun() {
    mission = nullptr;
    engine.reset();
    StartEngine();
  }
  void StartEngine() {
    engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    game = engine->CreateNode("Game")->AddComponent<Game>();
  }
  void Load() { Load("testlevel"); }
  // Any level scene of the game, loaded the same way.
  void Load(std::string_view scene) {
    ASSERT_TRUE(engine->Scenes().LoadSceneNow(scene)) << engine->Scenes().LastError();
    Frames(30);  // the mission starts and prepares (0.1 s)
    mission = Mission::Instance();
    ASSERT_NE(mission, nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Tick(1.0f / 60.0f);
  }
  LogCapture log;
  std::unique_ptr<Engine> engine;
  Game* game = nullptr;
  Mission* mission = nullptr;
};

}  // namespace sk::test
