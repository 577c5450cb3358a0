#pragma once
// How the actor's other components (enemy components, the player component) take part in
// "Activate" and "Deactivate" after the agent: the agent handles the message first and then
// calls these, in the order of the components on the node. That order is fixed by construction,
// whatever the order of the components in the template, so the world-state writes of an enemy
// component always win over the agent's. Implementers ignore the raw messages.
namespace sk {

class SceneNode;

class IAgentActivationHandler {
 public:
  virtual ~IAgentActivationHandler() = default;
  virtual void OnAgentActivate(SceneNode* spawn) = 0;
  virtual void OnAgentDeactivate() = 0;
};

}  // namespace sk
