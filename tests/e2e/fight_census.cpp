/*
 * Tallies, for each enemy kind, how its fights go: goals chosen, plans built or failed, blows,
 * blocks, kills and time within reach of the hero. Attach makes the census the planner's trace
 * sink and puts a watcher on the hero and each pooled agent, so goals, plans and requested actions
 * arrive as callbacks, while Sample polls life and distance. Sample also sets the clock that
 * PlanBuilt measures its streaks with, so it has to run regularly during the fight. Detach unhooks
 * everything but keeps the tallies, so Table can be printed before or after it.
 */
#include "fight_census.h"

#include "ai/goap_action.h"
#include "ai/goap_actor.h"
#include "ai/goap_goal.h"
#include "ai/goap_plan.h"
#include "core/agent.h"
#include "core/agent_actio_combat_move.h"
#include "core/agent_action_attack.h"
#include "core/agent_action_injury.h"
#include "core/i_world_state.h"
#include "platform/scene_node.h"
#include "world/live_human_cache.h"
#include "world/mission.h"

namespace sk::test {

namespace {
using T = AgentAction::E_Type;
// Failures 0.02 s apart belong to one streak; 0.04 s apart they do not.
constexpr float kStreakGap = 0.021f;  // successive physics steps

// The longest name has 12 letters and Table's first column is 13 wide; a longer name would push
// its row out of line.
const char* KindName(int kind) {
  switch (static_cast<E_EnemyType>(kind)) {
    case E_EnemyType::SwordsMan: return "SwordsMan";
    case E_EnemyType::Peasant: return "Peasant";
    case E_EnemyType::TwoSwordsMan: return "TwoSwordsMan";
    case E_EnemyType::Bowman: return "Bowman";
    case E_EnemyType::PeasantLow: return "PeasantLow";
    case E_EnemyType::MiniBoss01: return "MiniBoss01";
    case E_EnemyType::SwordsManLow: return "SwordsManLow";
    case E_EnemyType::BossOrochi: return "BossOrochi";
    default: return "?";
  }
}
}  // namespace

// Pooled copies not yet in play are watched too, so an enemy spawned later is covered from its
// first action. The hero gets a watcher but no Life entry. Detach before attaching again: the
// lists are appended to, and a second watcher on an agent would count its actions twice.
void FightCensus::Attach(Mission& mission) {
  mission_ = &mission;
  hero_ = Handle<Agent>(mission.PlayerAgent());
  PlannerTrace::SetSink(this);
  auto watch = [this](Agent* a) {
    if (!a) return;
    // The agent is handed a raw pointer to the watcher. Holding each one by unique_ptr keeps that
    // address valid while the vector grows.
    watchers_.push_back(std::make_unique<Watcher>(*this, *a));
    a->BlackBoard.ActionHandlerAdd(watchers_.back().get());
  };
  watch(hero_.Get());
  for (LiveHumanCache& pool : mission.HumansCache)
    for (NodeHandle& h : pool.Cache)
      if (SceneNode* n = h.Get())
        if (Agent* a = n->GetComponent<Agent>()) {
          watch(a);
          lives_.push_back({Handle<Agent>(a)});
        }
}

void FightCensus::Detach() {
  // Another sink may have been set since Attach; that one is left in place.
  if (PlannerTrace::Sink() == this) PlannerTrace::SetSink(nullptr);
  // Handlers must come off the agents before watchers_ is cleared, or the agents would keep
  // pointers to freed watchers. Agents that no longer exist are skipped.
  for (auto& w : watchers_)
    if (Agent* a = w->agent.Get()) a->BlackBoard.ActionHandlerRemove(w.get());
  watchers_.clear();
  lives_.clear();
  streaks_.clear();
  current_.clear();
  mission_ = nullptr;
  hero_ = {};
}

// Null for no agent or a kind outside the table; callers then count nothing.
KindCensus* FightCensus::Of(const Agent* agent) {
  if (!agent) return nullptr;
  const int k = static_cast<int>(agent->EnemyType);
  return k >= 0 && k < kCensusKinds ? &kinds_[static_cast<size_t>(k)] : nullptr;
}

void FightCensus::Sample(float now, float dt) {
  now_ = now;
  const Agent* hero = hero_.Get();
  const bool heroUp = hero && hero->IsAlive();
  for (Life& l : lives_) {
    if (!l.agent.Get()) continue;
    Agent& a = *l.agent.Get();
    KindCensus* k = Of(&a);
    if (!k) continue;
    const bool out = a.Node().ActiveInHierarchy() && a.Node().Layer() == LiveHumanCache::cache_inuse;
    const bool alive = out && a.IsAlive();
    const bool noticed = alive && a.WorldState && a.WorldState->GetBool(E_PropKey::E_ALERTED);
    // A life starts when the enemy notices the hero, not when it spawns, and the flag holds until
    // it dies or leaves play, even if the alert drops in between. One killed before any sample saw
    // it alerted counts as neither a life nor a kill.
    if (noticed && !l.noticed) {
      l.noticed = true;
      l.noticedAt = now;
      ++k->lives;
    }
    if (l.noticed && !alive) {
      if (out) {  // died; a copy taken back to its pool alive (zone reset) is no kill
        // Noticed at 10 s and found dead at 14.5 s gives 4.5 s, added to the sum for the mean and
        // compared with the longest.
        const float took = now - l.noticedAt;
        ++k->killed;
        k->killSeconds += took;
        if (took > k->longestKill) k->longestKill = took;
      }
      l.noticed = false;
    }
    if (l.noticed && heroUp && Distance(a.Position(), hero->Position()) <= a.BlackBoard.WeaponRange + 0.5f)
      k->reachSeconds += dt;
    l.alive = alive;
  }
}

void FightCensus::GoalChanged(const GOAPActor& actor, const GOAPGoal* goal) {
  // Stored even when the goal is null, so that Asked does not judge a later attack by a goal
  // already dropped.
  current_[actor.GetAgent()] = goal ? goal->GoalType : E_GOAPGoals::E_INVALID;
  if (!goal) return;
  if (KindCensus* k = Of(actor.GetAgent())) ++k->goals[static_cast<size_t>(goal->GoalType)];
}

void FightCensus::PlanBuilt(const GOAPActor& actor, const GOAPGoal& goal, const GOAPPlan* plan, float) {
  KindCensus* k = Of(actor.GetAgent());
  if (!k) return;
  const int g = static_cast<int>(goal.GoalType);
  if (g < 0 || g >= kGOAPGoalCount) return;
  // Streaks are kept per agent and goal, so a failure for one goal neither extends nor breaks the
  // streak of another.
  Streak& s = streaks_[actor.GetAgent()][static_cast<size_t>(g)];
  if (!plan) {
    ++k->noPlans;
    // Failures at 5.00, 5.02 and 5.04 s make a streak of 3; the next at 5.10 s comes too late and
    // starts again at 1. A negative lastAt means no earlier failure.
    s.length = s.lastAt >= 0 && now_ - s.lastAt <= kStreakGap ? s.length + 1 : 1;
    s.lastAt = now_;
    if (s.length > k->maxNoPlanStreak) k->maxNoPlanStreak = s.length;
    return;
  }
  // A plan that was found ends this goal's streak. Its steps are counted as planned, whether or
  // not they are ever carried out.
  s = Streak{};
  for (int i = 0; i < plan->NumberOfSteps(); ++i)
    if (const GOAPAction* a = plan->Step(i)) {
      const int t = static_cast<int>(a->Type);
      if (t >= 0 && t < kGOAPActionCount) ++k->planned[static_cast<size_t>(t)];
    }
}

void FightCensus::Asked(Agent& who, AgentAction& action) {
  if (&who == hero_.Get()) {
    if (action.Type == T::E_ATTACK) ++heroStrokes;
    if (action.Type == T::E_ROLL) ++heroRolls;
    if (action.Type == T::E_INJURY) ++heroInjuries;
    // The hit is credited to the attacker's kind. An injury with no attacker still counts in
    // heroInjuries but in no row.
    if (action.Type == T::E_INJURY)
      if (KindCensus* k = Of(static_cast<AgentActionInjury&>(action).Attacker.Get())) ++k->hitsOnHero;
    return;
  }
  KindCensus* k = Of(&who);
  if (!k) return;
  switch (action.Type) {
    case T::E_ATTACK:
      ++k->attacks;
      // A blocker's counter, or the boss's answer to three hits from inside its injury reaction.
      if (static_cast<AgentActionAttack&>(action).AttackType == E_AttackType::Counter ||
          current_[&who] == E_GOAPGoals::E_REACT_TO_DAMAGE)
        ++k->counters;
      break;
    case T::E_ATTACK_WHIRL:
    case T::E_ATTACK_ROLL: ++k->attacks; break;
    case T::E_BLOCK: ++k->blocks; break;
    case T::E_INJURY: ++k->hitsTaken; break;
    case T::E_DAMAGE_BLOCKED: ++k->blockedHits; break;
    case T::E_COMBAT_MOVE:
      if (static_cast<AgentActioCombatMove&>(action).MoveType == E_MoveType::Backward) ++k->stepBacks;
      break;
    default: break;
  }
}

std::string FightCensus::Table() const {
  using G = E_GOAPGoals;
  using A = E_GOAPAction;
  std::string out;
  char line[512];
  std::snprintf(line, sizeof line, "%-13s %5s %5s %6s %6s %6s %6s %5s %5s %5s %5s %6s %5s %6s %6s %6s %7s %6s %6s\n", "kind",
                "lives", "kills", "kill", "block", "back", "plan", "atk", "ctr", "spAtk", "roll", "whirl", "blk",
                "blkHit", "hits", "taken", "atk/min", "kill_s", "max_s");
  out += line;
  std::snprintf(line, sizeof line, "%-13s %5s %5s %6s %6s %6s %6s %5s %5s %5s %5s %6s %5s %6s %6s %6s %7s %6s %6s\n", "",
                "", "", "goal", "goal", "goal", "fail", "", "", "", "", "", "", "", "onHero", "", "inReach", "mean", "");
  out += line;
  for (int i = 0; i < kCensusKinds; ++i) {
    const KindCensus& k = kinds_[static_cast<size_t>(i)];
    // Kinds that never noticed the hero get no row.
    if (k.lives == 0) continue;
    auto goal = [&](G g) { return k.goals[static_cast<size_t>(g)]; };
    auto planned = [&](A a) { return k.planned[static_cast<size_t>(a)]; };
    // Widths here must match both heading lines above. The spAtk, roll and whirl columns count
    // planned steps while atk counts attacks actually requested, so they need not add up.
    std::snprintf(line, sizeof line, "%-13s %5d %5d %6d %6d %6d %6d %5d %5d %5d %5d %6d %5d %6d %6d %6d %7.1f %6.1f %6.1f\n",
                  KindName(i), k.lives, k.killed, goal(G::E_KILL_TARGET), goal(G::E_DO_BLOCK),
                  goal(G::E_COMBAT_MOVE_BACKWARD), k.noPlans, k.attacks, k.counters,
                  planned(A::attackBoss), planned(A::attackRoll), planned(A::attackWhirl), k.blocks, k.blockedHits,
                  k.hitsOnHero, k.hitsTaken, static_cast<double>(k.AttacksPerMinuteInReach()),
                  static_cast<double>(k.MeanKillSeconds()), static_cast<double>(k.longestKill));
    out += line;
  }
  return out;
}

}  // namespace sk::test
