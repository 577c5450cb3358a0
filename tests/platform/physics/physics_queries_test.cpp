/*
 * Checks rays, swept shapes and sphere overlaps against a small scene whose distances can be
 * worked out by hand. The fixture constructor rebuilds that scene for each test, so a test may
 * move, scale or switch off the crate without affecting the next. Layer masks and the trigger
 * option pick which of the stacked shapes a query sees, and the last tests add capsules and meshes
 * of their own, including meshes that must be refused.
 */
#include <vector>

#include "physics_fixture.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene_node.h"

namespace sk::test {
namespace {

// Ground on layer 10 (top at y = 0), a crate on layer 3 whose top is at y = 1, a trigger
// volume on layer 10 spanning y 2..3, all under x = z = 0.
class QueryTest : public PhysicsTest {
 protected:
  QueryTest() {
    Floor();
    crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, 3);
    volume = Box("Volume", {0, 2.5f, 0}, {2, 1, 2}, 10, true);
  }
  BoxCollider* crate;
  BoxCollider* volume;
};

TEST_F(QueryTest, RaycastHonoursLayerMaskTriggersAndDistance) {
  struct Case {
    const char* name;
    uint32_t mask;
    E_TriggerQuery triggers;
    float maxDistance;
    const char* expectNode;  // null: no hit
    float expectDistance;
  };
  // Rays start at y = 5 and go down, so the distance is 5 minus the top of the shape: volume 5 - 3
  // = 2, crate 5 - 1 = 4, floor 5 - 0 = 5. A reach of 4.9 therefore just misses the floor.
  const Case cases[] = {
      {"ground layer only", 1024, E_TriggerQuery::Ignore, 10, "Floor", 5},
      {"crate layer only", LayerBit(3), E_TriggerQuery::Ignore, 10, "Crate", 4},
      {"all layers: nearest", kAllLayers, E_TriggerQuery::Ignore, 10, "Crate", 4},
      {"empty mask", 0, E_TriggerQuery::Ignore, 10, nullptr, 0},
      {"triggers asked for", 1024, E_TriggerQuery::Collide, 10, "Volume", 2},
      {"too short", 1024, E_TriggerQuery::Ignore, 4.9f, nullptr, 0},
      {"layer 11 has nothing", LayerBit(11), E_TriggerQuery::Collide, 10, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    bool got = World().Raycast({0, 5, 0}, {0, -1, 0}, c.maxDistance, c.mask, hit, c.triggers);
    ASSERT_EQ(got, c.expectNode != nullptr);
    // After a miss there is no hit to inspect.
    if (!got) continue;
    EXPECT_EQ(hit.node->Name(), c.expectNode);
    EXPECT_EQ(&hit.collider->Node(), hit.node);
    EXPECT_NEAR(hit.distance, c.expectDistance, 1e-3f);
    EXPECT_NEAR(hit.point.y, 5 - c.expectDistance, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
  }
}

TEST_F(QueryTest, RaycastUsesTheDirectionGivenAndSeesCollidersWhereTheirNodesAreNow) {
  RaycastHit hit;
  ASSERT_TRUE(World().Raycast({-5, 0.5f, 0}, {3, 0, 0}, 10, LayerBit(3), hit));  // not unit length
  // The crate's near face is at x = -0.5, 4.5 from the start. Distance is in world units; counted
  // in lengths of the given direction it would be 1.5.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  // Moved this frame (no physics step since): the ray sees it at its new place.
  crate->Node().SetPosition({2, 0.5f, 0});
  ASSERT_TRUE(World().Raycast({-5, 0.5f, 0}, {1, 0, 0}, 10, LayerBit(3), hit));
  // The near face is now at 2 - 0.5 = 1.5, and 1.5 + 5 = 6.5.
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
  // A collider still for a while is re-checked by the physics step only.
  Frames(60);
  crate->Node().SetPosition({0, 0.5f, 0});
  // Gives the physics step a chance to notice the move; the still crate might otherwise be hit at
  // its old place, 6.5 away.
  Frames(2);
  ASSERT_TRUE(World().Raycast({-5, 0.5f, 0}, {1, 0, 0}, 10, LayerBit(3), hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  // Rotated and scaled with its node.
  crate->Node().SetLocalScale({3, 1, 1});
  ASSERT_TRUE(World().Raycast({-5, 0.5f, 0}, {1, 0, 0}, 10, LayerBit(3), hit));
  // Three times as wide in x, the crate reaches from -1.5 to 1.5.
  EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
  crate->Node().SetRotation(Quat::Euler(0, 90, 0));
  ASSERT_TRUE(World().Raycast({-5, 0.5f, 0}, {1, 0, 0}, 10, LayerBit(3), hit));
  // The quarter turn about Y lays the long side along Z, so the near face is back at x = -0.5.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  // Switched off: gone from the world.
  crate->Node().SetActive(false);
  EXPECT_FALSE(World().Raycast({-5, 0.5f, 0}, {1, 0, 0}, 10, LayerBit(3), hit));
  crate->Node().SetActive(true);
  EXPECT_TRUE(World().Raycast({-5, 0.5f, 0}, {1, 0, 0}, 10, LayerBit(3), hit));
}

// Both kinds of cast reject the direction, yet the log holds one line for the two calls together.
TEST_F(QueryTest, ZeroDirectionHitsNothingWithOneLogLine) {
  RaycastHit hit;
  EXPECT_FALSE(World().Raycast({0, 5, 0}, {0, 0, 0}, 10, kAllLayers, hit));
  EXPECT_FALSE(World().SphereCast({0, 5, 0}, 0.5f, {0, 0, 0}, 10, kAllLayers, hit));
  EXPECT_EQ(log.Count("zero direction"), 1);
}

// The reported distance is how far the shape travels, not how far away the surface is: a sphere of
// radius 0.5 starting at y = 5 stops after 4.5. The starts at x = 3 are clear of the crate for the
// downward casts. In the last cast the sphere's nearest side is at z = 0.8 - 0.25 = 0.55, just
// past the crate's edge at 0.5.
TEST_F(QueryTest, SphereAndCapsuleCastsStopWhereTheShapeTouches) {
  RaycastHit hit;
  ASSERT_TRUE(World().SphereCast({3, 5, 0}, 0.5f, {0, -1, 0}, 10, 1024, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 2e-3f);
  EXPECT_NEAR(hit.point.y, 0, 2e-3f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
  EXPECT_EQ(hit.node->Name(), "Floor");
  // Upright capsule: the lower cap leads.
  ASSERT_TRUE(World().CapsuleCast({3, 5, 0}, {3, 6, 0}, 0.5f, {0, -1, 0}, 10, 1024, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 2e-3f);
  // Lying capsule swept sideways into the crate (its face at x = 0.5).
  ASSERT_TRUE(World().CapsuleCast({3, 0.5f, -1}, {3, 0.5f, 1}, 0.25f, {-1, 0, 0}, 10, kAllLayers, hit));
  // From the axis at x = 3 to the face at 0.5 is 2.5, less the radius 0.25.
  EXPECT_NEAR(hit.distance, 2.25f, 2e-3f);
  EXPECT_EQ(hit.node->Name(), "Crate");
  // Passing beside the crate misses it.
  EXPECT_FALSE(World().SphereCast({3, 0.5f, 0.8f}, 0.25f, {-1, 0, 0}, 10, LayerBit(3), hit));
}

TEST_F(QueryTest, OverlapSphereListsEachTouchedColliderOnce) {
  SceneNode* rock = engine->CreateNode("Rock");
  rock->SetActive(false);
  auto* mesh = rock->AddComponent<MeshCollider>();
  // A little tent of four triangles around (3, 0, 0).
  mesh->vertices = {{2, 0, -1}, {4, 0, -1}, {4, 0, 1}, {2, 0, 1}, {3, 1, 0}};
  mesh->triangles = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
  rock->SetLayer(3);
  rock->SetActive(true);
  auto* ball = engine->CreateNode("Ball")->AddComponent<SphereCollider>();
  ball->Node().SetPosition({1.5f, 0.5f, 0});

  std::vector<Collider*> found;
  // Near the tip the sphere touches all four triangles, but the mesh is counted once.
  EXPECT_EQ(World().OverlapSphere({3, 0.9f, 0}, 0.3f, kAllLayers, found), 1);
  EXPECT_EQ(found[0], mesh);
  World().OverlapSphere({1.1f, 0.5f, 0}, 0.65f, kAllLayers, found);
  // From x = 1.1 the crate's face is 0.6 away and the floor 0.5, both within 0.65. The tent's
  // nearest edge, at x = 2, is about 1.03 away. A size of 3 also shows that the list is replaced
  // by each call, not added to.
  EXPECT_EQ(found.size(), 3u) << "crate, ball and floor";
  EXPECT_EQ(World().OverlapSphere({1.1f, 0.5f, 0}, 0.65f, LayerBit(0), found), 1);
  EXPECT_EQ(found[0], ball);
  EXPECT_EQ(World().OverlapSphere({0, 2.5f, 0}, 0.2f, kAllLayers, found), 0) << "triggers skipped";
  // The sphere lies wholly inside the volume, so being contained counts as overlapping.
  EXPECT_EQ(World().OverlapSphere({0, 2.5f, 0}, 0.2f, kAllLayers, found, E_TriggerQuery::Collide), 1);
  EXPECT_EQ(World().OverlapSphere({0, 8, 0}, 0.5f, kAllLayers, found), 0);
}

TEST_F(QueryTest, CapsuleColliderAndMeshColliderAreHitWhereTheirShapesAre) {
  SceneNode* post = engine->CreateNode("Post");
  post->SetPosition({5, 0, 0});
  post->SetActive(false);
  auto* capsule = post->AddComponent<CapsuleCollider>();
  capsule->radius = 0.3f;
  // Height is the full length with both caps, so the ends are 1.5 from the centre.
  capsule->height = 3;
  capsule->direction = 0;  // lying along X
  capsule->center = {0, 1, 0};
  post->SetActive(true);
  RaycastHit hit;
  ASSERT_TRUE(World().Raycast({3, 1, 0}, {1, 0, 0}, 10, LayerBit(0), hit));
  EXPECT_NEAR(hit.point.x, 5 - 1.5f, 1e-3f);
  ASSERT_TRUE(World().Raycast({5, 5, 0}, {0, -1, 0}, 10, LayerBit(0), hit));
  EXPECT_NEAR(hit.point.y, 1.3f, 1e-3f);

  SceneNode* rock = engine->CreateNode("Rock");
  rock->SetActive(false);
  auto* mesh = rock->AddComponent<MeshCollider>();
  mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}};
  // In this order the cross product of the first two edges, (1, 0, 2) x (1, 0, -2), points up
  // towards the ray's start.
  mesh->triangles = {0, 2, 1};
  rock->SetPosition({0, 4, 8});
  rock->SetActive(true);
  ASSERT_TRUE(World().Raycast({0, 6, 8}, {0, -1, 0}, 10, LayerBit(0), hit));
  EXPECT_EQ(hit.collider, mesh);
  EXPECT_NEAR(hit.distance, 2, 1e-3f);
}

// The three vertices are sound in every case, so only the index list can be at fault: its length
// must be a multiple of three and not zero, and each index must lie in 0..2. The check runs when
// the node is switched on, after the fields are set.
TEST_F(QueryTest, MalformedMeshStaysOutOfTheWorldWithItsFieldNamed) {
  struct Case {
    std::vector<int> triangles;
    const char* mention;
  };
  const Case cases[] = {
      {{0, 1}, "'triangles' has 2 indices"},
      {{}, "'triangles' has 0 indices"},
      {{0, 1, 7}, "'triangles' entry 2 is 7"},
      {{0, -1, 2}, "'triangles' entry 1 is -1"},
  };
  for (const Case& c : cases) {
    // The nodes of all cases share the name 'Bad', so lines from the previous case would spoil the
    // counts.
    log.Clear();
    SceneNode* n = engine->CreateNode("Bad");
    n->SetActive(false);
    auto* mesh = n->AddComponent<MeshCollider>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    mesh->triangles = c.triangles;
    n->SetActive(true);
    EXPECT_FALSE(mesh->IsRegistered());
    EXPECT_EQ(log.Count(c.mention), 1) << c.mention;
    EXPECT_EQ(log.Count("MeshCollider on 'Bad'"), 1);
  }
}

}  // namespace
}  // namespace sk::test
