#pragma once
// What the game's planner actions share on top of GOAPAction: the agent action sent last
// (`Action`, owned by the agent-action pool; the planner action only points at it), the two
// common shapes "complete when the sent action ends" and "valid unless it failed", builders for
// the planning fields, and typed reads and writes of the actor's own world state.
// Owner is always set (the factory sets it) and outlives the action.
#include "ai/goap_action.h"
#include "core/actor_enums.h"
#include "core/agent_action_factory.h"
#include "core/agent_order.h"
#include "core/world_state_keys.h"

namespace sk {

class Agent;
class AgentAction;
class AgentActionFromBlow;
class BlackBoard;

class GOAPActionCommon : public GOAPAction {
 public:
  using GOAPAction::GOAPAction;

  // Valid unless the kept agent action failed.
  bool ValidateAction() override;
  // Complete once the kept agent action exists and is no longer active.
  bool IsActionComplete() override;

  AgentAction* Action = nullptr;  // the agent action sent last; null before the first send

 protected:
  void SetPlanning(float cost, int precedence, bool interruptible);
  void Pre(E_PropKey key, bool value) { WorldPreconditions.SetWSProperty(key, value); }
  void Eff(E_PropKey key, bool value) { WorldEffects.SetWSProperty(key, value); }
  void Eff(E_PropKey key, E_EventTypes value) { WorldEffects.SetWSProperty(key, value); }

  // A fresh agent action of that kind from the pool (null only for a kind without a class).
  template <class T>
  static T* Take(AgentActionFactory::E_Type type) {
    return static_cast<T*>(AgentActionFactory::Create(type));
  }
  // Hands a filled agent action to the actor's blackboard; null is ignored.
  void Send(AgentAction* action) const;
  // Takes an injury or death answering the blackboard's last blow (attacker, weapon, damage
  // kind, push), keeps it as Action and sends it.
  void SendAnswerToBlow(AgentActionFactory::E_Type type);
  // Takes a side-step of 2 to 4 m (keeping 0.7 of the distance to the target), keeps it as
  // Action and sends it.
  void SendStrafe(E_MoveType side);

  BlackBoard& Board() const;
  // BlackBoard.DesiredTarget, or null.
  Agent* Target() const;
  // The desired target when it is set and alive, otherwise null.
  Agent* LiveTarget() const;
  // Berserk above three quarters of its maximum.
  bool BerserkReady() const;
  // Unit vector from the actor to agent.
  Vec3 DirectionTo(const Agent& agent) const;

  bool WSIs(E_PropKey key, bool value) const;
  bool WSIs(E_PropKey key, E_EventTypes value) const;
  bool WSIs(E_PropKey key, AgentOrder::E_OrderType value) const;
  void WSWrite(E_PropKey key, bool value) const;
  void WSWrite(E_PropKey key, E_EventTypes value) const;
  void WSWrite(E_PropKey key, AgentOrder::E_OrderType value) const;
  // Level time at which the property was last written; 0 when unset.
  float WSTime(E_PropKey key) const;
};

}  // namespace sk
