/*
 * Sets up a whole game world for tests. The TestLevel constructor registers components and planner
 * parts before it creates the engine, the in-memory store and the Game. A test then calls Load,
 * which loads the scene, runs frames and fetches the Mission; until then mission is null.
 */
#pragma once
// The test level with every module's components registered, a Game and the real content.
#include <gtest/gtest.h>

#include "ai/actions/game_actions_install.h"
#include "ai/goals/game_goals_install.h"
#include "ai/planner_factory.h"
#include "anim/anim_registration.h"
#include "core/core_registration.h"
#include "platform/audio/audio_components.h"
#include "platform/clips/clip_components.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/physics/physics_components.h"
#include "platform/render/render_components.h"
#include "platform/scene_manager.h"
#include "platform/scene_node.h"
#include "world/game.h"
#include "world/mission.h"
#include "world/world_registration.h"

namespace sk::test {

inline void RegisterEverything() {
  RegisterPhysicsComponents();
  RegisterClipComponents();
  RegisterAudioComponents();
  RegisterRenderComponents();
  RegisterCoreComponents();
  RegisterAnimComponents();
  RegisterWorldComponents();
  InstallPlanner();
  InstallGameGoals();
  InstallGameActions();
}

class TestLevel : public ::testing::Test {
 protected:
  TestLevel() {
    RegisterEverything();
    engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    game = engine->CreateNode("Game")->AddComponent<Game>();
  }
  // ASSERT_ leaves only this function, so after a failed load the calling test carries on with a
  // null mission unless it checks for the failure.
  void Load() {
    ASSERT_TRUE(engine->Scenes().LoadSceneNow("testlevel")) << engine->Scenes().LastError();
    Frames(30);  // the mission starts and prepares (0.1 s)
    mission = Mission::Instance();
    ASSERT_NE(mission, nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Tick(1.0f / 60.0f);
  }
  // Declared before the engine and so destroyed after it, which keeps the capture alive while the
  // engine shuts down.
  LogCapture log;
  std::unique_ptr<Engine> engine;
  Game* game = nullptr;
  Mission* mission = nullptr;
};

}  // namespace sk::test
