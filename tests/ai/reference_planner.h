/*
 * Searches backwards from a goal for a chain of actions, taking the open node with the lowest sum
 * of cost so far and number of properties still differing. Each node holds the state wanted and
 * the state known; an action that affects a differing property gives a child node, whose states
 * are copied from the parent and then rewritten through that action. When the two states agree,
 * the chain is replayed forwards to the root before it is accepted. The nodes link to each other
 * by raw pointers and live until the next call to Plan.
 */
#pragma once
// A plain transcription of the planner's search as the design describes it, kept only to
// check the game's planner against: a fresh heap node per neighbour, each node with two full
// world states, an open list kept as a sorted doubly linked list, and every planning step done
// with the world-state and action operations themselves. It carries the same node budget as
// the game's engine (the root counts; creating one node more ends the search with no plan).
#include <algorithm>
#include <cfloat>
#include <memory>
#include <vector>

#include "ai/astar_engine.h"
#include "ai/goap_action.h"
#include "ai/goap_actor.h"
#include "ai/goap_goal.h"
#include "ai/world_state.h"

namespace sk::test {

class ReferencePlanner {
 public:
  struct Result {
    AStarEngine::E_Result end = AStarEngine::E_Result::None;
    std::vector<GOAPAction*> plan;  // running order; empty when none (also for the root)
    bool endedAtRoot = false;
    int nodesCreated = 0;
  };

  // Files each action under every property it sets, so an action with two effects stands in two
  // rows. The rows keep bare pointers, so the actor's actions must be in place before construction
  // and must not be replaced while the planner is in use.
  ReferencePlanner(GOAPActor& actor, int nodeBudget) : m_Actor(actor), m_Budget(nodeBudget) {
    for (int kind = 0; kind < kGOAPActionCount; ++kind) {
      GOAPAction* a = actor.GetAction(static_cast<E_GOAPAction>(kind));
      if (!a) continue;
      for (int k = 0; k < kPropKeyCount; ++k)
        if (a->WorldEffects.IsWSPropertySet(static_cast<E_PropKey>(k)))
          m_EffectsTable[static_cast<size_t>(k)].push_back(a);
    }
  }

  Result Plan(GOAPGoal& goal) {
    m_Goal = &goal;
    m_Nodes.clear();
    m_OpenHead = nullptr;
    m_ClosedHead = nullptr;
    Result r;
    Node* current = NewNode(-1);
    // The root can be linked before its costs are set because the list is empty and no F is
    // compared.
    AddToOpenList(current);
    float h = Heuristic(current, true);
    current->G = 0;
    current->H = h;
    current->F = h;
    for (;;) {
      current = RemoveCheapest();
      if (!current) {
        r.end = AStarEngine::E_Result::OpenListEmpty;
        break;
      }
      current->next = m_ClosedHead;
      m_ClosedHead = current;
      if (IsPlanValid(current)) {
        r.end = AStarEngine::E_Result::Found;
        break;
      }
      std::vector<GOAPAction*> neighbours = Neighbours(current);
      bool spent = false;
      for (GOAPAction* a : neighbours) {
        // Tested before creating: with a budget of 3, a root with four neighbours gets two
        // children, and the third ends the search with nodesCreated at 3.
        if (static_cast<int>(m_Nodes.size()) >= m_Budget) {
          spent = true;
          break;
        }
        Node* node = NewNode(static_cast<int16_t>(a->Type));
        // ActualCost must come before Heuristic: it copies the parent's two states into the node,
        // and Heuristic then changes those copies in place.
        float g = current->G + ActualCost(current, node);
        float hh = Heuristic(node, false);
        float f = g + hh;
        if (f < node->F) {
          node->H = hh;
          node->F = f;
          node->G = g;
          AddToOpenList(node);
          node->parent = current;
        }
      }
      if (spent) {
        r.end = AStarEngine::E_Result::NodeBudgetSpent;
        // Otherwise the node being expanded would be read below as the end of a plan.
        current = nullptr;
        break;
      }
    }
    r.nodesCreated = static_cast<int>(m_Nodes.size());
    if (current && !current->parent) r.endedAtRoot = true;
    // The search ran from the goal back, so the deepest node is the first action to run and
    // following the parents gives running order.
    for (Node* n = current; n && n->parent; n = n->parent) r.plan.push_back(Action(n->id));
    return r;
  }

 private:
  struct Node {
    int16_t id = -1;
    float G = 0, H = 0, F = FLT_MAX;
    Node* next = nullptr;
    Node* prev = nullptr;
    Node* parent = nullptr;
    WorldState currentState;
    WorldState goalState;
  };

  Node* NewNode(int16_t id) {
    m_Nodes.push_back(std::make_unique<Node>());
    m_Nodes.back()->id = id;
    return m_Nodes.back().get();
  }

  GOAPAction* Action(int16_t id) const {
    return id < 0 ? nullptr : m_Actor.GetAction(static_cast<E_GOAPAction>(id));
  }

