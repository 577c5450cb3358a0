#pragma once
// An optional observer of every actor's planner decisions: goal changes and plans built (or
// not). The goal manager calls the installed sink, when there is one, from the calls that choose
// goals; with none installed the cost is one pointer test. PlannerTraceWriter prints the
// headless `--trace-planner` lines (format in docs/trace-planner.md). Main thread only.
#include <cstdio>

namespace sk {

class GOAPActor;
class GOAPGoal;
class GOAPPlan;

class PlannerTrace {
 public:
  virtual ~PlannerTrace() = default;
  // The actor's current goal is now goal (null: no goal).
  virtual void GoalChanged(const GOAPActor& actor, const GOAPGoal* goal) = 0;
  // A search for goal ended: plan is the chain found (null: none), cost its total.
  virtual void PlanBuilt(const GOAPActor& actor, const GOAPGoal& goal, const GOAPPlan* plan, float cost) = 0;

  static PlannerTrace* Sink() { return s_sink; }
  static void SetSink(PlannerTrace* sink) { s_sink = sink; }

 private:
  inline static PlannerTrace* s_sink = nullptr;
};

// One line per event, flushed per line so that a killed run keeps what it printed.
class PlannerTraceWriter final : public PlannerTrace {
 public:
  explicit PlannerTraceWriter(std::FILE* out) : m_Out(out) {}
  void GoalChanged(const GOAPActor& actor, const GOAPGoal* goal) override;
  void PlanBuilt(const GOAPActor& actor, const GOAPGoal& goal, const GOAPPlan* plan, float cost) override;

  // The line texts, without the newline, into out (always terminated); for tests and overlays.
  static void FormatGoal(char* out, std::size_t size, const GOAPActor& actor, const GOAPGoal* goal);
  static void FormatPlan(char* out, std::size_t size, const GOAPActor& actor, const GOAPGoal& goal,
                         const GOAPPlan* plan, float cost);

 private:
  std::FILE* m_Out;
};

}  // namespace sk
