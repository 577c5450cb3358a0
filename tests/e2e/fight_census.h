#pragma once
// The fight census: watches every enemy of a level while the pilot plays it and counts, per enemy
// kind, what the planner chose (goals and the actions of the plans built), what the bodies were
// asked to do (attacks, blocks, blocked hits, step-backs), the blows that reached the hero, the
// time each kind spent with the hero in its reach and the time from noticing the hero to dying.
// It is the planner trace's sink and an action handler of every pooled enemy and of the hero;
// Attach after the level is loaded, Sample once per frame, Detach before the engine goes.
#include <array>
#include <memory>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "ai/goap_types.h"
#include "ai/planner_trace.h"
#include "core/actor_enums.h"
#include "core/i_action_handler.h"
#include "platform/handle.h"

namespace sk {
class Agent;
class Mission;
}  // namespace sk

namespace sk::test {

constexpr int kCensusKinds = static_cast<int>(E_EnemyType::Max);

struct KindCensus {
  std::array<int, kGOAPGoalCount> goals{};                            // goal choices
  std::array<int, static_cast<int>(E_GOAPAction::count)> planned{};   // actions in plans built
  int noPlans = 0;
  int maxNoPlanStreak = 0;  // longest run of failed searches of one goal on successive updates
  int attacks = 0;          // strokes asked for (melee, bow, whirl, roll)
  int counters = 0;         // counter-blows (after a block, or the boss's three-hit answer)
  int blocks = 0;
  int blockedHits = 0;
  int stepBacks = 0;
  int hitsOnHero = 0;
  int hitsTaken = 0;        // injuries from the hero's blows
  int lives = 0;            // copies that noticed the hero
  int killed = 0;
  float reachSeconds = 0;   // game time alive with the hero within its weapon's reach
  float killSeconds = 0;    // summed over the killed: from noticing the hero to death
  float longestKill = 0;

  float AttacksPerMinuteInReach() const { return reachSeconds > 0 ? attacks * 60.0f / reachSeconds : 0; }
  float MeanKillSeconds() const { return killed ? killSeconds / static_cast<float>(killed) : 0; }
};

class FightCensus final : public PlannerTrace {
 public:
  void Attach(Mission& mission);
  void Detach();
  // Once per frame after the engine ticked.
  void Sample(float now, float dt);

  void GoalChanged(const GOAPActor& actor, const GOAPGoal* goal) override;
  void PlanBuilt(const GOAPActor& actor, const GOAPGoal& goal, const GOAPPlan* plan, float cost) override;
  // What the body of `who` was asked to do.
  void Asked(Agent& who, AgentAction& action);

  const KindCensus& Kind(E_EnemyType kind) const { return kinds_[static_cast<size_t>(kind)]; }
  bool Present(E_EnemyType kind) const { return Kind(kind).lives > 0; }
  int heroRefills = 0;
  int heroStrokes = 0, heroRolls = 0, heroInjuries = 0;  // times the hero was brought back from near death to keep the fight going

  // The table, one row per kind present.
  std::string Table() const;

 private:
  struct Life {
    Handle<Agent> agent;
    bool alive = false, noticed = false;
    float noticedAt = 0;
  };
  struct Streak {
    float lastAt = -1;
    int length = 0;
  };
  // Hears the actions added to one actor's blackboard.
  struct Watcher final : IActionHandler {
    Watcher(FightCensus& c, Agent& a) : census(c), agent(&a) {}
    void HandleAction(AgentAction* action) override {
      if (Agent* a = agent.Get()) census.Asked(*a, *action);
    }
    FightCensus& census;
    Handle<Agent> agent;
  };
  KindCensus* Of(const Agent* agent);

  Mission* mission_ = nullptr;
  Handle<Agent> hero_;
  float now_ = 0;
  std::array<KindCensus, kCensusKinds> kinds_{};
  std::vector<Life> lives_;
  std::vector<std::unique_ptr<Watcher>> watchers_;
  std::unordered_map<const void*, std::array<Streak, kGOAPGoalCount>> streaks_;
  std::unordered_map<const void*, E_GOAPGoals> current_;  // each actor's current goal
};

}  // namespace sk::test
