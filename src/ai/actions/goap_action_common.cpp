/*
 * Holds what the planner actions share: default checks on the current agent action, access to the
 * owner's blackboard and target, and reads and writes that tolerate a missing world state. The
 * usual path is to take an agent action, fill it, store it in Action and pass it to Send; the
 * default checks then judge it through that pointer.
 */
#include "ai/actions/goap_action_common.h"

#include "ai/world_state.h"
#include "core/agent.h"
#include "core/agent_actio_combat_move.h"
#include "core/agent_action.h"
#include "core/agent_action_injury.h"
#include "platform/random.h"
#include "platform/scene_node.h"

namespace sk {

// A null Action counts as valid; only one that has failed does not.
bool GOAPActionCommon::ValidateAction() { return !(Action && Action->IsFailed()); }

// A null Action is never complete, so a class that may run without one has to override this.
bool GOAPActionCommon::IsActionComplete() { return Action && !Action->IsActive(); }

void GOAPActionCommon::SetPlanning(float cost, int precedence, bool interruptible) {
  Cost = cost;
  Precedence = precedence;
  Interruptible = interruptible;
}

void GOAPActionCommon::Send(AgentAction* action) const {
  if (action) Owner->BlackBoard.ActionAdd(action);
}

BlackBoard& GOAPActionCommon::Board() const { return Owner->BlackBoard; }

Agent* GOAPActionCommon::Target() const { return Owner->BlackBoard.DesiredTarget.Get(); }

Agent* GOAPActionCommon::LiveTarget() const {
  Agent* t = Target();
  return t && t->IsAlive() ? t : nullptr;
}

bool GOAPActionCommon::BerserkReady() const {
  const BlackBoard& bb = Owner->BlackBoard;
  // The charge must be above three quarters: with a BerserkMax of 100, exactly 75 is not enough.
  return bb.Berserk > bb.BerserkMax * 0.75f;
}

Vec3 GOAPActionCommon::DirectionTo(const Agent& agent) const {
  return (agent.Position() - Owner->Position()).Normalized();
}

bool GOAPActionCommon::WSIs(E_PropKey key, bool value) const {
  const IWorldState* ws = Owner->WorldState.get();
  // A property that is not set matches neither true nor false, so asking for false is not the
  // opposite of asking for true.
  return ws && ws->IsWSPropertySet(key) && ws->GetBool(key) == value;
}

bool GOAPActionCommon::WSIs(E_PropKey key, E_EventTypes value) const {
  const IWorldState* ws = Owner->WorldState.get();
  return ws && ws->IsWSPropertySet(key) && ws->GetEvent(key) == value;
}

bool GOAPActionCommon::WSIs(E_PropKey key, AgentOrder::E_OrderType value) const {
  const IWorldState* ws = Owner->WorldState.get();
  return ws && ws->IsWSPropertySet(key) && ws->GetOrder(key) == value;
}

void GOAPActionCommon::WSWrite(E_PropKey key, bool value) const {
  if (IWorldState* ws = Owner->WorldState.get()) ws->SetWSProperty(key, value);
}

void GOAPActionCommon::WSWrite(E_PropKey key, E_EventTypes value) const {
  if (IWorldState* ws = Owner->WorldState.get()) ws->SetWSProperty(key, value);
}

void GOAPActionCommon::WSWrite(E_PropKey key, AgentOrder::E_OrderType value) const {
  if (IWorldState* ws = Owner->WorldState.get()) ws->SetWSProperty(key, value);
}

float GOAPActionCommon::WSTime(E_PropKey key) const {
  // The time is read only from a concrete WorldState; another IWorldState, or a missing property,
  // gives 0.
  const auto* ws = dynamic_cast<const WorldState*>(Owner->WorldState.get());
  const WorldStateProp* p = ws ? ws->GetWSProperty(key) : nullptr;
  return p ? p->Time : 0.0f;
}

void GOAPActionCommon::SendAnswerToBlow(AgentActionFactory::E_Type type) {
  const BlackBoard& bb = Board();
  auto* a = Take<AgentActionFromBlow>(type);
  if (a) {
    a->DamageType = bb.DamageType;
    a->FromWeapon = bb.AttackerWeapon;
    a->Attacker = bb.Attacker;
    a->Impuls = bb.Impuls;
  }
  Action = a;
  Send(a);
}

void GOAPActionCommon::SendStrafe(E_MoveType side) {
  auto* a = Take<AgentActioCombatMove>(AgentActionFactory::E_Type::E_COMBAT_MOVE);
  if (a) {
    a->MoveType = side;
    a->Target = Target();
    a->DistanceToMove = Random::Range(2.0f, 4.0f);
    // At distance 10 the minimum is 7, so it scales with how far away the target is.
    a->MinDistanceToTarget = Board().DistanceToTarget * 0.7f;
  }
  Action = a;
  Send(a);
}

}  // namespace sk
