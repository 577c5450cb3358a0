#pragma once
// Stand-ins for the planner's collaborators, shared by the planner tests and the planner
// benchmark: an actor with a table of data-driven actions and a live world state, and a goal
// that wants a fixed set of properties.
#include <array>
#include <cstdio>
#include <memory>

#include "ai/goap_action_generic.h"
#include "ai/goap_actor.h"
#include "ai/goap_goal.h"
#include "ai/goap_plan.h"
#include "ai/world_state.h"

namespace sk::test {

class PlannerActor : public GOAPActor {
 public:
  GOAPAction* GetAction(E_GOAPAction kind) const override {
    int i = static_cast<int>(kind);
    return i >= 0 && i < kGOAPActionCount ? actions[static_cast<size_t>(i)].get() : nullptr;
  }
  const WorldState& GetWorldState() const override { return worldState; }
  Agent* GetAgent() const override { return nullptr; }
  int GetActorKind() const override { return kind; }
  const char* GetActorKindName() const override { return kindName; }

  GOAPActionGeneric& Add(E_GOAPAction type, float cost, int precedence = 0) {
    auto& slot = actions[static_cast<size_t>(type)];
    slot = std::make_unique<GOAPActionGeneric>(type, nullptr, cost, precedence);
    return *slot;
  }
  void Clear() {
    for (auto& a : actions) a.reset();
    worldState.Reset();
  }

  std::array<std::unique_ptr<GOAPActionGeneric>, kGOAPActionCount> actions;
  WorldState worldState;
  int kind = 0;
  const char* kindName = "TestActor";
};

// Satisfied when every wanted property holds; relevancy is a settable number.
class WantedStateGoal : public GOAPGoal {
 public:
  explicit WantedStateGoal(E_GOAPGoals type = E_GOAPGoals::E_KILL_TARGET, float relevancy = 0.5f)
      : GOAPGoal(type, nullptr), relevancy(relevancy) {}

  void SetWSSatisfactionForPlanning(WorldState& state) override {
    for (int k = 0; k < kPropKeyCount; ++k)
      if (const WorldStateProp* p = wanted.GetWSProperty(static_cast<E_PropKey>(k)))
        state.SetWSProperty(p);
  }
  bool IsWSSatisfiedForPlanning(const WorldState& state) override {
    return wanted.GetNumUnsatisfiedWorldStateProps(state) == 0;
  }
  float GetMaxRelevancy() override { return maxRelevancy; }
  void CalculateGoalRelevancy() override {
    ++relevancyCalls;
    GoalRelevancy = relevancy;
  }
  bool IsSatisfied() override { return !Plan || Plan->IsDone(); }
  void InitGoal() override {}
  bool ReplanRequired() override { return replanRequired; }
  void SetDisableTime() override { NextEvaluationTime = 0; }
  const char* ClassName() const override { return "WantedStateGoal"; }

  WorldState wanted;
  float relevancy;
  float maxRelevancy = 1.0f;
  bool replanRequired = false;
  int relevancyCalls = 0;
};

}  // namespace sk::test
