#pragma once
// Registers the collider and character controller components with the ComponentRegistry, so
// scene and template files can create them by type name ("BoxCollider", "SphereCollider",
// "CapsuleCollider", "MeshCollider", "WedgeCollider", "CharacterController"). Call once at
// start-up, before loading scenes.
namespace sk {

void RegisterPhysicsComponents();

}  // namespace sk
