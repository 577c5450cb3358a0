#pragma once
// Makes the game's goal class of a kind for an actor (type and owner set, InitGoal called);
// null for a kind without a class (E_BOSS_ATTACK among them).
#include <memory>

#include "ai/goap_types.h"

namespace sk {

class Agent;
class GOAPGoal;

std::unique_ptr<GOAPGoal> CreateGameGoal(E_GOAPGoals type, Agent* agent);

}  // namespace sk
