#pragma once
// An engine with the render, clip, physics, core and effects components registered, the real
// effect and camera content, and helpers that build a hero the way its template would.
#include <gtest/gtest.h>

#include "anim/i_projectile_manager.h"
#include "core/agent.h"
#include "core/core_registration.h"
#include "core/i_camera_behaviour.h"
#include "core/i_combat_effects_manager.h"
#include "core/i_sprite_effects_manager.h"
#include "platform/clips/clip_components.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_components.h"
#include "platform/random.h"
#include "platform/render/render_components.h"
#include "player/player_effects_registration.h"
#include "support/engine_fixture.h"
#include "world/game_links.h"
#include "world/scene_singletons.h"

namespace sk::test {

class EffectsTest : public EngineTest {
 protected:
  EffectsTest() {
    RegisterPhysicsComponents();
    RegisterClipComponents();
    RegisterRenderComponents();
    RegisterCoreComponents();
    RegisterPlayerEffectsComponents();
  }
  ~EffectsTest() override {
    engine.reset();
    ClearSceneSingletons();
    ICombatEffectsManager::SetInstance(nullptr);
    ISpriteEffectsManager::SetInstance(nullptr);
    ICameraBehaviour::SetInstance(nullptr);
    IProjectileManager::SetInstance(nullptr);
    GameLinks::effects = nullptr;
    GameLinks::camera = nullptr;
    GameLinks::player = nullptr;
    Random::ClearInjected();
  }

  // A hero standing at `position`, built inactive and switched on like a template copy.
  Agent* MakeHero(Vec3 position, Quat rotation = {}) {
    SceneNode* node = engine->CreateNode("Hero");
    node->SetPositionAndRotation(position, rotation);
    node->SetActive(false);
    node->AddComponent<CharacterController>()->center = {0, 1, 0};
    Agent* a = node->AddComponent<Agent>();
    a->BlackBoard.IsPlayer = true;
    node->SetActive(true);
    a->BlackBoard.Health = a->BlackBoard.MaxHealth = 100;
    return a;
  }

  // Runs frames until `seconds` of real time have passed.
  void Seconds(float seconds, float dt = 1.0f / 60.0f) {
    int n = static_cast<int>(seconds / dt + 0.5f);
    Frames(n, dt);
  }
};

}  // namespace sk::test
