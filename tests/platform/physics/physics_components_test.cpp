/*
 * Builds scene nodes from JSON text and checks that the fields reach the live components and the
 * collision world. Build parses and instantiates a scene; the tests then read fields back, cast
 * rays at the placed shapes and count log lines. The constructor registers the component types
 * before any scene is built, since the JSON refers to them by name.
 */
#include <string>

#include "physics_fixture.h"
#include "platform/data_value.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_components.h"
#include "platform/resources.h"
#include "platform/scene_node.h"

namespace sk::test {
namespace {

class PhysicsData : public PhysicsTest {
 protected:
  PhysicsData() { RegisterPhysicsComponents(); }
  // A parse error is reported with EXPECT, as the ASSERT macros need a function returning void, so
  // instantiation is still tried afterwards.
  SceneNode* Build(const char* json) {
    DataValue desc;
    std::string error;
    EXPECT_TRUE(ParseJson(json, "test.json", desc, error)) << error;
    return engine->Res().Instantiate(desc, "test.json", {}, {});
  }
};

TEST_F(PhysicsData, SceneFilesCreateCollidersWithTheirFields) {
  SceneNode* level = Build(R"({"name": "Level", "children": [
    {"name": "Ground", "layer": 10, "position": [0, -0.5, 0],
     "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
    {"name": "Ramp", "position": [3, 0.5, 0], "components": [{"type": "WedgeCollider", "size": [2, 1, 2]}]},
    {"name": "Exit", "position": [0, 1, 5], "components": [{"type": "SphereCollider", "radius": 1.5, "isTrigger": true}]},
    {"name": "Log", "components": [{"type": "CapsuleCollider", "radius": 0.2, "height": 3, "direction": 2, "center": [0, 0.2, -6]}]},
    {"name": "Rock", "components": [{"type": "MeshCollider", "vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "triangles": [0, 2, 1]}]},
    {"name": "Hero", "components": [{"type": "CharacterController", "center": [0, 1, 0], "radius": 0.35,
      "height": 1.9, "skinWidth": 0.03, "stepOffset": 0.25, "slopeLimit": 50, "detectCollisions": false}]}
  ]})");
  ASSERT_NE(level, nullptr) << (log.Lines().empty() ? "" : log.Lines().back());
  // One per child: the trigger and the controller with detectCollisions off count too.
  EXPECT_EQ(World().ColliderCount(), 6);
  auto* cc = level->Find("Hero")->GetComponent<CharacterController>();
  ASSERT_NE(cc, nullptr);
  EXPECT_EQ(cc->center, (Vec3{0, 1, 0}));
  EXPECT_FLOAT_EQ(cc->radius, 0.35f);
  EXPECT_FLOAT_EQ(cc->height, 1.9f);
  EXPECT_FLOAT_EQ(cc->skinWidth, 0.03f);
  EXPECT_FLOAT_EQ(cc->stepOffset, 0.25f);
  EXPECT_FLOAT_EQ(cc->slopeLimit, 50);
  EXPECT_FALSE(cc->detectCollisions);
  EXPECT_TRUE(level->Find("Exit")->GetComponent<Collider>()->isTrigger);
  EXPECT_EQ(level->Find("Rock")->GetComponent<MeshCollider>()->triangles.size(), 3u);

  RaycastHit hit;
  // Mask 1024 is 1 << 10, the Ground's layer. It leaves out Hero and Rock, which have no position
  // of their own and share the origin on layer 0.
  ASSERT_TRUE(World().Raycast({0, 5, 0}, {0, -1, 0}, 10, 1024, hit));
  EXPECT_EQ(hit.node->Name(), "Ground");
  ASSERT_TRUE(World().Raycast({3.5f, 5, 0.9f}, {0, -1, 0}, 10, kAllLayers, hit));
  EXPECT_EQ(hit.node->Name(), "Ramp");
  // The wedge spans z -1..1 and y 0..1, so at z = 0.9 its surface is at (0.9 + 1) / 2 = 0.95.
  EXPECT_NEAR(hit.point.y, 0.95f, 0.01f) << "the ramp rises towards the node's forward";
  ASSERT_TRUE(World().Raycast({0, 5, -6}, {0, -1, 0}, 10, LayerBit(0), hit));
  EXPECT_EQ(hit.node->Name(), "Log");
  // Axis at y = 0.2 plus radius 0.2.
  EXPECT_NEAR(hit.point.y, 0.4f, 1e-3f);
  cc->Move({0, -2, 0});
  // Capsule bottom 0.05 above the node; it rests skinWidth above the ground.
  EXPECT_NEAR(cc->Node().Position().y, 0.03f - 0.05f, 0.005f);
}

// A zero box extent keeps the collider out of the world, while a bad direction or radius is logged
// and the collider still registers. The log is not cleared between builds, so each expected text
// must fit one scene only.
TEST_F(PhysicsData, OutOfRangeShapeValuesAreNamed) {
  SceneNode* n = Build(R"({"name": "Flat", "components": [{"type": "BoxCollider", "size": [1, 0, 1]}]})");
  ASSERT_NE(n, nullptr);
  EXPECT_FALSE(n->GetComponent<Collider>()->IsRegistered());
  EXPECT_EQ(log.Count("BoxCollider on 'Flat': size [1, 0, 1]"), 1);
  n = Build(R"({"name": "Odd", "components": [{"type": "CapsuleCollider", "direction": 5}]})");
  EXPECT_TRUE(n->GetComponent<Collider>()->IsRegistered());
  EXPECT_EQ(log.Count("direction 5 is not 0, 1 or 2"), 1);
  n = Build(R"({"name": "Thin", "components": [{"type": "CharacterController", "radius": -1}]})");
  EXPECT_TRUE(n->GetComponent<Collider>()->IsRegistered());
  EXPECT_EQ(log.Count("CharacterController on 'Thin': radius -1 is not positive; using 0.01"), 1);
}

}  // namespace
}  // namespace sk::test
