#include "ai/enemies/component_enemy.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/i_world_state.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace sk {

void ComponentEnemy::Awake() {
  Owner = Node().GetComponent<sk::Agent>();
  if (!Owner) Log("enemy component on %s: no Agent on the node; the enemy cannot act", Node().Name().c_str());
}

void ComponentEnemy::Start() {
  if (!Owner) return;
  for (E_GOAPAction a : Actions()) Owner->AddGOAPAction(a);
  for (E_GOAPGoals g : Goals()) Owner->AddGOAPGoal(g);
  Owner->InitializeGOAP();
  Owner->BlackBoard.ActionHandlerAdd(this);
  handlerAdded_ = true;
}

void ComponentEnemy::OnDestroy() {
  // The blackboard dies with the agent on the same node, possibly after this component.
  if (Owner && handlerAdded_) Owner->BlackBoard.ActionHandlerRemove(this);
  handlerAdded_ = false;
}

void ComponentEnemy::FixedUpdate() {
  if (Owner) UpdateCombatValues();
}

void ComponentEnemy::HandleAction(AgentAction* a) {
  if (Owner && a) ReactToAction(*a);
}

void ComponentEnemy::OnAgentActivate(SceneNode*) {
  if (!Owner) return;
  BlackBoard& bb = Owner->BlackBoard;
  bb.Rage = bb.RageMin;
  IWorldState* ws = Owner->WorldState.get();
  if (!ws) return;
  ws->SetWSProperty(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_NONE);
  ws->SetWSProperty(E_PropKey::E_IDLING, true);
  ws->SetWSProperty(E_PropKey::E_AT_TARGET_POS, true);
  ws->SetWSProperty(E_PropKey::E_WEAPON_IN_HANDS, SpawnsWithWeaponInHands());
  for (E_PropKey k : {E_PropKey::E_ATTACK_TARGET, E_PropKey::E_LOOKING_AT_TARGET, E_PropKey::E_USE_WORLD_OBJECT,
                      E_PropKey::E_PLAY_ANIM, E_PropKey::E_IN_DODGE, E_PropKey::E_IN_WEAPONS_RANGE,
                      E_PropKey::E_IN_BLOCK, E_PropKey::E_ALERTED, E_PropKey::E_IN_COMBAT_RANGE,
                      E_PropKey::E_AHEAD_OF_ENEMY, E_PropKey::E_BEHIND_ENEMY, E_PropKey::MoveToRight,
                      E_PropKey::MoveToLeft})
    ws->SetWSProperty(k, false);
  ws->SetWSProperty(E_PropKey::E_EVENT, E_EventTypes::None);
}

void ComponentEnemy::UpdateCombatValues() { Owner->BlackBoard.UpdateCombatSetting(); }

void ComponentEnemy::ReactToAction(const AgentAction& a) { Owner->BlackBoard.UpdateCombatSetting(&a); }

BlackBoard& ComponentEnemy::Board() const { return Owner->BlackBoard; }

}  // namespace sk
