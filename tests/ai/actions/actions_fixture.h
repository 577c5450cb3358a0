#pragma once
// Actors with the planner's real world state and the game's planner actions, a stand-in zone
// list, and access to what an action sent (the blackboard's active list). Actors do not update
// on their own (DontUpdate) unless a test drives them.
#include <gtest/gtest.h>

#include <vector>

#include "ai/actions/game_actions_install.h"
#include "ai/agent_goap_manager.h"
#include "ai/goals/i_planner_zone.h"
#include "ai/goap_action.h"
#include "ai/world_state.h"
#include "core/agent.h"
#include "core/agent_action.h"
#include "core/i_agent_renderer.h"
#include "core/i_planner_factory.h"
#include "platform/physics/character_controller.h"
#include "platform/random.h"
#include "support/engine_fixture.h"

namespace sk::test {

class ActionZoneStandIn final : public IPlannerZone {
 public:
  const std::vector<Handle<Agent>>* CurrentZoneEnemies() const override { return &enemies; }
  std::vector<Handle<Agent>> enemies;
};

class ActionsTest : public EngineTest {
 protected:
  ActionsTest() {
    IPlannerFactory::SetInstance(nullptr);
    InstallGameActions();
    IPlannerZone::SetInstance(&zone);
    Random::ClearInjected();
  }
  ~ActionsTest() override {
    IPlannerFactory::SetInstance(nullptr);
    IPlannerZone::SetInstance(nullptr);
    Random::ClearInjected();
  }

  Agent* MakeActor(const char* name, Vec3 pos = {}, float yaw = 0) {
    SceneNode* node = engine->CreateNode(name);
    node->SetPositionAndRotation(pos, Quat::Euler(0, yaw, 0));
    node->SetActive(false);
    node->AddComponent<CharacterController>()->center = {0, 1, 0};
    Agent* a = node->AddComponent<Agent>();
    node->SetActive(true);
    a->BlackBoard.DontUpdate = true;
    return a;
  }
  template <class T = GOAPAction>
  static T* Add(Agent& a, E_GOAPAction kind) {
    a.AddGOAPAction(kind);
    return static_cast<T*>(a.GetAction(kind));
  }
  static WorldState& WS(Agent& a) { return static_cast<WorldState&>(*a.WorldState); }
  // The agent action the actor was handed last (null when none).
  static AgentAction* LastSent(Agent& a) {
    int n = a.BlackBoard.ActionCount();
    return n ? a.BlackBoard.ActionGet(n - 1) : nullptr;
  }
  template <class T>
  static T* LastSentAs(Agent& a, AgentActionFactory::E_Type type) {
    AgentAction* s = LastSent(a);
    return s && s->Type == type ? static_cast<T*>(s) : nullptr;
  }
  static void Aim(Agent& self, Agent& target) {
    self.BlackBoard.DesiredTarget = &target;
    self.BlackBoard.DistanceToTarget = Distance(self.Position(), target.Position());
  }

  ActionZoneStandIn zone;
};

}  // namespace sk::test
