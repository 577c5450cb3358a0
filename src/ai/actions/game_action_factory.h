#pragma once
// Makes the game's planner action class of a kind for an actor (type and owner set, InitAction
// called). A kind without a class gets the log line "GOAPActionFactory -  unknow state <kind>"
// and null.
#include <memory>

#include "ai/goap_types.h"

namespace sk {

class Agent;
class GOAPAction;

std::unique_ptr<GOAPAction> CreateGameAction(E_GOAPAction kind, Agent* agent);

}  // namespace sk
