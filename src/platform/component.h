#pragma once
// Behaviour attached to a SceneNode. The node owns its components; the engine's dispatcher
// (engine.h) calls the lifecycle in the frame order written there:
//   Awake     once, when the node is first active in the hierarchy (after the whole template or
//             scene it came with exists and has its fields set)
//   OnEnable  each time it becomes live (enabled and its node active in the hierarchy)
//   Start     once, before its first FixedUpdate or Update
//   FixedUpdate / Update / LateUpdate  while live; only components overriding a phase are on
//             that phase's list
//   OnDisable when it stops being live; OnDestroy when it is freed at the end of the frame.
// Named messages reach every component of a node, live or not, through HandleMessage.
// Delayed calls (Invoke) keep running while the node is inactive and die with the component;
// routines stop when the node is deactivated or the component destroyed.
#include <cstdint>
#include <type_traits>

#include "platform/handle.h"
#include "platform/message.h"
#include "platform/routine.h"

namespace sk {

class SceneNode;
class Collider;

enum E_Phase : uint8_t {
  kPhaseFixedUpdate = 1 << 0,
  kPhaseUpdate = 1 << 1,
  kPhaseLateUpdate = 1 << 2,
};

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  SceneNode& Node() const { return *node_; }
  SceneNode* NodePtr() const { return node_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, awake and on a node active in the hierarchy.
  bool IsLive() const { return live_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void HandleMessage(MessageId, const MessageArg&) {}

  // Calls HandleMessage(name, none) after `delay` seconds of scaled time.
  void Invoke(MessageId name, float delay);
  void InvokeRepeating(MessageId name, float delay, float rate);
  void CancelInvoke(MessageId name);
  void CancelInvoke();
  bool IsInvoking(MessageId name) const;

  // Starts a routine owned by this component; it runs until its first wait right away.
  RoutineId StartRoutine(TimedRoutine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Destroys this component at the end of the frame.
  void Destroy();

  uint8_t PhaseMask() const { return phaseMask_; }
  bool IsAwakeForDestroy() const { return awake_; }
  bool IsPendingDestroy() const { return pendingDestroy_; }

 private:
  friend class SceneNode;
  friend class Dispatcher;
  friend class Engine;
  SceneNode* node_ = nullptr;
  uint8_t phaseMask_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool pendingDestroy_ = false;
  int32_t phaseSlot_[3] = {-1, -1, -1};
};

// Which phases a component type overrides, found at compile time: a member pointer to a phase
// that T does not override has type `void (Component::*)()`.
template <class T>
constexpr uint8_t PhaseMaskOf() {
  uint8_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kPhaseFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kPhaseUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kPhaseLateUpdate;
  return mask;
}

}  // namespace sk
