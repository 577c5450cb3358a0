/*
 * Runs the actor to the blackboard's DesiredPosition and lets the base class judge success by the
 * agent action sent last.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_go_to.h"

namespace sk {

void GOAPActionGoTo::InitAction() {
  Eff(E_PropKey::E_AT_TARGET_POS, true);
  SetPlanning(5, 70, true);
}

bool GOAPActionGoTo::ValidateContextPreconditions(Agent* /*agent*/) { return WSIs(E_PropKey::E_USE_WORLD_OBJECT, true); }

void GOAPActionGoTo::SendGoTo() {
  FinalPos = Board().DesiredPosition;
  auto* a = Take<AgentActionGoTo>(AgentActionFactory::E_Type::E_GOTO);
  if (a) {
    a->MoveType = AgentActionGoTo::E_MoveType::E_MT_FORWARD;
    a->Motion = E_MotionType::Run;
    a->FinalPosition = FinalPos;
  }
  Action = a;
  Send(a);
}

void GOAPActionGoTo::Activate() { SendGoTo(); }

void GOAPActionGoTo::Update() {
  // FinalPos holds the goal of the last order, so a new run is sent only when DesiredPosition
  // changes, not on every update.
  if (!(Board().DesiredPosition == FinalPos)) SendGoTo();
}

void GOAPActionGoTo::Deactivate() { WSWrite(E_PropKey::E_AT_TARGET_POS, true); }

}  // namespace sk
