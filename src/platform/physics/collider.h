#pragma once
// Base of every collision shape on a node (box, sphere, capsule, triangle mesh, wedge) and of the
// character controller. A collider takes part in the collision world while it is live: it joins
// on OnEnable and leaves on OnDisable (switched off, node deactivated, destroyed). Its layer is
// its node's layer, read at each query. Its pose is the node's world pose with `center` as an
// offset in the node's space, scaled by the node's world scale; the world follows the node
// when it moves (levers, gates, lifts). Shape fields (size, radius, ...) are read when the
// collider joins; after changing them on a live collider call Refresh(). `center` changes are
// picked up by themselves.
//
// Trigger rule. A collider with isTrigger set is a volume: nothing collides with it, and queries
// skip it unless asked. It reports character controllers only (the bodies the game moves): a
// contact begins when a live controller's capsule and the live trigger's shape touch, the two
// are on different nodes and their layers collide in the layer matrix. In the fixed step, after
// FixedUpdate, each new contact delivers OnTriggerEnter and each ended contact OnTriggerExit,
// exactly once each: to every enabled component of the trigger's node (argument: the
// controller) and then of the controller's node (argument: the trigger). A contact also ends
// when either collider leaves the world; that exit is delivered at once, from inside the
// deactivation (or disabling, or destruction) that caused it, to the enabled components of both
// nodes, except a node being destroyed. Contacts ended by a scene change (the old scene's nodes
// going) end silently. A node hears an exit only after it heard the enter, even
// when a handler of the enter ends the contact. Static colliders and other triggers never enter
// triggers. A triangle-mesh trigger only feels its surface: use convex shapes for volumes.
#include <memory>

#include "platform/component.h"
#include "platform/math3d.h"

namespace sk {

class PhysicsWorld;
struct ColliderBody;
struct ColliderShape;

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  Vec3 center;
  bool isTrigger = false;

  void OnEnable() override;
  void OnDisable() override;

  // In the collision world now.
  bool IsRegistered() const;
  // Rebuilds the shape from the current fields (only needed while registered).
  void Refresh();
  // World-space box around the shape as the world last saw it; false when not registered.
  bool WorldBox(Vec3& min, Vec3& max) const;
  virtual bool IsCharacter() const { return false; }

  // Internal: the shape in the collision library's terms, at the node's world scale; null (after
  // one log line naming the node and field) when the fields describe no shape.
  virtual std::unique_ptr<ColliderShape> BuildShape(Vec3 worldScale) const = 0;
  ColliderBody* Body() const { return body_.get(); }

 private:
  friend class PhysicsWorld;
  std::unique_ptr<ColliderBody> body_;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace sk
