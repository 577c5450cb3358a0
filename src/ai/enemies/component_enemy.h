#pragma once
// The shared life of the six enemy components: what an enemy kind is to its Agent. When first
// enabled the component hands the agent its kind's planner actions and goals (in the kind's
// order, which is also the goal manager's tie-break order) and joins the blackboard's action
// handlers; on "Activate" (through the agent, after the agent's own handling) it resets rage and
// writes the kind's spawn world state; every physics step it moves the combat moods; for every
// agent action added to the actor it applies the kind's reaction rule.
//
// A kind overrides only what makes it different: its two lists, whether it leaves the pool with
// the weapon drawn, its combat-value rule and its reaction rule (the blackboard's by default).
// No allocation after Start.
#include <span>

#include "ai/goap_types.h"
#include "core/i_action_handler.h"
#include "core/i_agent_activation_handler.h"
#include "platform/component.h"

namespace sk {

class Agent;
class AgentAction;
class BlackBoard;

class ComponentEnemy : public Component, public IActionHandler, public IAgentActivationHandler {
 public:
  sk::Agent* Owner = nullptr;  // the actor's agent, looked up at creation
  sk::Agent* Agent() const { return Owner; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void HandleAction(AgentAction* a) override;
  void OnAgentActivate(SceneNode* spawn) override;
  void OnAgentDeactivate() override {}

  // The kind's planner actions and goals, in the order they are given to the agent.
  virtual std::span<const E_GOAPAction> Actions() const = 0;
  virtual std::span<const E_GOAPGoals> Goals() const = 0;

 protected:
  // Kinds that own no weapon-show action leave the pool armed (they could not plan an attack
  // otherwise).
  virtual bool SpawnsWithWeaponInHands() const { return false; }
  // Once per physics step: the blackboard's time-driven combat setting.
  virtual void UpdateCombatValues();
  // For each action added to the actor: the blackboard's event-driven combat setting.
  virtual void ReactToAction(const AgentAction& a);

  BlackBoard& Board() const;

 private:
  bool handlerAdded_ = false;
};

}  // namespace sk
