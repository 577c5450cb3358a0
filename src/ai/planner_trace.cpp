/*
 * Turns goal changes and search results into single text lines stamped with the time since level
 * load. The two event methods format into a stack buffer, where a longer line is cut short, then
 * print and flush; the Format methods produce the text alone, so they need no file.
 */
#include "ai/planner_trace.h"

#include <cstring>

#include "ai/goap_action.h"
#include "ai/goap_actor.h"
#include "ai/goap_goal.h"
#include "ai/goap_plan.h"
#include "core/agent.h"
#include "platform/game_time.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

// "<node name>#<object index>", or the actor kind for stand-ins without an agent.
void ActorName(char* out, size_t size, const GOAPActor& actor) {
  const Agent* a = actor.GetAgent();
  if (a && a->NodePtr())
    std::snprintf(out, size, "%s#%u", a->Node().Name().c_str(), static_cast<unsigned>(a->Id().index));
  else
    std::snprintf(out, size, "%s", actor.GetActorKindName());
}

// Appends text at out[used..size), keeping the terminator; returns the new length.
size_t Append(char* out, size_t size, size_t used, const char* text) {
  if (used + 1 >= size) return used;
  size_t n = std::strlen(text);
  // One byte is kept for the terminator: with size 10, used 7 and a four-letter text, n becomes 2
  // and the result 9, after which further calls return at once.
  if (n > size - 1 - used) n = size - 1 - used;
  std::memcpy(out + used, text, n);
  out[used + n] = '\0';
  return used + n;
}

}  // namespace

void PlannerTraceWriter::FormatGoal(char* out, size_t size, const GOAPActor& actor, const GOAPGoal* goal) {
  // A size of zero leaves no room even for the terminator, so out is not touched.
  if (size == 0) return;
  char name[96];
  ActorName(name, sizeof name, actor);
  double t = static_cast<double>(Time::TimeSinceLevelLoad());
  if (goal)
    std::snprintf(out, size, "planner t=%.2f actor=%s goal=%s relevancy=%.3f", t, name, GOAPGoalName(goal->GoalType),
                  static_cast<double>(goal->GoalRelevancy));
  else
    std::snprintf(out, size, "planner t=%.2f actor=%s goal=none", t, name);
}

void PlannerTraceWriter::FormatPlan(char* out, size_t size, const GOAPActor& actor, const GOAPGoal& goal,
                                    const GOAPPlan* plan, float cost) {
  if (size == 0) return;
  char name[96];
  ActorName(name, sizeof name, actor);
  double t = static_cast<double>(Time::TimeSinceLevelLoad());
  if (!plan) {
    std::snprintf(out, size, "planner t=%.2f actor=%s noplan goal=%s", t, name, GOAPGoalName(goal.GoalType));
    return;
  }
  int n = std::snprintf(out, size, "planner t=%.2f actor=%s plan goal=%s cost=%g actions=", t, name,
                        GOAPGoalName(goal.GoalType), static_cast<double>(cost));
  // snprintf reports the full length it wanted, so a cut header is clamped: 600 in a 512-byte
  // buffer gives 511. An error counts as 0, and the actions then start the line.
  size_t used = n < 0 ? 0 : (static_cast<size_t>(n) < size ? static_cast<size_t>(n) : size - 1);
  for (int i = 0; i < plan->NumberOfSteps(); ++i) {
    if (i > 0) used = Append(out, size, used, ",");
    const GOAPAction* a = plan->Step(i);
    used = Append(out, size, used, a ? GOAPActionName(a->Type) : "?");
  }
}

void PlannerTraceWriter::GoalChanged(const GOAPActor& actor, const GOAPGoal* goal) {
  if (!m_Out) return;
  char line[256];
  FormatGoal(line, sizeof line, actor, goal);
  // The text goes through %s so that a percent sign in a node's name is printed as it is.
  std::fprintf(m_Out, "%s\n", line);
  std::fflush(m_Out);
}

void PlannerTraceWriter::PlanBuilt(const GOAPActor& actor, const GOAPGoal& goal, const GOAPPlan* plan, float cost) {
  if (!m_Out) return;
  char line[512];
  FormatPlan(line, sizeof line, actor, goal, plan, cost);
  std::fprintf(m_Out, "%s\n", line);
  std::fflush(m_Out);
}

}  // namespace sk
