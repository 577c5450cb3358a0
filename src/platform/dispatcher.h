#pragma once
// The component lifecycle in one place. A component is live when it is awake, enabled, not being
// destroyed and its node is part of the live scene and active in the hierarchy. Only live
// components overriding a phase sit on that phase's flat list; a component leaving leaves a hole
// that Compact() closes at the end of the frame, so iteration survives adds and removes. Start
// runs from a queue before the first phase that would call the component.
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"

namespace sk {

class SceneNode;

class Dispatcher {
 public:
  Dispatcher();

  // A node subtree entered the live scene or changed activation: Awake what is new (all of the
  // subtree first), then OnEnable/OnDisable what changed.
  void NodeActivationChanged(SceneNode& node);
  void ComponentAttached(Component& component);
  void RefreshLive(Component& component);
  void ComponentLeaving(Component& component);  // before OnDestroy / free

  void RunStarts();
  void RunPhase(E_Phase phase);
  void Compact();
  size_t ListSize(E_Phase phase) const;

 private:
  void AwakeSubtree(SceneNode& node);
  void RefreshSubtree(SceneNode& node);
  void SetLive(Component& c, bool live);
  static int PhaseIndex(E_Phase phase);

  std::vector<Component*> lists_[3];
  bool dirty_[3] = {false, false, false};
  std::vector<Handle<Component>> starts_;
  std::vector<Handle<Component>> startsRunning_;
};

}  // namespace sk
