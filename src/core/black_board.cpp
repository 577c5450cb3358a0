/*
 * Holds the actor's shared record and moves actions through it: ActionAdd lists an action and
 * tells the handlers, and Update later takes it out once it is inactive and gives it back to the
 * pool. Update also keeps the desired target and the weapon-range fact in the world state current.
 * Reset drops what is in flight and puts the movement, health and target fields back to their
 * starting values, using the template parameters, so those must be loaded first.
 */
#include "core/black_board.h"

#include <algorithm>

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_factory.h"
#include "core/i_action_handler.h"
#include "core/i_game.h"
#include "platform/game_time.h"
#include "platform/log.h"

namespace sk {

namespace {
// Added to WeaponRange in the distance test: with the default range of 2, a target at 2.15 is in
// range and one at 2.25 is not.
constexpr float kWeaponRangeSlack = 0.2f;
}

BlackBoard::BlackBoard() {
  // Enough for the few actions an actor has in flight, so adding them never allocates.
  m_ActiveActions.reserve(16);
  m_ActionHandlers.reserve(4);
}

// Without a game instance the hero counts as level One. With MaxHealth 100 he gets 100, 125 or
// 150.
float BlackBoard::RealMaxHealth() const {
  if (!IsPlayer) return MaxHealth;
  const IGame* game = IGame::Instance();
  const int level = game ? static_cast<int>(game->HealthLevel()) : static_cast<int>(E_HealthLevel::One);
  if (level <= static_cast<int>(E_HealthLevel::One)) return MaxHealth;
  if (level == static_cast<int>(E_HealthLevel::Two)) return MaxHealth + 25;
  return MaxHealth + 50;
}

void BlackBoard::ActionAdd(AgentAction* action) {
  if (!action) {
    Log("BlackBoard: ActionAdd without an action; ignored");
    return;
  }
  IdleTimer = 0;
  // Listed before the handlers are told, so a handler that looks through the active list already
  // finds the action there.
  m_ActiveActions.push_back(action);
  // By index: a handler may register another handler while it is being told.
  for (size_t i = 0; i < m_ActionHandlers.size(); ++i) m_ActionHandlers[i]->HandleAction(action);
}

void BlackBoard::ActionHandlerAdd(IActionHandler* handler) {
  if (!handler) return;
  // A second registration is dropped; otherwise the handler would be told of each action twice.
  if (std::find(m_ActionHandlers.begin(), m_ActionHandlers.end(), handler) != m_ActionHandlers.end()) return;
  m_ActionHandlers.push_back(handler);
}

void BlackBoard::ActionHandlerRemove(IActionHandler* handler) {
  auto it = std::find(m_ActionHandlers.begin(), m_ActionHandlers.end(), handler);
  if (it != m_ActionHandlers.end()) m_ActionHandlers.erase(it);
}

// An index outside the list gives null. Indices shift down when Update retires an earlier action,
// so don't keep one across updates.
AgentAction* BlackBoard::ActionGet(int index) const {
  if (index < 0 || index >= ActionCount()) return nullptr;
  return m_ActiveActions[static_cast<size_t>(index)];
}

void BlackBoard::ActionDone(AgentAction* action) { AgentActionFactory::Return(action); }

bool BlackBoard::TargetInWeaponsRange(const Agent* target) const {
  // No target counts as in range, so Update writes true for an actor that has nobody to fight.
  if (!target) return true;
  const Vec3 from = Owner ? Owner->Position() : Vec3{};
  return Distance(from, target->Position()) <= WeaponRange + kWeaponRangeSlack;
}

void BlackBoard::Update() {
  IdleTimer += Time::DeltaTime();
  for (size_t i = 0; i < m_ActiveActions.size(); ++i) {
    AgentAction* a = m_ActiveActions[i];
    if (a->IsActive()) continue;
    // Taken off the list before it goes back to the pool, so the list doesn't keep a pointer to an
    // action the pool may hand out again.
    m_ActiveActions.erase(m_ActiveActions.begin() + static_cast<std::ptrdiff_t>(i));
    ActionDone(a);
    return;  // at most one retired per update
  }
  Agent* target = DesiredTarget.Get();
  // A dead target is cleared here and passed on as null, so the range fact below becomes true in
  // the same update.
  if (target && !target->IsAlive()) {
    DesiredTarget.Reset();
    target = nullptr;
  }
  if (Owner && Owner->WorldState)
    Owner->WorldState->SetWSProperty(E_PropKey::E_IN_WEAPONS_RANGE, TargetInWeaponsRange(target));
}

void BlackBoard::Reset() {
  // Not returned to the pool: a state may still hold them and finish them later.
  for (AgentAction* a : m_ActiveActions) AgentActionFactory::Abandon(a);
  m_ActiveActions.clear();
  _Stop = false;
  MotionType = E_MotionType::None;
  WeaponState = E_WeaponState::NotInHands;
  Speed = 0;
  // Goes through RealMaxHealth rather than MaxHealth, so the hero's health-level bonus is included
  // after each reset.
  Health = RealMaxHealth();
  IdleTimer = 0;
  Rage = RageMin;
  Dodge = DodgeMin;
  Fear = FearMin;
  MoveDir = Vec3::Zero();
  DesiredPosition = Vec3::Zero();
  DesiredDirection = Vec3::Zero();
  InteractionObject.Reset();
  Interaction = E_InteractionType::None;
  DesiredAttackType = E_AttackType::None;
  DontUpdate = false;
  DesiredAnimation.clear();
  DesiredTarget.Reset();
}

}  // namespace sk
