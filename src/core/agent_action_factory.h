#pragma once
// The pool of agent actions: one FIFO of spare objects per kind, plus the set of actions handed
// out. Objects are never freed while the program runs; a spare keeps the fields of its last use
// except what its kind's Reset clears, so creators set every field they need. Process-wide, main
// thread only. Create and Return cost O(1) and do not touch the heap within the reserve.
//
// The reserve: each live actor (ActorJoined in its Awake) adds what one actor can hold of each
// kind at once (kHeldByOneActor, measured on every shipped scene), so the pools are sized when a
// level's actors are made and play never allocates. Reserved objects wait in a stock of never-used
// objects that Create reads only when the kind's FIFO of returned spares is empty, exactly where
// it would otherwise construct one: which object a creator gets is the same with or without the
// reserve. Objects abandoned by actors reset or freed mid-action are replaced in the stock then
// (at a spawn or a scene change), not when a fight next needs them.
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

  // An action its holder drops without retiring it (an actor reset or freed while one of its
  // states may still finish it): it leaves the handed-out set and is never reused, and the stock
  // gets a fresh object in its place so that the reserve stays whole. Ignores one not handed out.
  static void Abandon(AgentAction* action);

  // Constructs objects up front until the kind has `count` in all, so that play never constructs;
  // a kind that later needs more than its reserve keeps working and logs it once.
  static void Reserve(E_Type type, int count);
  // An actor was made or freed: the reserve covers the most actors alive at once (never shrinks).
  static void ActorJoined();
  static void ActorLeft();
  // Of one kind, the most one actor holds at once (handed out and not yet retired).
  static int HeldByOneActor(E_Type type);

  // Returned spares waiting in the kind's FIFO (the never-used stock not counted).
  static int UnusedCount(E_Type type);
  static int StockCount(E_Type type);
  static int InActionCount();
  static int ConstructedCount(E_Type type);

 private:
  struct Pools;
  static Pools& Get();
  static AgentAction* Construct(E_Type type);
  // Constructs into the stock until the kind's objects in circulation reach its reserve.
  static void TopUp(E_Type type);
};

}  // namespace sk
