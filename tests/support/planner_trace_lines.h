#pragma once
// A planner trace sink that keeps every goal change and built plan as the trace writer formats
// them, for tests that read what the planner decided.
#include <string>
#include <vector>

#include "ai/planner_trace.h"

namespace sk::test {

class PlannerTraceLines final : public PlannerTrace {
 public:
  void GoalChanged(const GOAPActor& actor, const GOAPGoal* goal) override {
    char line[256];
    PlannerTraceWriter::FormatGoal(line, sizeof line, actor, goal);
    lines.emplace_back(line);
  }
  void PlanBuilt(const GOAPActor& actor, const GOAPGoal& goal, const GOAPPlan* plan, float cost) override {
    char line[512];
    PlannerTraceWriter::FormatPlan(line, sizeof line, actor, goal, plan, cost);
    lines.emplace_back(line);
  }
  bool Has(const std::string& fragment) const {
    for (const std::string& l : lines)
      if (l.find(fragment) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

}  // namespace sk::test
