#pragma once
// An engine with a collision world and helpers to build small levels: boxes, ramps, actors.
#include <gtest/gtest.h>

#include "platform/physics/box_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/wedge_collider.h"
#include "support/engine_fixture.h"

namespace sk::test {

class PhysicsTest : public EngineTest {
 public:
  PhysicsWorld& World() { return engine->System<PhysicsWorld>(); }

  BoxCollider* Box(const char* name, Vec3 position, Vec3 size, int layer = 0, bool trigger = false) {
    SceneNode* n = engine->CreateNode(name);
    n->SetLayer(layer);
    n->SetPosition(position);
    // Fields first, then the component joins the world: add it on an inactive node.
    n->SetActive(false);
    auto* b = n->AddComponent<BoxCollider>();
    b->size = size;
    b->isTrigger = trigger;
    n->SetActive(true);
    return b;
  }
  // A ramp rising towards +X with the given angle, its low edge at x = startX on the floor.
  WedgeCollider* Ramp(float startX, float degrees, float length = 4.0f) {
    SceneNode* n = engine->CreateNode("Ramp");
    float rise = std::tan(degrees * kDeg2Rad) * length;
    n->SetPosition({startX + length * 0.5f, rise * 0.5f, 0});
    n->SetRotation(Quat::Euler(0, 90, 0));  // forward (+Z) turned to +X
    n->SetActive(false);
    auto* w = n->AddComponent<WedgeCollider>();
    w->size = {8, rise, length};
    n->SetActive(true);
    return w;
  }
  // An actor whose node stands at its feet: capsule 1.8 high, radius 0.4.
  CharacterController* Actor(const char* name, Vec3 feet, int layer = 0) {
    SceneNode* n = engine->CreateNode(name);
    n->SetLayer(layer);
    n->SetPosition(feet);
    n->SetActive(false);
    auto* cc = n->AddComponent<CharacterController>();
    cc->radius = 0.4f;
    cc->height = 1.8f;
    cc->center = {0, 0.9f, 0};
    cc->skinWidth = 0.02f;
    cc->stepOffset = 0.4f;
    cc->slopeLimit = 45;
    n->SetActive(true);
    return cc;
  }
  void Floor() { Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, 10); }
  // Lets the actor come to rest on what is below it.
  void Settle(CharacterController* cc) {
    for (int i = 0; i < 5; ++i) cc->Move({0, -0.2f, 0});
  }
};

}  // namespace sk::test
