#pragma once
// A planner action described entirely by data: preconditions, effects, cost and precedence
// given at creation, a context check answered by a flag, and no running behaviour (it is
// complete as soon as it runs). Used for planning problems read from files and for tests.
#include "ai/goap_action.h"

namespace sk {

class GOAPActionGeneric : public GOAPAction {
 public:
  GOAPActionGeneric(E_GOAPAction type, Agent* owner, float cost, int precedence = 0)
      : GOAPAction(type, owner) {
    Cost = cost;
    Precedence = precedence;
  }

  void InitAction() override {}
  bool ValidateContextPreconditions(Agent* /*agent*/) override {
    ++ContextChecks;
    return ContextHolds;
  }
  bool IsActionComplete() override { return Complete; }
  void Deactivate() override { ++Deactivations; }
  void Activate() override { ++Activations; }

  bool ContextHolds = true;
  bool Complete = true;  // false: the step runs until told otherwise
  int Deactivations = 0;
  int ContextChecks = 0;
  int Activations = 0;
};

}  // namespace sk
