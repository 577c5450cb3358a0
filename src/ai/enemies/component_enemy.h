#pragma once
// What an enemy kind is to its Agent, one row of data per kind (component_enemy_kinds.cpp): its
// planner actions and goals (in the kind's order, which is also the goal manager's tie-break
// order), whether it leaves the pool armed and its mood and footstep parameters. ComponentEnemy
// lives any row: when first enabled it hands the agent the row's actions and goals and joins the
// blackboard's action handlers; on "Activate" (through the agent, after the agent's own
// handling) it resets rage and writes the spawn world state; every physics step it moves the
// combat moods; for every agent action added to the actor it applies the reaction rule.
//
// The kinds keep their names (the ones templates and tests use) as thin classes over their rows;
// the three whose rules really differ (the peasant's reactions, the bowman's moods, the boss's
// footsteps) add just that code. No allocation after Start.
#include <span>

#include "ai/goap_types.h"
#include "core/i_action_handler.h"
#include "core/i_agent_activation_handler.h"
#include "platform/component.h"

namespace sk {

class Agent;
class AgentAction;
class BlackBoard;

struct EnemyKindRow {
  std::span<const E_GOAPAction> actions;
  std::span<const E_GOAPGoals> goals;
  // Kinds that own no weapon-show action leave the pool armed (they could not plan an attack
  // otherwise).
  bool spawnsArmed = false;
  // The bowman's fear rises only while its target is nearer than this, in metres.
  float fearDistance = 0;
  // Footstep cadence of a kind that sounds its own steps: seconds between steps, a uniform pick
  // in [min, max), walking and running.
  float walkStepMin = 0, walkStepMax = 0;
  float runStepMin = 0, runStepMax = 0;
};

class ComponentEnemy : public Component, public IActionHandler, public IAgentActivationHandler {
 public:
  explicit ComponentEnemy(const EnemyKindRow& row) : row_(row) {}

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
  std::span<const E_GOAPAction> Actions() const { return row_.actions; }
  std::span<const E_GOAPGoals> Goals() const { return row_.goals; }
  const EnemyKindRow& Row() const { return row_; }

 protected:
  // Once per physics step: the blackboard's time-driven combat setting.
  virtual void UpdateCombatValues();
  // For each action added to the actor: the blackboard's event-driven combat setting.
  virtual void ReactToAction(const AgentAction& a);

  BlackBoard& Board() const;

 private:
  const EnemyKindRow& row_;
  bool handlerAdded_ = false;
};

// The kinds' rows.
extern const EnemyKindRow kSwordsmanKind;
extern const EnemyKindRow kPeasantKind;
extern const EnemyKindRow kDoubleSwordsmanKind;
extern const EnemyKindRow kArcherKind;
extern const EnemyKindRow kMiniBossKind;
extern const EnemyKindRow kBossOrochiKind;

// The common swordsman: side-steps, blocks and counters, sheathes its sword when calm.
class ComponentEnemySwordsman : public ComponentEnemy {
 public:
  ComponentEnemySwordsman() : ComponentEnemy(kSwordsmanKind) {}
};

// The two-sword fighter: chained two-sword strokes and the berserk whirl; no block.
class ComponentEnemyDoubleSwordsman : public ComponentEnemy {
 public:
  ComponentEnemyDoubleSwordsman() : ComponentEnemy(kDoubleSwordsmanKind) {}
};

// The mini-boss: leaves the pool armed (it owns no weapon-show action), strikes and rolls at
// its target, never side-steps and cannot be knocked down by its planner.
class ComponentEnemyMiniBoss : public ComponentEnemy {
 public:
  ComponentEnemyMiniBoss() : ComponentEnemy(kMiniBossKind) {}
};

// The peasant: strikes once, never blocks; its moods follow its own reaction rule (fear from
// injuries, calm after an attack or a step back) on top of the blackboard's rise over time.
class ComponentEnemyPeasant : public ComponentEnemy {
 public:
  ComponentEnemyPeasant() : ComponentEnemy(kPeasantKind) {}

 protected:
  void ReactToAction(const AgentAction& a) override;
};

// The bowman: draws its bow once and keeps it (no calm goal). Its moods are its own: fear rises
// while the target is close, rage every step while it has one, a full modifier per physics step
// (not scaled by time); injuries and attacks step them.
class ComponentEnemyArcher : public ComponentEnemy {
 public:
  ComponentEnemyArcher() : ComponentEnemy(kArcherKind) {}

 protected:
  void UpdateCombatValues() override;
  void ReactToAction(const AgentAction& a) override;
};

// The boss: leaves the pool armed, opens with its taunt-and-blow, answers hits with its
// three-hit counter, never side-steps and cannot be knocked down by its planner. Its footsteps
// are its own: after the frame's updates, a step sound at a cadence set by its walk or run.
class ComponentEnemyBossOrochi : public ComponentEnemy {
 public:
  ComponentEnemyBossOrochi() : ComponentEnemy(kBossOrochiKind) {}

  float StepTime = 0;  // level clock of the next footstep sound

  void LateUpdate() override;
  void OnAgentActivate(SceneNode* spawn) override;
};

}  // namespace sk
