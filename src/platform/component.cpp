/*
 * Forwards a component's requests for delayed calls, routines, liveness and destruction to the
 * current engine's services, passing itself as the owner where one is needed. Without an engine
 * these requests do nothing and the queries return false or an empty id.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/scene_node.h"

namespace sk {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before RefreshLive, which is handed this component to bring its live state up to date.
  enabled_ = enabled;
  if (Engine* e = Engine::Current()) e->Lifecycle().RefreshLive(*this);
}

void Component::Invoke(MessageId name, float delay) {
  if (Engine* e = Engine::Current()) e->Invokes().Add(this, name, e->Clock().time + delay, 0.0f);
}

void Component::InvokeRepeating(MessageId name, float delay, float rate) {
  // A rate of 0 or less becomes a tiny interval, because 0 is what Invoke passes for a single
  // call.
  if (Engine* e = Engine::Current()) e->Invokes().Add(this, name, e->Clock().time + delay, rate > 0 ? rate : 0.0001f);
}

void Component::CancelInvoke(MessageId name) {
  // An empty id is what CancelInvoke() passes to cancel everything, so an empty name must stop
  // here.
  if (!name) return;
  if (Engine* e = Engine::Current()) e->Invokes().Cancel(this, name);
}

void Component::CancelInvoke() {
  if (Engine* e = Engine::Current()) e->Invokes().Cancel(this, MessageId{});
}

bool Component::IsInvoking(MessageId name) const {
  Engine* e = Engine::Current();
  return e && e->Invokes().IsPending(this, name);
}

RoutineId Component::StartRoutine(TimedRoutine routine) {
  Engine* e = Engine::Current();
  if (!e) return {};
  return e->Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  if (Engine* e = Engine::Current()) e->Routines().Stop(id);
}

void Component::StopAllRoutines() {
  if (Engine* e = Engine::Current()) e->Routines().StopAll(this);
}

void Component::Destroy() {
  if (Engine* e = Engine::Current()) e->Destroy(this);
}

}  // namespace sk
