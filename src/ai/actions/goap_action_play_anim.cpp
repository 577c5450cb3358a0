/*
 * Sends a play-anim agent action with the blackboard's DesiredAnimation as read at activation; its
 * end completes this action, and Deactivate clears E_PLAY_ANIM however it ended.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_play_anim.h"

namespace sk {

void GOAPActionPlayAnim::InitAction() {
  Eff(E_PropKey::E_PLAY_ANIM, false);
  SetPlanning(1, 0, false);
}

void GOAPActionPlayAnim::Activate() {
  auto* a = Take<AgentActionPlayAnim>(AgentActionFactory::E_Type::E_PLAY_ANIM);
  if (a) a->AnimName = Board().DesiredAnimation;
  Action = a;
  Send(a);
}

void GOAPActionPlayAnim::Deactivate() { WSWrite(E_PropKey::E_PLAY_ANIM, false); }

}  // namespace sk
