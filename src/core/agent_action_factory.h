#pragma once
// The pool of agent actions: one FIFO of spare objects per kind, plus the set of actions handed
// out. Objects are constructed on demand and never freed while the program runs; a spare keeps
// the fields of its last use except what its kind's Reset clears, so creators set every field
// they need. Process-wide, main thread only. Create and Return cost O(1) and do not touch the
// heap once a kind's queue has grown to its high-water mark (Reserve warms it up).
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ring_queue.h"

namespace sk {

class AgentAction;

class AgentActionFactory {
 public:
  enum class E_Type : int32_t {
    E_IDLE = 0,
    E_MOVE = 1,
    E_GOTO = 2,
    E_COMBAT_MOVE = 3,
    E_ATTACK = 4,
    E_ATTACK_ROLL = 5,
    E_ATTACK_JUMP = 6,  // no class: cannot be created
    E_ATTACK_WHIRL = 7,
    E_INJURY = 8,
    E_DAMAGE_BLOCKED = 9,
    E_BLOCK = 10,
    E_ROLL = 11,
    E_INCOMMING_ATTACK = 12,
    E_WEAPON_SHOW = 13,
    Rotate = 14,
    E_USE_LEVER = 15,
    E_PLAY_ANIM = 16,
    E_PLAY_IDLE_ANIM = 17,
    E_DEATH = 18,
    E_KNOCKDOWN = 19,
    Teleport = 20,
    E_COUNT = 21,
  };

  // A spare of that kind (or a new one), Reset, set active and counted as handed out. Null with
  // the log line "no AgentAction to create" for a kind without a class.
  static AgentAction* Create(E_Type type);
  // Back into its kind's queue with status unused. Only the blackboard returns actions; an
  // action that is not handed out (a second return) is refused with a log line, so that two
  // creators never share one object.
  static void Return(AgentAction* action);

  // Constructs spares up front until the kind has `count` objects, so that play never
  // constructs; a kind that later needs more than its reserve logs its new high-water mark once
  // per doubling and keeps working.
  static void Reserve(E_Type type, int count);

  static int UnusedCount(E_Type type);
  static int InActionCount();
  static int ConstructedCount(E_Type type);

 private:
  struct Pools;
  static Pools& Get();
  static AgentAction* Construct(E_Type type);
};

}  // namespace sk
