#include "ai/goap_action_factory.h"

#include "ai/goap_action.h"
#include "platform/log.h"

namespace sk {

std::unique_ptr<GOAPAction> GOAPActionFactory::Create(E_GOAPAction kind, Agent* agent) {
  std::unique_ptr<GOAPAction> action;
  switch (kind) {
    // The action classes register here as they are written.
    default:
      break;
  }
  if (!action) {
    Log("GOAPActionFactory -  unknow state %s", GOAPActionName(kind));
    return nullptr;
  }
  action->Type = kind;
  action->Owner = agent;
  action->InitAction();
  return action;
}

}  // namespace sk
