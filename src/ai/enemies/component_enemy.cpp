/*
 * Connects an enemy to its agent and moves its fear and rage. Awake finds the agent, Start gives
 * it the row's actions and goals and registers for its actions, and OnAgentActivate writes the
 * spawn state. From then on FixedUpdate and HandleAction check their pointers and call the virtual
 * UpdateCombatValues and ReactToAction, where a kind can put its own rule in place of the
 * blackboard's.
 */
#include "ai/enemies/component_enemy.h"

#include "core/agent.h"
#include "core/agent_actio_combat_move.h"
#include "core/agent_action.h"
#include "core/i_world_state.h"
#include "platform/game_time.h"
#include "platform/log.h"
#include "platform/random.h"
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

// handlerAdded_ stays false if Start did not run or found no agent, so a handler that was not
// added is not removed.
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
  // Rage is already reset at this point; without a world state only the property writes are
  // skipped.
  if (!ws) return;
  ws->SetWSProperty(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_NONE);
  ws->SetWSProperty(E_PropKey::E_IDLING, true);
  ws->SetWSProperty(E_PropKey::E_AT_TARGET_POS, true);
  ws->SetWSProperty(E_PropKey::E_WEAPON_IN_HANDS, row_.spawnsArmed);
  // Written out one by one so that an actor coming back from the pool keeps nothing from its last
  // life under these keys.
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

// Dereferences Owner unchecked; the callers here run behind the Owner tests in FixedUpdate and
// HandleAction.
BlackBoard& ComponentEnemy::Board() const { return Owner->BlackBoard; }

// The kinds' own rules.

void ComponentEnemyPeasant::ReactToAction(const AgentAction& a) {
  BlackBoard& bb = Board();
  switch (a.Type) {
    case AgentAction::E_Type::E_INJURY:
      bb.SetFear(bb.Fear + bb.FearInjuryModificator);
      bb.SetRage(bb.Rage + bb.RageInjuryModificator);
      break;
    case AgentAction::E_Type::E_ATTACK:
      bb.SetRage(bb.RageMin);
      bb.SetFear(bb.Fear + bb.FearAttackModificator);
      break;
    case AgentAction::E_Type::E_COMBAT_MOVE:
      // The cast is valid because the case has already matched the action's type. Other directions
      // leave fear as it is.
      if (static_cast<const AgentActioCombatMove&>(a).MoveType == E_MoveType::Backward) bb.SetFear(bb.FearMin);
      break;
    default:
      break;
  }
}

void ComponentEnemyArcher::UpdateCombatValues() {
  BlackBoard& bb = Board();
  const sk::Agent* target = bb.DesiredTarget.Get();
  // With no target neither mood moves; they hold their values and do not decay.
  if (!target) return;
  const float near = Row().fearDistance;
  // Compares squares to avoid a root: with fearDistance 3.5 the limit is 12.25, and a target at
  // exactly 3.5 adds no fear.
  if ((target->Position() - Owner->Position()).SqrMagnitude() < near * near) bb.SetFear(bb.Fear + bb.FearModificator);
  bb.SetRage(bb.Rage + bb.RageModificator);
}

void ComponentEnemyArcher::ReactToAction(const AgentAction& a) {
  BlackBoard& bb = Board();
  if (a.Type == AgentAction::E_Type::E_INJURY) {
    bb.SetFear(bb.Fear + bb.FearInjuryModificator);
  } else if (a.Type == AgentAction::E_Type::E_ATTACK) {
    bb.SetRage(bb.RageMin);
    bb.SetFear(bb.Fear + bb.FearAttackModificator);
  }
}

void ComponentEnemyBossOrochi::OnAgentActivate(SceneNode* spawn) {
  ComponentEnemy::OnAgentActivate(spawn);
  // The level clock soon passes 0, so a reused boss does not wait for a time left from its last
  // life.
  StepTime = 0;
}

void ComponentEnemyBossOrochi::LateUpdate() {
  if (!Owner) return;
  const float now = Time::TimeSinceLevelLoad();
  if (StepTime >= now) return;
  const E_MotionType motion = Owner->BlackBoard.MotionType;
  // StepTime is left alone while standing, so once it has passed, the first walking or running
  // frame sounds a step at once.
  if (motion != E_MotionType::Run && motion != E_MotionType::Walk) return;
  Owner->SoundPlayStep();
  const EnemyKindRow& r = Row();
  // Running at clock 10 with a range of 0.25 to 0.28 puts the next step between 10.25 and 10.28.
  StepTime = now + (motion == E_MotionType::Run ? Random::Range(r.runStepMin, r.runStepMax)
                                                : Random::Range(r.walkStepMin, r.walkStepMax));
}

}  // namespace sk
