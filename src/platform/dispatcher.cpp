/*
 * Drives components through Awake, OnEnable, Start, the phases and OnDisable. Activation changes
 * and attachments end in RefreshLive, which compares the wanted state with live_ and lets SetLive
 * edit the phase lists and the start queue. RunStarts has to come before RunPhase, which skips
 * components not yet started, and Compact has to stay outside a phase pass because it moves
 * entries.
 */
#include "platform/dispatcher.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace sk {

Dispatcher::Dispatcher() {
  for (auto& l : lists_) l.reserve(1024);
  starts_.reserve(256);
  startsRunning_.reserve(256);
}

int Dispatcher::PhaseIndex(E_Phase phase) {
  switch (phase) {
    case kPhaseFixedUpdate: return 0;
    case kPhaseUpdate: return 1;
    default: return 2;
  }
}

size_t Dispatcher::ListSize(E_Phase phase) const { return lists_[PhaseIndex(phase)].size(); }

void Dispatcher::AwakeSubtree(SceneNode& node) {
  if (!node.activeInHierarchy_ || !node.adopted_) return;
  // Index loops: Awake may add components or children.
  for (size_t i = 0; i < node.components_.size(); ++i) {
    Component& c = *node.components_[i];
    if (!c.awake_ && !c.pendingDestroy_) {
      // Set before the call, so a nested walk started from within Awake does not call it again.
      c.awake_ = true;
      c.Awake();
    }
  }
  for (size_t i = 0; i < node.children_.size(); ++i) AwakeSubtree(*node.children_[i]);
}

void Dispatcher::RefreshSubtree(SceneNode& node) {
  Engine* e = Engine::Current();
  for (size_t i = 0; i < node.components_.size(); ++i) {
    RefreshLive(*node.components_[i]);
    // Routines end with their node's activation, whether their component was enabled or not.
    if (!node.activeInHierarchy_ && e) e->Routines().StopAll(node.components_[i].get());
  }
  for (size_t i = 0; i < node.children_.size(); ++i) RefreshSubtree(*node.children_[i]);
}

void Dispatcher::NodeActivationChanged(SceneNode& node) {
  AwakeSubtree(node);
  RefreshSubtree(node);
}

void Dispatcher::ComponentAttached(Component& c) {
  SceneNode& node = c.Node();
  if (node.adopted_ && node.activeInHierarchy_ && !c.awake_) {
    c.awake_ = true;
    c.Awake();
  }
  RefreshLive(c);
}

void Dispatcher::RefreshLive(Component& c) {
  const SceneNode& node = c.Node();
  bool live = c.awake_ && c.enabled_ && !c.pendingDestroy_ && node.adopted_ && node.activeInHierarchy_;
  if (live != c.live_) SetLive(c, live);
}

void Dispatcher::SetLive(Component& c, bool live) {
  c.live_ = live;
  if (live) {
    for (int p = 0; p < 3; ++p) {
      if (c.phaseMask_ & (1 << p)) {
        c.phaseSlot_[p] = static_cast<int32_t>(lists_[p].size());
        lists_[p].push_back(&c);
      }
    }
    // A component switched off and on before its Start is queued twice; RunStarts skips the second
    // entry because started_ is set by then.
    if (!c.started_) starts_.push_back(Handle<Component>(&c));
    c.OnEnable();
  } else {
    for (int p = 0; p < 3; ++p) {
      if (c.phaseSlot_[p] >= 0) {
        lists_[p][c.phaseSlot_[p]] = nullptr;
        c.phaseSlot_[p] = -1;
        dirty_[p] = true;
      }
    }
    c.OnDisable();
    // Merely disabling a component leaves its routines running; they stop when the node is
    // inactive or the component is being destroyed.
    if (!c.Node().ActiveInHierarchy() || c.pendingDestroy_) {
      if (Engine* e = Engine::Current()) e->Routines().StopAll(&c);
    }
  }
}

void Dispatcher::ComponentLeaving(Component& c) {
  if (c.live_) SetLive(c, false);
  if (Engine* e = Engine::Current()) {
    e->Routines().StopAll(&c);
    e->Invokes().Cancel(&c, MessageId{});
  }
}

void Dispatcher::RunStarts() {
  // Starts may enable more components; run until the queue is empty.
  while (!starts_.empty()) {
    // Start may queue more components, so the batch is swapped out first and the vector being
    // walked never grows.
    startsRunning_.swap(starts_);
    for (Handle<Component>& h : startsRunning_) {
      Component* c = h.Get();
      // An entry that is not live is dropped here; SetLive queues the component again when it next
      // goes live.
      if (!c || c->started_ || !c->live_) continue;
      c->started_ = true;
      c->Start();
    }
    startsRunning_.clear();
  }
}

void Dispatcher::RunPhase(E_Phase phase) {
  int p = PhaseIndex(phase);
  std::vector<Component*>& list = lists_[p];
  // The size is read anew at each step, so a component appended during the pass is reached too,
  // but called only if already started.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (!c || !c->started_) continue;
    switch (phase) {
      case kPhaseFixedUpdate: c->FixedUpdate(); break;
      case kPhaseUpdate: c->Update(); break;
      case kPhaseLateUpdate: c->LateUpdate(); break;
    }
  }
}

void Dispatcher::Compact() {
  for (int p = 0; p < 3; ++p) {
    if (!dirty_[p]) continue;
    std::vector<Component*>& list = lists_[p];
    size_t out = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) continue;
      // Slots must follow the move, since SetLive clears by slot: [A, null, B] becomes [A, B] and
      // B's slot goes from 2 to 1.
      list[i]->phaseSlot_[p] = static_cast<int32_t>(out);
      list[out++] = list[i];
    }
    list.resize(out);
    dirty_[p] = false;
  }
}

}  // namespace sk
