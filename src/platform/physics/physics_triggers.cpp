// Trigger contacts: which character capsules touch which trigger volumes, and the enter/exit
// messages (the rule is written in collider.h).
#include "platform/physics/physics_internal.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

// True when the two shapes touch or overlap (broadphase boxes alone do not count).
struct TouchCallback : btCollisionWorld::ContactResultCallback {
  bool touching = false;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (cp.getDistance() <= 0) touching = true;
    return 0;
  }
};

void SendTo(SceneNode& node, Collider& other, bool enter) {
  if (node.IsPendingDestroy()) return;
  NodeHandle alive(&node);
  int count = node.ComponentCount();  // components added by a handler hear the next contact
  for (int i = 0; i < count && alive.IsValid(); ++i) {
    Component* c = node.ComponentAt(i);
    if (!c->Enabled() || c->IsPendingDestroy()) continue;
    if (enter) {
      c->OnTriggerEnter(other);
    } else {
      c->OnTriggerExit(other);
    }
  }
}

}  // namespace

void PhysicsWorld::Impl::UpdateTriggers() {
  ++step;
  for (ColliderBody* t : triggers) {
    btGhostObject* ghost = btGhostObject::upcast(t->object.get());
    const int triggerLayer = t->owner->Node().Layer();
    for (int i = 0; i < ghost->getNumOverlappingObjects(); ++i) {
      ColliderBody* o = BodyOf(ghost->getOverlappingObject(i));
      if (!o || !o->registered || !o->character) continue;
      if (&o->owner->Node() == &t->owner->Node()) continue;
      if (!LayersCollide(triggerLayer, o->owner->Node().Layer())) continue;
      TouchCallback touch;
      world.contactPairTest(t->object.get(), o->object.get(), touch);
      if (!touch.touching) continue;
      bool known = false;
      for (Contact& c : contacts)
        if (c.trigger == t->owner && c.other == o->owner) {
          c.seenStep = step;
          known = true;
          break;
        }
      if (!known) contacts.push_back({t->owner, o->owner, step, false});
    }
  }
  // Ended contacts leave (exits first, so a body crossing from one volume into the next hears
  // the old one's exit before the new one's enter), then the new ones are announced.
  size_t out = 0;
  for (size_t i = 0; i < contacts.size(); ++i) {
    Contact c = contacts[i];
    if (c.seenStep != step) {
      if (c.delivered) events.push_back({c.trigger, c.other, false});
      continue;
    }
    contacts[out++] = c;
  }
  contacts.resize(out);
  for (const Contact& c : contacts)
    if (!c.delivered) events.push_back({c.trigger, c.other, true});
  FlushEvents();
}

void PhysicsWorld::Impl::EndContactsOf(Collider& leaving) {
  size_t out = 0;
  for (size_t i = 0; i < contacts.size(); ++i) {
    Contact c = contacts[i];
    if (c.trigger == &leaving || c.other == &leaving) {
      if (c.delivered && !silent) events.push_back({c.trigger, c.other, false});
      continue;
    }
    contacts[out++] = c;
  }
  contacts.resize(out);
  FlushEvents();
}

void PhysicsWorld::Impl::FlushEvents() {
  // Handlers may switch nodes off (ending more contacts) or start new ones: those events are
  // appended and delivered by this same loop, in order.
  if (flushing) return;
  flushing = true;
  for (size_t i = 0; i < events.size(); ++i) {
    Event e = events[i];
    Collider* trigger = e.trigger.Get();
    Collider* other = e.other.Get();
    if (!trigger || !other) continue;
    if (e.enter) {
      Contact* contact = nullptr;
      for (Contact& c : contacts)
        if (c.trigger == trigger && c.other == other) contact = &c;
      // Ended before it was announced (a handler switched one of them off): say nothing.
      if (!contact || contact->delivered) continue;
      contact->delivered = true;
    }
    SendTo(trigger->Node(), *other, e.enter);
    SendTo(other->Node(), *trigger, e.enter);
  }
  events.clear();
  flushing = false;
}

}  // namespace sk
