/*
 * Describes the physics components to the component registry, pairing type names and field names
 * with the C++ classes and members they stand for. One function makes all the registrations, in
 * one chain per type, and keeps no state of its own. The strings are what data refers to, so
 * changing one breaks scenes that use it, while a C++ member can be renamed freely if its string
 * stays.
 */
#include "platform/physics/physics_components.h"

#include "platform/component_registry.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/wedge_collider.h"

namespace sk {

void RegisterPhysicsComponents() {
  ComponentRegistry& r = ComponentRegistry::Get();
  r.Register<BoxCollider>("BoxCollider")
      .Field("center", &BoxCollider::center)
      .Field("isTrigger", &BoxCollider::isTrigger)
      .Field("size", &BoxCollider::size);
  r.Register<SphereCollider>("SphereCollider")
      .Field("center", &SphereCollider::center)
      .Field("isTrigger", &SphereCollider::isTrigger)
      .Field("radius", &SphereCollider::radius);
  r.Register<CapsuleCollider>("CapsuleCollider")
      .Field("center", &CapsuleCollider::center)
      .Field("isTrigger", &CapsuleCollider::isTrigger)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
  // Both arrays are exposed as plain members; their indices are checked in
  // MeshCollider::BuildShape, not here.
  r.Register<MeshCollider>("MeshCollider")
      .Field("center", &MeshCollider::center)
      .Field("isTrigger", &MeshCollider::isTrigger)
      .Field("vertices", &MeshCollider::vertices)
      .Field("triangles", &MeshCollider::triangles);
  r.Register<WedgeCollider>("WedgeCollider")
      .Field("center", &WedgeCollider::center)
      .Field("isTrigger", &WedgeCollider::isTrigger)
      .Field("size", &WedgeCollider::size);
  // No isTrigger here, unlike the colliders above: PhysicsWorld::Register never treats a character
  // as a trigger.
  r.Register<CharacterController>("CharacterController")
      .Field("center", &CharacterController::center)
      .Field("radius", &CharacterController::radius)
      .Field("height", &CharacterController::height)
      .Field("skinWidth", &CharacterController::skinWidth)
      .Field("stepOffset", &CharacterController::stepOffset)
      .Field("slopeLimit", &CharacterController::slopeLimit)
      .Field("detectCollisions", &CharacterController::detectCollisions);
}

}  // namespace sk
