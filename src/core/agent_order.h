#pragma once
// The player's request one level above agent actions: the player component turns touch commands
// into orders and BlackBoard::OrderAdd writes them into the world state, from which the player's
// planner builds actions. Pooled by AgentOrderFactory; a reused order keeps every field of its
// last use except Type.
#include <cstdint>
#include <string_view>

#include "core/actor_enums.h"
#include "platform/handle.h"
#include "platform/math3d.h"

namespace sk {

class Agent;
class AnimAttackData;
class InteractionGameObject;

class AgentOrder {
 public:
  enum class E_OrderType : int32_t { E_NONE = 0, E_GOTO = 1, E_ATTACK = 2, E_DODGE = 3, E_USE = 4, E_STOPMOVE = 5 };
  // Declared for completeness; no field has this type and nothing uses it.
  enum class E_Status : int32_t { E_INVALID = 0, E_WAITING = 1, E_EXECUTING = 2, E_DONE = 3, E_FAILED = 4 };

  AgentOrder() = default;
  explicit AgentOrder(E_OrderType type) : Type(type) {}
  AgentOrder(const AgentOrder&) = delete;
  AgentOrder& operator=(const AgentOrder&) = delete;

  E_OrderType Type = E_OrderType::E_NONE;
  Vec3 Position;   // go-to or use position
  Vec3 Direction;  // direction of the move, attack or dodge
  Handle<InteractionGameObject> InteractionObject;
  E_InteractionType Interaction = E_InteractionType::None;
  Handle<Agent> Target;  // attack target, may be none
  E_AttackType AttackType = E_AttackType::X;
  float MoveSpeedModifier = 0;
  const sk::AnimAttackData* AnimAttackData = nullptr;  // combo step to play

 private:
  friend class AgentOrderFactory;
  int32_t inActionSlot_ = -1;
};

std::string_view OrderTypeName(AgentOrder::E_OrderType type);

}  // namespace sk
