// Blood decals laid on the level's faces: on open ground, folded up a wall, cut at a ledge, the
// pool's pieces growing with it, and the fade at the end of a decal's life.
#include <algorithm>
#include <cmath>

#include "platform/physics/box_collider.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_batch.h"
#include "player/effects_fixture.h"
#include "player/sprite_effects_manager.h"

namespace sk {
namespace {

constexpr int kGround = 10;

class BloodDecalTest : public test::EffectsTest {
 protected:
  BloodDecalTest() {
    manager = engine->CreateNode("SpriteEffects")->AddComponent<SpriteEffectsManager>();
    spot = engine->CreateNode("spot");
  }

  // A solid box of the level: collider, mesh and renderer on the ground layer.
  SceneNode* Solid(Vec3 centre, Vec3 size) {
    SceneNode* n = engine->CreateNode("solid");
    n->SetLayer(kGround);
    n->SetPosition(centre);
    n->SetActive(false);
    n->AddComponent<BoxCollider>()->size = size;
    n->AddComponent<MeshFilter>()->size = size;
    n->AddComponent<MeshRenderer>();
    n->SetActive(true);
    return n;
  }

  // A splash of 1.1 m (half 0.55), square to the axes, at `at`.
  SpriteQuad* Splash(Vec3 at) {
    spot->SetPosition(at);
    Random::InjectFloat(0.5f);
    Random::InjectInt(0);
    Random::InjectInt(0);
    manager->CreateBlood(*spot);
    return manager->Sprites.back();
  }

  std::vector<SpriteVertex> Corners() {
    manager->FaceBatch()->Refresh();
    return manager->FaceBatch()->Vertices();
  }

  SpriteEffectsManager* manager = nullptr;
  SceneNode* spot = nullptr;
};

TEST_F(BloodDecalTest, ASplashLiesOnTheFacesAroundItAndNoFurther) {
  struct Case {
    const char* name;
    Vec3 wallCentre, wallSize;  // a second solid (zero size: none)
    bool groundBehind;          // the ground goes on past x = 2.3 (under and behind the wall)
    float maxX;                 // no corner beyond this x
    float minY;                 // nor below this height
    bool upTheWall;             // some corner stands on the wall's face above the ground
  };
  const Case cases[] = {
      {"open ground", {}, {}, true, 2.0f + 0.56f, -0.001f, false},
      // The wall's face at x = 2.3, 0.3 m from the spot: the splash runs up it, never behind.
      {"at a wall", {2.55f, 1.5f, 3}, {0.5f, 3, 20}, true, 2.3f, -0.001f, true},
      // A ledge at x = 2.3 over ground 1 m lower: the splash ends at the edge.
      {"at a ledge", {12.3f, -1.1f, 3}, {20, 0.2f, 20}, false, 2.3f + 1e-3f, -0.001f, false},
  };
  float z = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    z += 50;  // each case on its own stretch of ground
    // The ground: its top at y = 0, ending at x = 2.3 (the ledge's edge).
    Solid({-7.7f, -0.1f, z}, {20, 0.2f, 20});
    if (c.wallSize.x > 0) Solid(c.wallCentre + Vec3{0, 0, z - 3}, c.wallSize);
    if (c.groundBehind) Solid({12.3f, -0.1f, z}, {20, 0.2f, 20});
    Frames(1);
    SpriteQuad* q = Splash({2, 0, z});
    ASSERT_GT(manager->PiecesOf(q), 0);
    EXPECT_FALSE(q->visible);  // drawn as its pieces
    bool onWall = false;
    float maxX = -1e9f, minX = 1e9f, maxY = -1e9f;
    for (const SpriteVertex& v : Corners()) {
      if (std::fabs(v.position.z - z) > 10) continue;  // another case's
      maxX = std::max(maxX, v.position.x);
      minX = std::min(minX, v.position.x);
      maxY = std::max(maxY, v.position.y);
      EXPECT_GE(v.position.y, c.minY);
      EXPECT_NEAR(v.position.z, z, 0.551f);
      if (v.position.y > 0.05f) {
        // Only a wall's face carries it above the ground, at the face, within the fold's reach.
        EXPECT_NEAR(v.position.x, 2.3f, 0.02f);
        EXPECT_LE(v.position.y, 0.55f - 0.3f + 0.02f);
        onWall = true;
      }
    }
    EXPECT_LE(maxX, c.maxX);
    EXPECT_NEAR(minX, 2 - 0.55f, 0.01f);  // the open side reaches the square's edge
    EXPECT_EQ(onWall, c.upTheWall) << "highest corner " << maxY;
  }
}

// A gate that opens (its node switched off) takes the blood on it along; the ground's stays.
TEST_F(BloodDecalTest, BloodOnAGateGoesWhenTheGateOpens) {
  Solid({0, -0.1f, 0}, {20, 0.2f, 20});
  SceneNode* gate = Solid({0.55f, 1.5f, 0}, {0.5f, 3, 4});  // its face at x = 0.3
  Frames(1);
  SpriteQuad* q = Splash({0, 0, 0});
  const int before = manager->PiecesOf(q);
  auto highest = [&] {
    float y = -1;
    for (const SpriteVertex& v : Corners()) y = std::max(y, v.position.y);
    return y;
  };
  EXPECT_GT(highest(), 0.1f) << "the splash runs up the closed gate";
  gate->SetActive(false);
  Frames(1);
  EXPECT_LT(manager->PiecesOf(q), before);
  EXPECT_GT(manager->PiecesOf(q), 0);
  EXPECT_LT(highest(), 0.05f) << "nothing hangs where the gate stood";
}

TEST_F(BloodDecalTest, APoolsPiecesGrowWithItAndAFinishedDecalFadesAway) {
  Solid({0, -0.1f, 0}, {20, 0.2f, 20});
  Frames(1);
  spot->SetPosition({1, 0, 1});
  Random::InjectFloat(0.5f);
  Random::InjectInt(0);
  manager->CreateBloodSlatter(*spot, 2, 2);
  auto reach = [&] {
    float r = 0;
    for (const SpriteVertex& v : Corners()) r = std::max(r, std::fabs(v.position.x - 1));
    return r;
  };
  EXPECT_NEAR(reach(), 0.25f, 0.02f);  // it jumps to 0.5 m at once
  Seconds(1);
  const float mid = reach();
  EXPECT_GT(mid, 0.4f);
  EXPECT_LT(mid, 1.0f);
  Seconds(1.5f);
  EXPECT_NEAR(reach(), 1.0f, 0.01f);  // grown to 2 m
  ASSERT_EQ(manager->Sprites.size(), 1u);

  // Full colour while it lies; then it dries and fades, and goes with its pieces.
  Seconds(manager->BloodHold - 1);
  EXPECT_FLOAT_EQ(Corners().front().color.a, manager->BloodColor.a);
  Seconds(1 + manager->BloodFade / 2);
  const float a = Corners().front().color.a;
  EXPECT_GT(a, 0);
  EXPECT_LT(a, manager->BloodColor.a * 0.7f);
  Seconds(manager->BloodFade / 2 + 0.1f);
  EXPECT_TRUE(manager->Sprites.empty());
  EXPECT_EQ(manager->FaceBatch()->QuadCount(), 0);
  EXPECT_EQ(manager->Batch()->QuadCount(), 0);
}

}  // namespace
}  // namespace sk
