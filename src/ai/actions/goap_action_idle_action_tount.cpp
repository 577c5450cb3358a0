/*
 * Sets the weapon state to Ready, then sends a play-idle-anim agent action whose end completes
 * this action; Deactivate writes E_IDLING true however it ended.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_play_idle_anim.h"

namespace sk {

void GOAPActionIdleActionTount::InitAction() {
  Eff(E_PropKey::E_IDLING, false);
  SetPlanning(1, 0, false);
}

void GOAPActionIdleActionTount::Activate() {
  Board().WeaponState = E_WeaponState::Ready;
  auto* a = Take<AgentActionPlayIdleAnim>(AgentActionFactory::E_Type::E_PLAY_IDLE_ANIM);
  Action = a;
  Send(a);
}

void GOAPActionIdleActionTount::Deactivate() { WSWrite(E_PropKey::E_IDLING, true); }

}  // namespace sk
