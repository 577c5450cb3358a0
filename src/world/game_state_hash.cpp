/*
 * Feeds the state of the running game into a hasher, in a fixed order: Game's totals, the
 * mission's zone, then the actors found by walking each scene root. The order of the values
 * matters as much as the values, so two runs compare equal only if their scene trees are walked
 * alike.
 */
#include "world/game_state_hash.h"

#include "ai/goap_goal.h"
#include "core/agent.h"
#include "core/i_goap_manager.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "platform/state_hash.h"
#include "world/game.h"
#include "world/mission.h"

namespace sk {
namespace {

// Visits a node before its children. An inactive actor adds nothing, and -1 stands for an actor
// without a goal.
void AddActors(StateHasher& h, const SceneNode& n) {
  if (const Agent* a = n.GetComponent<Agent>(); a && n.ActiveInHierarchy()) {
    h.Add(a->BlackBoard.Health);
    h.Add(static_cast<int>(a->BlackBoard.MotionType));
    const GOAPGoal* goal = a->m_GoalManager ? a->m_GoalManager->CurrentGoal() : nullptr;
    h.Add(goal ? static_cast<int>(goal->GoalType) : -1);
  }
  for (int i = 0; i < n.ChildCount(); ++i) AddActors(h, *n.Child(i));
}

void AddGameState(StateHasher& h) {
  if (const Game* game = Game::Instance()) {
    h.Add(game->Score());
    h.Add(game->Money());
  }
  if (const Mission* mission = Mission::Instance()) h.Add(mission->FindGameZoneIndex());
  if (Engine* e = Engine::Current())
    for (int i = 0; i < e->RootCount(); ++i) AddActors(h, *e->Root(i));
}

}  // namespace

void InstallGameStateHash() { SetGameStateHashPart(&AddGameState); }

}  // namespace sk
