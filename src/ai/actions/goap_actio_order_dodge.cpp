/*
 * Starts a roll on activation; Update starts another when one has ended and a dodge order is
 * waiting in the world state.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_roll.h"

namespace sk {

void GOAPActioOrderDodge::InitAction() {
  Eff(E_PropKey::E_IN_DODGE, true);
  SetPlanning(2, 0, true);
}

void GOAPActioOrderDodge::Roll() {
  auto* a = Take<AgentActionRoll>(AgentActionFactory::E_Type::E_ROLL);
  if (a) a->Direction = Board().DesiredDirection;
  Action = a;
  Send(a);
  Owner->SoundPlayRoll();
  // The order is used up by the roll; left set, it would make Update roll again and again.
  if (WSIs(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_DODGE)) WSWrite(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_NONE);
}

void GOAPActioOrderDodge::Activate() { Roll(); }

void GOAPActioOrderDodge::Update() {
  // An order given in mid-roll waits here until the current roll is inactive.
  if (Action && !Action->IsActive() && WSIs(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_DODGE)) Roll();
}

void GOAPActioOrderDodge::Deactivate() {
  Action = nullptr;
  WSWrite(E_PropKey::E_IN_DODGE, false);
}

}  // namespace sk
