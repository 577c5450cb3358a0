/*
 * Gives a made action its kind and owner and then initialises it; a kind for which the switch
 * makes nothing is logged and yields null.
 */
#include "ai/goap_action_factory.h"

#include <utility>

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
  return Ready(std::move(action), kind, agent);
}

std::unique_ptr<GOAPAction> GOAPActionFactory::Ready(std::unique_ptr<GOAPAction> action, E_GOAPAction kind,
                                                     Agent* agent) {
  if (!action) return action;
  // Both fields are written before InitAction, so an override that reads them sees these values
  // and not the constructor's.
  action->Type = kind;
  action->Owner = agent;
  action->InitAction();
  return action;
}

}  // namespace sk
