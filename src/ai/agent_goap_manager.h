#pragma once
// The goal manager of a live actor: the agent core drives it through IGOAPManager, and it lets
// the planner see the Agent through GOAPActor (action table, world state, enemy kind).
#include "ai/goap_actor.h"
#include "ai/goap_manager.h"
#include "core/i_goap_manager.h"

namespace sk {

class AgentGOAPManager : public IGOAPManager, public GOAPActor {
 public:
  explicit AgentGOAPManager(Agent& agent);

  // IGOAPManager
  void Reset() override { Manager.Reset(); }
  void UpdateCurrentGoal() override { Manager.UpdateCurrentGoal(); }
  void ManageGoals() override { Manager.ManageGoals(); }
  void FindCriticalGoal() override { Manager.FindCriticalGoal(); }
  void AddGoal(E_GOAPGoals type) override { Manager.AddGoal(type); }
  void Initialize() override { Manager.Initialize(); }
  GOAPGoal* CurrentGoal() const override { return Manager.CurrentGoal; }

  // GOAPActor
  GOAPAction* GetAction(E_GOAPAction kind) const override;
  const WorldState& GetWorldState() const override;
  Agent* GetAgent() const override { return &m_Agent; }
  int GetActorKind() const override;
  const char* GetActorKindName() const override;

  GOAPManager Manager;

 private:
  Agent& m_Agent;
  WorldState m_Empty;  // seen when the agent has no world state of the planner's kind
};

}  // namespace sk
