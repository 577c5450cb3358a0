// ComponentPlayer: the orders a press or the stick makes, and the gates that let them through.
// A press that cannot be taken now is buffered (one slot) while an attack runs, so that mashing
// during a stroke chains into the next one instead of being lost.
#include "anim/anim_attack_data.h"
#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_attack.h"
#include "core/agent_action_go_to.h"
#include "core/agent_order_factory.h"
#include "platform/scene_node.h"
#include "player/component_player.h"
#include "world/game_zone_baze.h"
#include "core/interaction_game_object.h"

namespace sk {

namespace {

// A lever can be pulled only from its rest position: one going on or off (or used) is not offered.
bool LeverIsOff(const InteractionGameObject& lever) {
  return lever.IsLever() && lever.IsActive() && lever.IsEnabled() && lever.IsAtRest();
}

}  // namespace

bool ComponentPlayer::CouldAddnewOrder() const {
  if (!Owner) return false;
  using T = AgentOrder::E_OrderType;
  if (Owner->WorldState) {
    const T order = Owner->WorldState->GetOrder(E_PropKey::E_ORDER);
    if (order == T::E_ATTACK || order == T::E_DODGE || order == T::E_USE) return false;
  }
  for (const AgentAction* a : Owner->BlackBoard.m_ActiveActions) {
    switch (a->Type) {
      case AgentAction::E_Type::E_ATTACK:
        if (!static_cast<const AgentActionAttack*>(a)->AttackPhaseDone) return false;
        break;
      case AgentAction::E_Type::E_ROLL:
      case AgentAction::E_Type::E_USE_LEVER:
        return false;
      case AgentAction::E_Type::E_GOTO:
        if (static_cast<const AgentActionGoTo*>(a)->Motion == E_MotionType::Sprint) return false;
        break;
      default:
        break;
    }
  }
  return true;
}

bool ComponentPlayer::CouldBufferNewOrder() const { return BufferedOrders.empty() && CurrentAttackAction != nullptr; }

void ComponentPlayer::ClearBufferedOrder() {
  for (AgentOrder* order : BufferedOrders) AgentOrderFactory::Return(order);
  BufferedOrders.clear();
}

void ComponentPlayer::AddOrder(AgentOrder* order) {
  if (Owner)
    Owner->BlackBoard.OrderAdd(order);
  else
    AgentOrderFactory::Return(order);
}

void ComponentPlayer::CreateOrderGoTo() {
  if (!CouldAddnewOrder()) return;
  AgentOrder* order = AgentOrderFactory::Create(AgentOrder::E_OrderType::E_GOTO);
  order->Direction = InputDirection;
  // Any deflection of the stick gives the same pace.
  order->MoveSpeedModifier = 0.6f;
  order->Position = Owner->Position();
  AddOrder(order);
}

void ComponentPlayer::CreateOrderStop() {
  AgentOrder* order = AgentOrderFactory::Create(AgentOrder::E_OrderType::E_STOPMOVE);
  AddOrder(order);
}

void ComponentPlayer::CreateOrderAttack(E_AttackType type) {
  if (!Owner) return;
  const bool canBuffer = CouldBufferNewOrder();
  const bool canAdd = CouldAddnewOrder();
  if (!canBuffer && !canAdd) return;
  AgentOrder* order = AgentOrderFactory::Create(AgentOrder::E_OrderType::E_ATTACK);
  order->Direction = InputDirection.SqrMagnitude() > 0 ? InputDirection : Owner->Forward();
  order->AttackType = type;
  order->AnimAttackData = ProcessCombo(type);
  order->Target = GetBestTarget(false);
  if (canAdd)
    AddOrder(order);
  else
    BufferedOrders.push_back(order);
}

void ComponentPlayer::CreateOrderDodge() {
  if (!Owner || !Owner->BlackBoard.IsOrderAddPossible(AgentOrder::E_OrderType::E_DODGE)) return;
  Vec3 dir = InputDirection.SqrMagnitude() > 0 ? InputDirection : Owner->Forward();
  AgentOrder* order = AgentOrderFactory::Create(AgentOrder::E_OrderType::E_DODGE);
  order->Direction = dir.Normalized();
  AddOrder(order);
  ClearCombo();
}

void ComponentPlayer::CreateOrderUse() {
  if (!Owner || !Owner->BlackBoard.IsOrderAddPossible(AgentOrder::E_OrderType::E_USE)) return;
  GameZoneBaze* zone = CurrentZone();
  InteractionGameObject* lever = zone ? zone->GetNearestInteractionObject(Owner->Position(), kUseRange) : nullptr;
  if (!lever || !LeverIsOff(*lever)) return;
  AgentOrder* order = AgentOrderFactory::Create(AgentOrder::E_OrderType::E_USE);
  order->InteractionObject = lever;
  SceneNode* entry = lever->GetEntryTransform();
  order->Position = entry ? entry->Position() : lever->Position();
  order->Interaction = E_InteractionType::On;
  AddOrder(order);
}

}  // namespace sk
