// Player orders: whether one may be taken now, and how it is written into the world state.
#include "core/agent.h"
#include "core/agent_order_factory.h"
#include "core/black_board.h"

namespace sk {

// A dodge may replace any other order except E_USE. The remaining types, and a dodge on top of a
// dodge, need the current order to be none, go-to or stop-move. During E_ATTACK, for example, a
// dodge is accepted but a go-to is refused. Without a world state the current order counts as
// none.
bool BlackBoard::IsOrderAddPossible(AgentOrder::E_OrderType type) const {
  using T = AgentOrder::E_OrderType;
  const T current =
      Owner && Owner->WorldState ? Owner->WorldState->GetOrder(E_PropKey::E_ORDER) : T::E_NONE;
  if (type == T::E_DODGE && current != T::E_DODGE) return current != T::E_USE;
  return current == T::E_NONE || current == T::E_GOTO || current == T::E_STOPMOVE;
}

bool BlackBoard::OrderAdd(AgentOrder* order) {
  if (!order) return false;
  using T = AgentOrder::E_OrderType;
  // Decided before E_ORDER is written, because the check reads that same property.
  const bool possible = IsOrderAddPossible(order->Type);
  IWorldState* ws = Owner ? Owner->WorldState.get() : nullptr;
  if (possible) {
    if (ws) ws->SetWSProperty(E_PropKey::E_ORDER, order->Type);
    switch (order->Type) {
      case T::E_GOTO:
        if (ws) ws->SetWSProperty(E_PropKey::E_AT_TARGET_POS, false);
        DesiredPosition = order->Position;
        DesiredDirection = order->Direction;
        MoveSpeedModifier = order->MoveSpeedModifier;
        break;
      case T::E_ATTACK:
        // Measured against the order's own target, since DesiredTarget still holds the previous
        // one here. The planner thus needn't wait for the next Update to see the new range.
        if (ws) ws->SetWSProperty(E_PropKey::E_IN_WEAPONS_RANGE, TargetInWeaponsRange(order->Target.Get()));
        DesiredAttackType = order->AttackType;
        DesiredTarget = order->Target;
        DesiredDirection = order->Direction;
        DesiredAttackPhase = order->AnimAttackData;
        break;
      case T::E_DODGE:
        DesiredDirection = order->Direction;
        break;
      case T::E_USE: {
        if (ws) ws->SetWSProperty(E_PropKey::E_USE_WORLD_OBJECT, true);
        const Vec3 from = Owner ? Owner->Position() : Vec3{};
        // Compares squared lengths, so the actor counts as arrived within 1 unit: an offset of
        // (0.6, 0, 0.6) gives 0.72 and passes, (1, 0, 1) gives 2 and does not.
        if (ws) ws->SetWSProperty(E_PropKey::E_AT_TARGET_POS, (order->Position - from).SqrMagnitude() <= 1.0f);
        DesiredPosition = order->Position;
        InteractionObject = order->InteractionObject;
        Interaction = order->Interaction;
        break;
      }
      case T::E_STOPMOVE:
        // Stopping makes the current position the destination, so the actor is already there.
        if (ws) ws->SetWSProperty(E_PropKey::E_AT_TARGET_POS, true);
        DesiredPosition = Owner ? Owner->Position() : Vec3{};
        break;
      case T::E_NONE:
        break;
    }
  }
  // Must come last, as the fields are read from the order above. The caller must not use the order
  // afterwards, even when it was refused.
  AgentOrderFactory::Return(order);
  return possible;
}

}  // namespace sk
