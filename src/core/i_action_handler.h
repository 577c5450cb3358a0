#pragma once
// A receiver of the actions added to a blackboard (the animation component, the player and
// enemy components). Called synchronously inside BlackBoard::ActionAdd, in registration order.
namespace sk {

class AgentAction;

class IActionHandler {
 public:
  virtual ~IActionHandler() = default;
  virtual void HandleAction(AgentAction* a) = 0;
};

}  // namespace sk
