#include "core/agent_action_factory.h"

#include "core/agent_action.h"
#include "core/agent_action_attack.h"
#include "core/agent_action_attack_roll.h"
#include "core/agent_action_attack_whirl.h"
#include "core/agent_action_block.h"
#include "core/agent_action_damage_blocked.h"
#include "core/agent_action_death.h"
#include "core/agent_action_go_to.h"
#include "core/agent_action_idle.h"
#include "core/agent_action_incomming_attack.h"
#include "core/agent_action_injury.h"
#include "core/agent_action_knockdown.h"
#include "core/agent_action_move.h"
#include "core/agent_action_play_anim.h"
#include "core/agent_action_play_idle_anim.h"
#include "core/agent_action_roll.h"
#include "core/agent_action_rotate.h"
#include "core/agent_action_teleport.h"
#include "core/agent_action_use_lever.h"
#include "core/agent_action_weapon_show.h"
#include "core/agent_actio_combat_move.h"
#include "platform/log.h"

namespace sk {

namespace {
constexpr int kKinds = static_cast<int>(AgentActionFactory::E_Type::E_COUNT);
bool ValidKind(AgentActionFactory::E_Type t) { return static_cast<int>(t) >= 0 && static_cast<int>(t) < kKinds; }

// The most of each kind one actor held at once (in its blackboard, sent and not yet retired) over
// long runs of every story level, the test level and the dojo, with the pilot at each skill and
// with crowds of 12 and 200 swordsmen: two for the kinds a plan step and its follow-up overlap
// in, one elsewhere (also for kinds never seen held, so that a first use does not construct).
constexpr int kHeld[kKinds] = {
    1,  // E_IDLE
    2,  // E_MOVE
    1,  // E_GOTO
    2,  // E_COMBAT_MOVE
    2,  // E_ATTACK
    1,  // E_ATTACK_ROLL
    0,  // E_ATTACK_JUMP: no class
    1,  // E_ATTACK_WHIRL
    2,  // E_INJURY
    1,  // E_DAMAGE_BLOCKED
    1,  // E_BLOCK
    1,  // E_ROLL
    1,  // E_INCOMMING_ATTACK
    1,  // E_WEAPON_SHOW
    2,  // Rotate
    1,  // E_USE_LEVER
    1,  // E_PLAY_ANIM
    1,  // E_PLAY_IDLE_ANIM
    1,  // E_DEATH
    1,  // E_KNOCKDOWN
    1,  // Teleport
};
}  // namespace

struct AgentActionFactory::Pools {
  RingQueue<AgentAction> m_UnusedActions[kKinds];
  std::vector<AgentAction*> stock[kKinds];  // reserved, never handed out yet
  std::vector<AgentAction*> m_ActionsInAction;
  // Owns every action ever made; released only when the program ends.
  std::vector<std::unique_ptr<AgentAction>> all;
  int constructed[kKinds] = {};
  int abandoned[kKinds] = {};  // constructed, dropped by their holder, never reused
  int reserved[kKinds] = {};
  bool reported[kKinds] = {};
  int liveActors = 0, mostActors = 0;
};

AgentActionFactory::Pools& AgentActionFactory::Get() {
  static Pools pools;
  return pools;
}

AgentAction* AgentActionFactory::Construct(E_Type type) {
  std::unique_ptr<AgentAction> a;
  switch (type) {
    case E_Type::E_IDLE: a = std::make_unique<AgentActionIdle>(); break;
    case E_Type::E_MOVE: a = std::make_unique<AgentActionMove>(); break;
    case E_Type::E_GOTO: a = std::make_unique<AgentActionGoTo>(); break;
    case E_Type::E_COMBAT_MOVE: a = std::make_unique<AgentActioCombatMove>(); break;
    case E_Type::E_ATTACK: a = std::make_unique<AgentActionAttack>(); break;
    case E_Type::E_ATTACK_ROLL: a = std::make_unique<AgentActionAttackRoll>(); break;
    case E_Type::E_ATTACK_WHIRL: a = std::make_unique<AgentActionAttackWhirl>(); break;
    case E_Type::E_INJURY: a = std::make_unique<AgentActionInjury>(); break;
    case E_Type::E_DAMAGE_BLOCKED: a = std::make_unique<AgentActionDamageBlocked>(); break;
    case E_Type::E_BLOCK: a = std::make_unique<AgentActionBlock>(); break;
    case E_Type::E_ROLL: a = std::make_unique<AgentActionRoll>(); break;
    case E_Type::E_INCOMMING_ATTACK: a = std::make_unique<AgentActionIncommingAttack>(); break;
    case E_Type::E_WEAPON_SHOW: a = std::make_unique<AgentActionWeaponShow>(); break;
    case E_Type::Rotate: a = std::make_unique<AgentActionRotate>(); break;
    case E_Type::E_USE_LEVER: a = std::make_unique<AgentActionUseLever>(); break;
    case E_Type::E_PLAY_ANIM: a = std::make_unique<AgentActionPlayAnim>(); break;
    case E_Type::E_PLAY_IDLE_ANIM: a = std::make_unique<AgentActionPlayIdleAnim>(); break;
    case E_Type::E_DEATH: a = std::make_unique<AgentActionDeath>(); break;
    case E_Type::E_KNOCKDOWN: a = std::make_unique<AgentActionKnockdown>(); break;
    case E_Type::Teleport: a = std::make_unique<AgentActionTeleport>(); break;
    case E_Type::E_ATTACK_JUMP:
    case E_Type::E_COUNT: return nullptr;
  }
  if (!a) return nullptr;
  Pools& p = Get();
  const int k = static_cast<int>(type);
  ++p.constructed[k];
  // A kind outgrowing its reserve is told once: it keeps working, one allocation a new object.
  if (p.reserved[k] > 0 && p.constructed[k] - p.abandoned[k] > p.reserved[k] && !p.reported[k]) {
    LogWarning("AgentActionFactory: pool %.*s grew past its reserve of %d", static_cast<int>(ActionTypeName(type).size()),
        ActionTypeName(type).data(), p.reserved[k]);
    p.reported[k] = true;
  }
  AgentAction* raw = a.get();
  p.all.push_back(std::move(a));
  return raw;
}

AgentAction* AgentActionFactory::Create(E_Type type) {
  if (!ValidKind(type)) {
    Log("no AgentAction to create");
    return nullptr;
  }
  Pools& p = Get();
  const int k = static_cast<int>(type);
  AgentAction* a = p.m_UnusedActions[k].Dequeue();
  if (!a && !p.stock[k].empty()) {
    a = p.stock[k].back();
    p.stock[k].pop_back();
  }
  if (!a) a = Construct(type);
  if (!a) {
    Log("no AgentAction to create");
    return nullptr;
  }
  a->Reset();
  a->SetActive();
  a->inActionSlot_ = static_cast<int32_t>(p.m_ActionsInAction.size());
  p.m_ActionsInAction.push_back(a);
  return a;
}

void AgentActionFactory::Return(AgentAction* action) {
  if (!action) return;
  Pools& p = Get();
  const int32_t slot = action->inActionSlot_;
  if (slot < 0 || slot >= static_cast<int32_t>(p.m_ActionsInAction.size()) || p.m_ActionsInAction[slot] != action) {
    Log("AgentActionFactory: %.*s returned while not handed out; ignored",
        static_cast<int>(ActionTypeName(action->Type).size()), ActionTypeName(action->Type).data());
    return;
  }
  // Order of the handed-out list carries no meaning: swap the last one into the hole.
  AgentAction* last = p.m_ActionsInAction.back();
  p.m_ActionsInAction[slot] = last;
  last->inActionSlot_ = slot;
  p.m_ActionsInAction.pop_back();
  action->inActionSlot_ = -1;
  action->SetUnused();
  p.m_UnusedActions[static_cast<int>(action->Type)].Enqueue(action);
}

void AgentActionFactory::Abandon(AgentAction* action) {
  if (!action) return;
  Pools& p = Get();
  const int32_t slot = action->inActionSlot_;
  if (slot < 0 || slot >= static_cast<int32_t>(p.m_ActionsInAction.size()) || p.m_ActionsInAction[slot] != action) return;
  AgentAction* last = p.m_ActionsInAction.back();
  p.m_ActionsInAction[slot] = last;
  last->inActionSlot_ = slot;
  p.m_ActionsInAction.pop_back();
  action->inActionSlot_ = -1;  // its status stays: a state may still finish it
  const int k = static_cast<int>(action->Type);
  ++p.abandoned[k];
  TopUp(action->Type);
}

void AgentActionFactory::TopUp(E_Type type) {
  Pools& p = Get();
  const int k = static_cast<int>(type);
  while (p.constructed[k] - p.abandoned[k] < p.reserved[k]) {
    AgentAction* a = Construct(type);
    if (!a) return;
    a->SetUnused();
    p.stock[k].push_back(a);
  }
  // Every object in circulation may be handed out at once.
  p.m_ActionsInAction.reserve(p.all.size());
}

void AgentActionFactory::Reserve(E_Type type, int count) {
  if (!ValidKind(type) || count <= 0) return;
  Pools& p = Get();
  const int k = static_cast<int>(type);
  if (count <= p.reserved[k]) return;
  const int more = count - p.reserved[k];
  p.reserved[k] = count;
  p.reported[k] = false;  // told again only once this larger reserve is outgrown
  p.all.reserve(p.all.size() + static_cast<size_t>(more));
  // Every object of the kind may come back at once: the FIFO holds them all without growing.
  p.m_UnusedActions[k].Reserve(static_cast<size_t>(count));
  p.stock[k].reserve(static_cast<size_t>(count));
  TopUp(type);
}

void AgentActionFactory::ActorJoined() {
  Pools& p = Get();
  if (++p.liveActors <= p.mostActors) return;
  p.mostActors = p.liveActors;
  for (int k = 0; k < kKinds; ++k)
    if (kHeld[k] > 0) Reserve(static_cast<E_Type>(k), kHeld[k] * p.mostActors);
}

void AgentActionFactory::ActorLeft() {
  Pools& p = Get();
  if (p.liveActors > 0) --p.liveActors;
}

int AgentActionFactory::HeldByOneActor(E_Type type) { return ValidKind(type) ? kHeld[static_cast<int>(type)] : 0; }

int AgentActionFactory::UnusedCount(E_Type type) {
  return ValidKind(type) ? static_cast<int>(Get().m_UnusedActions[static_cast<int>(type)].Count()) : 0;
}
int AgentActionFactory::StockCount(E_Type type) {
  return ValidKind(type) ? static_cast<int>(Get().stock[static_cast<int>(type)].size()) : 0;
}
int AgentActionFactory::InActionCount() { return static_cast<int>(Get().m_ActionsInAction.size()); }
int AgentActionFactory::ConstructedCount(E_Type type) {
  return ValidKind(type) ? Get().constructed[static_cast<int>(type)] : 0;
}

}  // namespace sk