  // Equal F: the new node goes before a walked node whose action has a smaller precedence.
  bool CompareNodes(const Node* walked, const Node* added) const {
    GOAPAction* a = Action(walked->id);
    GOAPAction* b = Action(added->id);
    return a && b && a->Precedence < b->Precedence;
  }

  void InsertBefore(Node* at, Node* node) {
    node->next = at;
    node->prev = at->prev;
    if (at->prev) at->prev->next = node;
    else m_OpenHead = node;
    at->prev = node;
  }

  void AddToOpenList(Node* node) {
    if (!m_OpenHead) {
      m_OpenHead = node;
      return;
    }
    // F rises along the list. With nodes of F 2 and 3, a new 3 passes the 2, then goes before the
    // old 3 if its precedence is higher and behind it if not.
    for (Node* walk = m_OpenHead;;) {
      if (walk->F <= node->F) {
        if (walk->F == node->F && CompareNodes(walk, node)) {
          InsertBefore(walk, node);
          return;
        }
        if (!walk->next) {
          walk->next = node;
          node->prev = walk;
          return;
        }
        walk = walk->next;
      } else {
        InsertBefore(walk, node);
        return;
      }
    }
  }

  Node* RemoveCheapest() {
    Node* n = m_OpenHead;
    if (!n) return nullptr;
    m_OpenHead = n->next;
    if (m_OpenHead) m_OpenHead->prev = nullptr;
    n->next = n->prev = nullptr;
    return n;
  }

  std::vector<GOAPAction*> Neighbours(Node* node) {
    std::vector<GOAPAction*> out;
    for (int k = 0; k < kPropKeyCount; ++k) {
      auto key = static_cast<E_PropKey>(k);
      const WorldStateProp* c = node->currentState.GetWSProperty(key);
      const WorldStateProp* g = node->goalState.GetWSProperty(key);
      // Only a key set on both sides with unequal values asks for an action. An action that
      // affects two such keys is listed twice and gets two nodes.
      if (!c || !g || c->Equals(*g)) continue;
      for (GOAPAction* a : m_EffectsTable[static_cast<size_t>(k)])
        if (a->ValidateContextPreconditions(m_Actor.GetAgent())) out.push_back(a);
    }
    // Lower precedence is created first, which decides which nodes exist when the budget runs out;
    // equal ones keep key order, then action kind order.
    std::stable_sort(out.begin(), out.end(),
                     [](GOAPAction* x, GOAPAction* y) { return x->Precedence < y->Precedence; });
    return out;
  }

  float ActualCost(Node* from, Node* to) {
    to->currentState.CopyWorldState(from->currentState);
    to->goalState.CopyWorldState(from->goalState);
    GOAPAction* a = Action(to->id);
    return a ? a->Cost : FLT_MAX;
  }

  // Changes the node's states as well as counting: later steps rely on the wanted keys having been
  // filled in from the live world. If two properties are wanted and the live state already matches
  // one, the result is 1.
  float Heuristic(Node* node, bool firstRun) {
    if (firstRun) {
      node->goalState.Reset();
      m_Goal->SetWSSatisfactionForPlanning(node->goalState);
    } else if (GOAPAction* a = Action(node->id)) {
      a->SolvePlanWSVariable(node->currentState, node->goalState);
      a->SetPlanWSPreconditions(node->goalState);
    }
    const WorldState& live = m_Actor.GetWorldState();
    for (int k = 0; k < kPropKeyCount; ++k) {
      auto key = static_cast<E_PropKey>(k);
      if (node->goalState.IsWSPropertySet(key) && !node->currentState.IsWSPropertySet(key))
        node->currentState.SetWSProperty(live.GetWSProperty(key));
    }
    return static_cast<float>(node->goalState.GetNumWorldStateDifferences(node->currentState));
  }

  bool IsPlanValid(Node* node) {
    if (node->goalState.GetNumWorldStateDifferences(node->currentState) != 0) return false;
    WorldState w;
    w.CopyWorldState(node->goalState);
    // Walking up the parents applies the actions in running order, so each one is checked against
    // the state left by those before it.
    for (Node* n = node; n->id != -1; n = n->parent) {
      GOAPAction* a = Action(n->id);
      if (!a->ValidateWSEffects(w, w) || !a->ValidateWSPreconditions(w, w) ||
          !a->ValidateContextPreconditions(m_Actor.GetAgent()))
        return false;
      a->ApplyWSEffects(w, w);
    }
    return m_Goal->IsWSSatisfiedForPlanning(w);
  }

  GOAPActor& m_Actor;
  int m_Budget;
  GOAPGoal* m_Goal = nullptr;
  std::array<std::vector<GOAPAction*>, kPropKeyCount> m_EffectsTable;
  std::vector<std::unique_ptr<Node>> m_Nodes;
  Node* m_OpenHead = nullptr;
  Node* m_ClosedHead = nullptr;
};

}  // namespace sk::test
