#pragma once
// A hero built as its template builds it (Agent with the game's planner, the hero's clip table,
// ComponentPlayer), a Game, a mission whose current zone is a stand-in the test fills with
// enemies and levers, and a HUD stand-in that records what the hero's component tells it.
// Frames run at 1/60 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/actions/game_actions_install.h"
#include "ai/goals/game_goals_install.h"
#include "anim/anim_set_player.h"
#include "core/agent.h"
#include "core/i_planner_factory.h"
#include "platform/input/input.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "player/component_player.h"
#include "player/i_player_hud.h"
#include "player/player.h"
#include "support/engine_fixture.h"
#include "world/game.h"
#include "world/game_zone_baze.h"
#include "core/interaction_game_object.h"
#include "world/mission.h"

namespace sk::test {

class HudStandIn final : public PlayerHud, public GameHud {
 public:
  void ShowComboProgress(const std::vector<E_AttackType>& p) override { progress.push_back(p); }
  void ShowShop() override { calls.push_back("ShowShop"); }
  void HideShop(bool ok) override { calls.push_back(ok ? "HideShop ok" : "HideShop back"); }
  void ShowShopInfo(bool buy, int index) override {
    calls.push_back("ShowShopInfo " + std::to_string(buy) + " " + std::to_string(index));
  }
  void HideShopInfo(bool ok) override { calls.push_back(ok ? "HideShopInfo ok" : "HideShopInfo back"); }
  void PlayButtonSound() override { calls.push_back("click"); }
  void ShowIngameMenu() override { calls.push_back("ShowIngameMenu"); }
  void ButtonDown(PlayerControls::E_ButtonsName b) override { calls.push_back("down " + std::to_string(static_cast<int>(b))); }
  void ButtonUp(PlayerControls::E_ButtonsName b) override { calls.push_back("up " + std::to_string(static_cast<int>(b))); }
  void ResetControls() override { calls.push_back("reset"); }
  // GameHud: only the health bar matters here.
  void SetMoney(int, int) override {}
  void SetHitsCount(int) override {}
  void ShowSaveProgress() override {}
  void SetHealthPercent(float current, float max) override { health.push_back(current / max); }
  void Reset() override {}
  void FadeIn(float) override {}
  void FadeOut() override {}
  void ShowMessage(E_Message) override {}

  std::vector<std::vector<E_AttackType>> progress;
  std::vector<std::string> calls;
  std::vector<float> health;
};

// A zone whose lever list the test sets directly.
class ZoneStandIn final : public GameZoneBaze {
 public:
  InteractionGameObject* GetNearestInteractionObject(Vec3 center, float maxLen) override {
    for (InteractionGameObject* o : levers)
      if (o->IsLever() && o->IsActive() && o->IsEnabled() && Distance(o->Position(), center) <= maxLen) return o;
    return nullptr;
  }
  bool IsInteractionObjectInRange(Vec3 center, float maxLen) override {
    return GetNearestInteractionObject(center, maxLen) != nullptr;
  }
  std::vector<InteractionGameObject*> levers;
};

class Lever final : public InteractionGameObject {
 public:
  Lever() { InteractionType = E_InteractionObjects::UseLever; }
};

class PlayerTest : public EngineTest {
 protected:
  PlayerTest() {
    IPlannerFactory::SetInstance(nullptr);
    InstallGameGoals();
    InstallGameActions();
    Random::ClearInjected();
    PlayerHud::SetInstance(&hud);
    GameLinks::hud = &hud;
    game = engine->CreateNode("Game")->AddComponent<Game>();
    SceneNode* m = engine->CreateNode("Mission");
    mission = m->AddComponent<Mission>();
    zone = engine->CreateNode("Zone")->AddComponent<ZoneStandIn>();
    Frames(1);
    mission->SetCurrentGameZone(zone);
  }
  ~PlayerTest() override {
    engine.reset();
    PlayerHud::SetInstance(nullptr);
    GameLinks::hud = nullptr;
    IPlannerFactory::SetInstance(nullptr);
    Random::ClearInjected();
  }

  // The hero at the origin facing +z, started; its planner is held still (DontUpdate) so a test
  // reads the world state the orders wrote.
  ComponentPlayer* MakeHero(bool planner = false) {
    SceneNode* n = engine->CreateNode("Hero");
    n->SetActive(false);
    Agent* a = n->AddComponent<Agent>();
    a->BlackBoard.IsPlayer = true;
    n->AddComponent<AnimSetPlayer>();
    player = n->AddComponent<ComponentPlayer>();
    n->SetActive(true);
    Frames(1);
    player->Activate(nullptr);
    hero = a;
    hero->BlackBoard.DontUpdate = !planner;
    hud.progress.clear();
    return player;
  }
  // An enemy at `pos` in the current zone.
  Agent* MakeEnemy(const char* name, Vec3 pos) {
    SceneNode* n = engine->CreateNode(name);
    n->SetPosition(pos);
    Agent* a = n->AddComponent<Agent>();
    a->BlackBoard.DontUpdate = true;
    a->BlackBoard.Health = 50;
    zone->AddEnemy(a);
    return a;
  }
  AnimAttackData* Attack(int index) const { return player->AnimSet->AttackData[static_cast<size_t>(index)].get(); }
  AgentOrder::E_OrderType Order() const { return hero->WorldState->GetOrder(E_PropKey::E_ORDER); }
  void SetOrder(AgentOrder::E_OrderType o) { hero->WorldState->SetWSProperty(E_PropKey::E_ORDER, o); }

  // Presses a virtual button for one frame (down this frame, released before the next).
  void Press(E_VirtualButton b) {
    Input& in = engine->System<Input>();
    in.SetVirtualButton(b, true);
    Frames(1);
    in.SetVirtualButton(b, false);
  }

  HudStandIn hud;
  Game* game = nullptr;
  Mission* mission = nullptr;
  ZoneStandIn* zone = nullptr;
  ComponentPlayer* player = nullptr;
  Agent* hero = nullptr;
};

}  // namespace sk::test
