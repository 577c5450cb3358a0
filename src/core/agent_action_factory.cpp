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
}  // namespace

struct AgentActionFactory::Pools {
  RingQueue<AgentAction> m_UnusedActions[kKinds];
  std::vector<AgentAction*> m_ActionsInAction;
  // Owns every action ever made; released only when the program ends.
  std::vector<std::unique_ptr<AgentAction>> all;
  int constructed[kKinds] = {};
  int reported[kKinds] = {};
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
  // A kind outgrowing its warm-up shows up in the log once per doubling, not once per object.
  if (p.reported[k] > 0 && p.constructed[k] > p.reported[k]) {
    Log("AgentActionFactory: pool %.*s grew past %d (high-water mark %d)", static_cast<int>(ActionTypeName(type).size()),
        ActionTypeName(type).data(), p.reported[k], p.constructed[k]);
    p.reported[k] *= 2;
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
  AgentAction* a = p.m_UnusedActions[static_cast<int>(type)].Dequeue();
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

void AgentActionFactory::Reserve(E_Type type, int count) {
  if (!ValidKind(type)) return;
  Pools& p = Get();
  const int k = static_cast<int>(type);
  p.all.reserve(p.all.size() + static_cast<size_t>(count > 0 ? count : 0));
  p.m_ActionsInAction.reserve(p.m_ActionsInAction.size() + static_cast<size_t>(count > 0 ? count : 0));
  // Tops the kind up to `count` objects in all; the reserve is the capacity the log measures
  // growth against.
  if (p.reported[k] < count) p.reported[k] = count;
  while (p.constructed[k] < count) {
    AgentAction* a = Construct(type);
    if (!a) return;
    a->SetUnused();
    p.m_UnusedActions[k].Enqueue(a);
  }
}

int AgentActionFactory::UnusedCount(E_Type type) {
  return ValidKind(type) ? static_cast<int>(Get().m_UnusedActions[static_cast<int>(type)].Count()) : 0;
}
int AgentActionFactory::InActionCount() { return static_cast<int>(Get().m_ActionsInAction.size()); }
int AgentActionFactory::ConstructedCount(E_Type type) {
  return ValidKind(type) ? Get().constructed[static_cast<int>(type)] : 0;
}

}  // namespace sk
