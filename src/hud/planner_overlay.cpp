/*
 * Shows what the AI planner is thinking while the overlay is on: a label over each visible agent
 * and a side panel of recent planner events. Switching it on makes the overlay the trace sink and
 * remembers the sink before it; goal and plan events are then formatted into a ring of lines and
 * passed on. Each Render walks the scene, gives pooled labels to the agents on screen, hides the
 * unused ones and rewrites the panel from the ring.
 */
#include "hud/planner_overlay.h"

#include <cstdarg>
#include <cstdio>

#include "ai/agent_goap_manager.h"
#include "ai/goap_action.h"
#include "ai/goap_goal.h"
#include "ai/goap_plan.h"
#include "core/agent.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_world.h"
#include "platform/render/ui_label.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

constexpr int kOverlayOrder = 900;  // over the HUD and the menus' panels
constexpr float kHeadHeight = 2.3f;

// The attribute has the compiler check the arguments against the format, as it does for printf.
void Append(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Append(std::string& out, const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  // vsnprintf returns the length the whole text needed, so a longer one is cut to the 255
  // characters that fit; an error (negative) adds nothing.
  if (n > 0) out.append(buffer, static_cast<size_t>(n < static_cast<int>(sizeof buffer) ? n : sizeof buffer - 1));
}

// A bar of ten cells for a share of 0..1.
void Bar(std::string& out, float share) {
  // Rounds to the nearest cell, then clamps: 0.37 gives 4 cells, and a share of 1.3 still gives
  // 10.
  int full = static_cast<int>(share * 10 + 0.5f);
  full = full < 0 ? 0 : (full > 10 ? 10 : full);
  for (int i = 0; i < 10; ++i) out += i < full ? '#' : '.';
}

// The camera the level is seen through: the nearest-drawn perspective view.
const CameraView* SceneView(const RenderWorld& world) {
  for (int i = 0; i < world.ViewCount(); ++i) {
    const CameraView& v = world.Views()[static_cast<size_t>(i)];
    if (v.camera && !v.camera->orthographic) return &v;
  }
  // Without a perspective view Render places no actor labels, but still shows the panel.
  return nullptr;
}

// Visits parents before children. An inactive node cuts off its whole subtree, and f is passed
// down by reference, so one callable keeps its state through the walk.
template <class F>
void ForEachAgent(SceneNode& n, F&& f) {
  if (!n.ActiveInHierarchy()) return;
  if (Agent* a = n.GetComponent<Agent>()) f(*a);
  for (int i = 0; i < n.ChildCount(); ++i) ForEachAgent(*n.Child(i), f);
}

}  // namespace

// Puts the earlier sink back only if the overlay is still the installed one; a sink set since then
// stays.
PlannerOverlay::~PlannerOverlay() {
  if (on_ && PlannerTrace::Sink() == this) PlannerTrace::SetSink(previous_);
}

void PlannerOverlay::SetOn(bool on) {
  // Needed for more than speed: a second SetOn(true) would store the overlay as its own previous_,
  // and events would then be forwarded to itself without end.
  if (on == on_) return;
  on_ = on;
  if (on) {
    previous_ = PlannerTrace::Sink();
    PlannerTrace::SetSink(this);
  } else {
    if (PlannerTrace::Sink() == this) PlannerTrace::SetSink(previous_);
    previous_ = nullptr;
    // HideFrom covers the actor labels only, so the panel is hidden separately. The labels are
    // kept for the next time, and so are the ring's lines.
    HideFrom(0);
    if (UiLabel* panel = labels_[kMaxActors].Get()) panel->Node().SetActive(false);
  }
}

void PlannerOverlay::BeforeUpdate() {
  if (Input::Current().GetButtonDown(E_VirtualButton::Overlay)) SetOn(!on_);
}

void PlannerOverlay::DescribeActor(const Agent& agent, std::string& out) {
  out.clear();
  Append(out, "%s  hp %.0f\n", agent.Node().Name().c_str(), static_cast<double>(agent.BlackBoard.Health));
  // An agent with another kind of goal manager, or none, gets only its name, health, moods and
  // target.
  const auto* brain = dynamic_cast<const AgentGOAPManager*>(agent.m_GoalManager.get());
  if (brain) {
    const GOAPManager& m = brain->Manager;
    for (const auto& g : m.m_GoalSet) {
      // Goals at zero relevancy would bury the ones in play.
      if (g.get() != m.CurrentGoal && g->GoalRelevancy <= 0.001f) continue;
      // The current goal is listed even at zero relevancy. At 0.5 its line starts with ">
      // #####.....".
      out += g.get() == m.CurrentGoal ? "> " : "  ";
      Bar(out, g->GoalRelevancy);
      Append(out, " %s %.2f\n", GOAPGoalName(g->GoalType), static_cast<double>(g->GoalRelevancy));
    }
    // No current goal and a goal without a plan both end in "plan: none".
    if (const GOAPPlan* plan = m.CurrentGoal ? m.CurrentGoal->Plan : nullptr) {
      out += "plan:";
      for (int i = 0; i < plan->NumberOfSteps(); ++i)
        Append(out, i == plan->CurrentStepIndex() ? " [%s]" : " %s", GOAPActionName(plan->Step(i)->Type));
      out += '\n';
    } else {
      out += "plan: none\n";
    }
  }
  const BlackBoard& b = agent.BlackBoard;
  Append(out, "rage %.2f fear %.2f berserk %.2f dodge %.2f\n", static_cast<double>(b.Rage),
         static_cast<double>(b.Fear), static_cast<double>(b.Berserk), static_cast<double>(b.Dodge));
  const Agent* seen = b.DesiredTarget.Get();
  Append(out, "sees: %s", seen ? seen->Node().Name().c_str() : "-");
}

