#pragma once
// The planner overlay: over every actor in the 3D view, its current goal, the relevancy of each
// goal it owns that is in play (as bars), the plan it runs with the running step marked, its moods and whom its
// eyes hold; a side panel lists the last plan changes in the words of the planner trace.
// Toggled by the "Overlay" button (F3 by default, rebindable). Works paused, in slow motion and
// in replays, because it only reads. Off, it costs one button test per frame; on, it walks the
// scene once per frame and keeps a label per actor (made on demand, remade after a scene change).
#include <array>
#include <cstdint>
#include <string>

#include "ai/planner_trace.h"
#include "platform/engine.h"
#include "platform/handle.h"

namespace sk {

class Agent;
class UiLabel;

class PlannerOverlay final : public EngineSystem, public PlannerTrace {
 public:
  static constexpr int kMaxActors = 24;
  static constexpr int kPanelLines = 10;

  ~PlannerOverlay() override;

  bool On() const { return on_; }
  void SetOn(bool on);

  void BeforeUpdate() override;
  void Render() override;

  // The text shown over an actor (tests read it).
  static void DescribeActor(const Agent& agent, std::string& out);
  // What the panel shows now, newest last.
  std::string PanelText() const;
  // The label over the i-th actor seen this frame, or null.
  const UiLabel* ActorLabel(int i) const;

  // PlannerTrace: kept for the panel, passed on to the sink installed before (--trace-planner).
  void GoalChanged(const GOAPActor& actor, const GOAPGoal* goal) override;
  void PlanBuilt(const GOAPActor& actor, const GOAPGoal& goal, const GOAPPlan* plan, float cost) override;

 private:
  UiLabel* Label(int i);
  void HideFrom(int i);
  void Push(const char* line);

  bool on_ = false;
  PlannerTrace* previous_ = nullptr;
  NodeHandle root_;
  std::array<Handle<UiLabel>, kMaxActors + 1> labels_{};  // the last one is the panel
  std::array<std::string, kPanelLines> lines_{};
  int nextLine_ = 0;
  std::string scratch_;
};

}  // namespace sk
