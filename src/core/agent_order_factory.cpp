/*
 * Hands out order objects and takes them back for reuse, allocating only when no spare is waiting.
 * Each handed-out order stores its own index in the in-action list, so a return can be checked and
 * unlinked without a search. Both lists hold plain pointers to objects owned by a third one, which
 * never shrinks.
 */
#include "core/agent_order_factory.h"

#include <memory>
#include <vector>

#include "core/ring_queue.h"
#include "platform/log.h"

namespace sk {

struct AgentOrderFactory::Pools {
  RingQueue<AgentOrder> m_UnusedOrders;
  std::vector<AgentOrder*> m_InAction;
  std::vector<std::unique_ptr<AgentOrder>> all;  // owns every order; released at program end
};

AgentOrderFactory::Pools& AgentOrderFactory::Get() {
  static Pools pools;
  return pools;
}

AgentOrder* AgentOrderFactory::Create(AgentOrder::E_OrderType type) {
  Pools& p = Get();
  AgentOrder* o = p.m_UnusedOrders.Dequeue();
  if (!o) {
    p.all.push_back(std::make_unique<AgentOrder>());
    o = p.all.back().get();
  }
  o->Type = type;
  o->inActionSlot_ = static_cast<int32_t>(p.m_InAction.size());
  p.m_InAction.push_back(o);
  return o;
}

void AgentOrderFactory::Return(AgentOrder* order) {
  if (!order) return;
  Pools& p = Get();
  const int32_t slot = order->inActionSlot_;
  if (slot < 0 || slot >= static_cast<int32_t>(p.m_InAction.size()) || p.m_InAction[slot] != order) {
    Log("AgentOrderFactory: order %.*s returned while not handed out; ignored",
        static_cast<int>(OrderTypeName(order->Type).size()), OrderTypeName(order->Type).data());
    return;
  }
  // The last order fills the hole: with A, B, C handed out, returning A leaves C, B.
  AgentOrder* last = p.m_InAction.back();
  p.m_InAction[slot] = last;
  last->inActionSlot_ = slot;
  p.m_InAction.pop_back();
  // Must follow the swap, which rewrites this slot when the order is itself the last one.
  order->inActionSlot_ = -1;
  p.m_UnusedOrders.Enqueue(order);
}

int AgentOrderFactory::UnusedCount() { return static_cast<int>(Get().m_UnusedOrders.Count()); }
int AgentOrderFactory::InActionCount() { return static_cast<int>(Get().m_InAction.size()); }

std::string_view OrderTypeName(AgentOrder::E_OrderType type) {
  // Indexed by the enum's value, so the names must keep its order.
  static constexpr std::string_view kNames[] = {"E_NONE", "E_GOTO", "E_ATTACK", "E_DODGE", "E_USE", "E_STOPMOVE"};
  const int i = static_cast<int>(type);
  return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : std::string_view("unknown");
}

}  // namespace sk
