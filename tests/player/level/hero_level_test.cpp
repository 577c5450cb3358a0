// The hero on the test level, through the planner and the animation layer: the stick walks it,
// a death restarts the zone, and the autoplay pilot plays on its own.
#include <gtest/gtest.h>

#include <memory>

#include "ads/ads_registration.h"
#include "ai/actions/game_actions_install.h"
#include "ai/enemies/enemy_registration.h"
#include "audio/game_audio_registration.h"
#include "hud/hud_registration.h"
#include "menus/menu_registration.h"
#include "shop/shop_registration.h"
#include "ai/goals/game_goals_install.h"
#include "core/agent.h"
#include "core/i_planner_factory.h"
#include "platform/input/input.h"
#include "player/autoplay_pilot.h"
#include "player/component_player.h"
#include "player/player.h"
#include "player/player_effects_registration.h"
#include "player/player_registration.h"
#include "anim/anim_registration.h"
#include "ai/planner_factory.h"
#include "core/core_registration.h"
#include "platform/audio/audio_components.h"
#include "platform/clips/clip_components.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/physics/physics_components.h"
#include "platform/render/render_components.h"
#include "platform/scene_manager.h"
#include "world/game.h"
#include "world/game_links.h"
#include "world/mission.h"
#include "world/world_registration.h"

namespace sk::test {
namespace {

// The test level with every module's components (as the game registers them), the game's
// planner and a Game.
class HeroLevel : public ::testing::Test {
 protected:
  HeroLevel() {
    RegisterPhysicsComponents();
    RegisterClipComponents();
    RegisterAudioComponents();
    RegisterRenderComponents();
    RegisterCoreComponents();
    RegisterAnimComponents();
    RegisterEnemyComponents();
    RegisterWorldComponents();
    RegisterHudComponents();
    RegisterPlayerComponents();
    RegisterPlayerEffectsComponents();
    RegisterMenuComponents();
    RegisterShopComponents();
    RegisterAdsComponents();
    RegisterGameAudioComponents();
    IPlannerFactory::SetInstance(nullptr);
    InstallGameGoals();
    InstallGameActions();
    engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    game = engine->CreateNode("Game")->AddComponent<Game>();
  }
  ~HeroLevel() override {
    engine.reset();
    IPlannerFactory::SetInstance(nullptr);
  }
  void Load() {
    ASSERT_TRUE(engine->Scenes().LoadSceneNow("testlevel")) << engine->Scenes().LastError();
    Frames(30);  // the mission starts and places the hero
    mission = Mission::Instance();
    ASSERT_NE(mission, nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Tick(1.0f / 60.0f);
  }
  ComponentPlayer* Hero() {
    ComponentPlayer* p = Player::Instance();
    EXPECT_NE(p, nullptr);
    return p;
  }

  LogCapture log;
  std::unique_ptr<Engine> engine;
  Game* game = nullptr;
  Mission* mission = nullptr;
};

TEST_F(HeroLevel, HeroRegistersAndTheStickWalksIt) {
  Load();
  ComponentPlayer* p = Hero();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(GameLinks::player, p);
  EXPECT_EQ(IPlayer::Instance(), p);
  EXPECT_EQ(p->PlayerAgent(), mission->PlayerAgent());
  EXPECT_FLOAT_EQ(p->Health(), p->RealMaxHealth());
  const Vec3 start = p->Agent()->Position();
  Input& in = engine->System<Input>();
  in.SetVirtualAxis(E_VirtualAxis::Vertical, 1);
  Frames(90);
  in.SetVirtualAxis(E_VirtualAxis::Vertical, 0);
  EXPECT_GT(p->Agent()->Position().z - start.z, 1.5f);
  // A scene change forgets the hero.
  Game::ClearInstances();
  EXPECT_EQ(Player::Instance(), nullptr);
  EXPECT_EQ(GameLinks::player, nullptr);
}

// Letting go of the stick orders a stop every frame; the free-move step completes on it, so the
// hero stands instead of walking on.
TEST_F(HeroLevel, HeroStopsWhenTheStickIsLetGo) {
  Load();
  ComponentPlayer* p = Hero();
  ASSERT_NE(p, nullptr);
  Input& in = engine->System<Input>();
  in.SetVirtualAxis(E_VirtualAxis::Vertical, 1);
  Frames(60);
  in.SetVirtualAxis(E_VirtualAxis::Vertical, 0);
  Frames(30);
  EXPECT_EQ(p->Agent()->BlackBoard.MotionType, E_MotionType::None);
}

TEST_F(HeroLevel, DeathCountsAndTheZoneRestartsWithTheHeroHealed) {
  Load();
  ComponentPlayer* p = Hero();
  ASSERT_NE(p, nullptr);
  Agent* hero = p->Agent();
  hero->ReceiveEnviromentDamage(10000, {});
  Frames(30);
  EXPECT_EQ(game->NumberOfDeath(), 1);
  Frames(60 * 6);
  EXPECT_TRUE(hero->IsAlive());
  EXPECT_FLOAT_EQ(hero->BlackBoard.Health, hero->BlackBoard.RealMaxHealth());
  EXPECT_NEAR(hero->Position().z, -10, 0.5f);  // back on the zone's spawn
}

TEST_F(HeroLevel, PilotPlaysTheLevelUnattended) {
  Load();
  ComponentPlayer* p = Hero();
  ASSERT_NE(p, nullptr);
  const Vec3 start = p->Agent()->Position();
  AutoplayPilot pilot;
  int presses = 0;
  for (int f = 0; f < 60 * 20; ++f) {
    pilot.BeforeFrame(*engine, f);
    presses += pilot.Presses();
    Frames(1);
  }
  // Fighting what the zone sends and walking on, the pilot gets well into the level.
  EXPECT_GT(p->Agent()->Position().z - start.z, 8.0f);
  EXPECT_TRUE(p->Agent()->IsAlive());
  EXPECT_GT(presses, 0);
}

}  // namespace
}  // namespace sk::test