// Takes 0 to kMaxActors inclusive, the last index being the panel. Returns the live label or makes
// a new one when the handle no longer resolves; null only without an engine.
UiLabel* PlannerOverlay::Label(int i) {
  Handle<UiLabel>& h = labels_[static_cast<size_t>(i)];
  if (UiLabel* l = h.Get()) return l;
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  if (!root_.IsValid()) {
    SceneNode* root = e->CreateNode("PlannerOverlay");
    root->SetOutsideGame(true);  // watching minds does not change them
    root_ = root;
  }
  SceneNode* n = e->CreateNode(i == kMaxActors ? "PlannerOverlayPanel" : "PlannerOverlayActor", root_.Get());
  UiLabel* l = n->AddComponent<UiLabel>();
  l->order = kOverlayOrder;
  l->fontSize = i == kMaxActors ? 15 : 13;
  l->color = i == kMaxActors ? Color{0.95f, 0.9f, 0.7f, 1} : Color{0.75f, 1.0f, 0.8f, 1};
  l->alignment = i == kMaxActors ? E_TextAnchor::UpperLeft : E_TextAnchor::LowerCenter;
  l->size = i == kMaxActors ? Vec2{620, 230} : Vec2{300, 130};
  h = l;
  return l;
}

// Looks at the handles directly instead of through Label(), so hiding never creates a label.
void PlannerOverlay::HideFrom(int i) {
  for (; i < kMaxActors; ++i)
    if (UiLabel* l = labels_[static_cast<size_t>(i)].Get()) l->Node().SetActive(false);
}

void PlannerOverlay::Render() {
  if (!on_) return;
  Engine* e = Engine::Current();
  if (!e) return;
  RenderWorld& world = RenderWorld::Of();
  const CameraView* view = SceneView(world);
  const int w = world.TargetWidth(), h = world.TargetHeight();
  // Turns target pixels into the widgets' units: at a k of 2, pixel 600 becomes offset 300. The
  // fallback to 1 avoids dividing by zero.
  const float k = UiWidget::ScaleFor(w, h), scale = k > 0 ? 1 / k : 1;
  int shown = 0;
  for (int r = 0; r < e->RootCount(); ++r) {
    // The overlay's own labels hang under this root, so it is not searched for agents.
    if (e->Root(r) == root_.Get()) continue;
    ForEachAgent(*e->Root(r), [&](Agent& agent) {
      // Agents beyond the first kMaxActors on screen go without a label.
      if (shown >= kMaxActors || !view) return;
      Vec3 p = view->camera->WorldToScreenPoint(agent.Node().Position() + Vec3{0, kHeadHeight, 0}, w, h);
      // Agents that are not in front of the camera or fall outside the target are dropped here,
      // before they use up a label.
      if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > static_cast<float>(w) || p.y > static_cast<float>(h)) return;
      // Labels are handed out in walk order, so one label may serve different agents from frame to
      // frame; text and place are therefore written anew each time.
      UiLabel* l = Label(shown);
      if (!l) return;
      DescribeActor(agent, scratch_);
      l->SetText(scratch_);
      l->anchor = {0, 0};
      // The pivot is the bottom centre, so the text grows upwards from the point over the head.
      l->pivot = {0.5f, 0};
      l->offset = {p.x * scale, p.y * scale};
      l->Node().SetActive(true);
      ++shown;
    });
  }
  // Clears what the last frame left: with 5 labels then and 3 now, labels 3 and 4 are hidden.
  HideFrom(shown);
  if (UiLabel* panel = Label(kMaxActors)) {
    panel->anchor = {0, 1};
    panel->pivot = {0, 1};
    panel->offset = {12, -140};  // under the health bar
    panel->SetText(PanelText());
    panel->Node().SetActive(true);
  }
}

// Null for an index out of range (the panel's included), and for a label not made or not showing.
const UiLabel* PlannerOverlay::ActorLabel(int i) const {
  if (i < 0 || i >= kMaxActors) return nullptr;
  const UiLabel* l = labels_[static_cast<size_t>(i)].Get();
  return l && l->Node().ActiveInHierarchy() ? l : nullptr;
}

std::string PlannerOverlay::PanelText() const {
  std::string out = "planner (F3)\n";
  for (int i = 0; i < kPanelLines; ++i) {
    // nextLine_ is the slot written next, so once the ring is full it holds the oldest line. At 3
    // the order is 3 to 9, then 0 to 2, newest last; slots not yet filled are skipped.
    const std::string& line = lines_[static_cast<size_t>((nextLine_ + i) % kPanelLines)];
    if (line.empty()) continue;
    out += line;
    out += '\n';
  }
  return out;
}

// Copies the text, so callers may pass a stack buffer. After slot 9 it wraps to 0 and overwrites
// the oldest line.
void PlannerOverlay::Push(const char* line) {
  lines_[static_cast<size_t>(nextLine_)] = line;
  nextLine_ = (nextLine_ + 1) % kPanelLines;
}

void PlannerOverlay::GoalChanged(const GOAPActor& actor, const GOAPGoal* goal) {
  char text[256];
  PlannerTraceWriter::FormatGoal(text, sizeof text, actor, goal);
  Push(text);
  // Passing the event on keeps the earlier sink working while the overlay is on.
  if (previous_) previous_->GoalChanged(actor, goal);
}

void PlannerOverlay::PlanBuilt(const GOAPActor& actor, const GOAPGoal& goal, const GOAPPlan* plan, float cost) {
  char text[256];
  PlannerTraceWriter::FormatPlan(text, sizeof text, actor, goal, plan, cost);
  Push(text);
  if (previous_) previous_->PlanBuilt(actor, goal, plan, cost);
}

}  // namespace sk
