#pragma once
// The pool of player orders: one FIFO of spares and the set handed out. Orders are never freed
// while the program runs. Create sets only Type: every other field keeps its last value, so the
// player component sets what the order needs. Process-wide, main thread only, O(1).
#include "core/agent_order.h"

namespace sk {

class AgentOrderFactory {
 public:
  static AgentOrder* Create(AgentOrder::E_OrderType type);
  // Called by BlackBoard::OrderAdd and by the player component when it drops a buffered order.
  // An order that is not handed out (a second return) is refused with a log line.
  static void Return(AgentOrder* order);

  static int UnusedCount();
  static int InActionCount();

 private:
  struct Pools;
  static Pools& Get();
};

}  // namespace sk
