#pragma once
// Makes the planner action class of a kind for an actor (type and owner set, InitAction
// called), or null with one log line for a kind without a class.
#include <memory>

#include "ai/goap_types.h"

namespace sk {

class Agent;
class GOAPAction;

class GOAPActionFactory {
 public:
  static std::unique_ptr<GOAPAction> Create(E_GOAPAction kind, Agent* agent);
  // A made action given its kind and owner, its InitAction run; null stays null.
  static std::unique_ptr<GOAPAction> Ready(std::unique_ptr<GOAPAction> action, E_GOAPAction kind, Agent* agent);
};

}  // namespace sk
