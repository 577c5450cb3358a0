// Blood decals (splashes, growing pools, trimming) and ground shadows (reuse, release,
// projection onto the ground).
#include <algorithm>

#include "platform/physics/box_collider.h"
#include "platform/render/sprite_batch.h"
#include "player/sprite_effects_manager.h"
#include "player/effects_fixture.h"

namespace sk {
namespace {

class SpriteEffectsTest : public test::EffectsTest {
 protected:
  SpriteEffectsTest() {
    manager = engine->CreateNode("SpriteEffects")->AddComponent<SpriteEffectsManager>();
    actor = engine->CreateNode("actor");
    actor->SetPosition({2, 0, 3});
  }
  SpriteBatch& Batch() { return *manager->Batch(); }
  SpriteEffectsManager* manager = nullptr;
  SceneNode* actor = nullptr;
};

TEST_F(SpriteEffectsTest, ASplashLiesFlatUnderTheNodeWithItsDrawnSizeAndVariant) {
  // Even draws are variant A, odd ones B; the yaw picks one of the family's painted shapes.
  auto uv = [&](int left, int lower) {
    Vec2 at, size;
    SpriteBatch::PixelRectToUv(left, lower, 128, 128, manager->AtlasWidth, manager->AtlasHeight, at, size);
    return at;
  };
  struct Case {
    float sizeDraw;  // fraction of [0.9, 1.3]
    int yaw;
    int variant;
    float size;
    Vec2 uv;
  };
  // The size is 0.9 + 0.4 x draw, so a draw of 0.5 gives 1.1 and a draw of 1 gives 1.3. Even
  // variants take their cell from the row at pixel 128 and odd ones from the row at 256.
  const Case cases[] = {{0, 0, 0, 0.9f, uv(128, 128)},      {1, 90, 3, 1.3f, uv(0, 256)},
                        {0.5f, 359, 8, 1.1f, uv(384, 128)}, {0.5f, 1, 8, 1.1f, uv(256, 128)},
                        {0.5f, 181, 5, 1.1f, uv(256, 256)}, {0.5f, 2, 9, 1.1f, uv(384, 256)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    Random::InjectFloat(c.sizeDraw);
    // The two whole numbers must be injected in the order CreateBlood draws them, first the yaw
    // and then the variant. Swapped, the cases would pick other shapes.
    Random::InjectInt(c.yaw);
    Random::InjectInt(c.variant);
    manager->CreateBlood(*actor);
    SpriteQuad* q = manager->Sprites.back();
    EXPECT_NEAR(q->width, c.size, 1e-5f);
    EXPECT_NEAR(q->height, c.size, 1e-5f);
    EXPECT_EQ(q->uvLowerLeft, c.uv);
    Vec3 corners[4];
    q->Corners(corners);
    for (Vec3 v : corners) EXPECT_NEAR(v.y, corners[0].y, 1e-5f);  // flat on the ground
    EXPECT_NEAR(q->Center().x, 2, 1e-5f);
    EXPECT_NEAR(q->Center().z, 3, 1e-5f);
    EXPECT_LT(q->Center().y, 0.05f);
    EXPECT_NEAR(q->node->Rotation().Up().y, 0, 1e-5f);  // quad normal points up
    EXPECT_TRUE(q->visible);  // no faces around: it lies flat as its quad
  }
  EXPECT_EQ(manager->Sprites.size(), 6u);
}

TEST_F(SpriteEffectsTest, AboveThirtySplashesTheOldestGoesOnePerPhysicsStep) {
  // No frame runs inside this loop. Trimming happens in the physics step, so all 31 splashes are
  // still there when the loop ends.
  for (int i = 0; i < 31; ++i) manager->CreateBlood(*actor);
  SpriteQuad* first = manager->Sprites.front();
  SpriteQuad* second = manager->Sprites[1];
  EXPECT_EQ(Batch().QuadCount(), 31);
  Frames(1, 0.02f);  // one physics step
  EXPECT_EQ(manager->Sprites.size(), 30u);
  EXPECT_EQ(manager->Sprites.front(), second);
  EXPECT_EQ(Batch().QuadCount(), 30);
  // The removed quad is looked up by its address alone and never read, since it no longer belongs
  // to the list.
  EXPECT_EQ(std::find(manager->Sprites.begin(), manager->Sprites.end(), first), manager->Sprites.end());

  // Three more make 33. One step leaves 32 and two more steps leave 30, and the five steps after
  // that must not go below the limit.
  for (int i = 0; i < 3; ++i) manager->CreateBlood(*actor);
  Frames(1, 0.02f);
  EXPECT_EQ(manager->Sprites.size(), 32u);  // only one per step
  Frames(2, 0.02f);
  EXPECT_EQ(manager->Sprites.size(), 30u);
  Frames(5, 0.02f);
  EXPECT_EQ(manager->Sprites.size(), 30u);
}

// One splash and one physics step per round means at most 31 decals exist at a time: the 30 that
// are kept and the new one. If trimmed decals did not hand their nodes on, 40 rounds would leave
// up to 40 children.
TEST_F(SpriteEffectsTest, DecalNodesAreRecycled) {
  for (int i = 0; i < 40; ++i) {
    manager->CreateBlood(*actor);
    Frames(1, 0.02f);
  }
  EXPECT_LE(manager->Node().ChildCount(), 31);
}

TEST_F(SpriteEffectsTest, APoolGrowsAtItsRateAndJoinsTheDecalsWhenDone) {
  struct Case {
    float len;
    float fullAfter;  // seconds of game time
    float firstSize;
  };
  // (2.8 - 0.5) / 0.8 = 2.875 s; a pool no longer than 0.5 m keeps its first 0.2 m.
  const Case cases[] = {{2.8f, 2.875f, 0.5f}, {1.0f, 0.625f, 0.5f}, {0.4f, 0, 0.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.len);
    // Clears the finished pool of the case before, so the checks on Sprites see this case's pool
    // alone.
    manager->ReleaseBloodSprites();
    Random::InjectFloat(0.5f);
    Random::InjectInt(0);
    manager->CreateBloodSlatter(*actor, c.len, c.len);
    // A pool that has to grow waits in Growing. One that starts at its final size goes directly to
    // Sprites.
    SpriteQuad* q = c.fullAfter > 0 ? manager->Growing.back() : manager->Sprites.back();
    EXPECT_NEAR(q->width, c.firstSize, 0.02f);
    if (c.fullAfter == 0) continue;
    const float dt = 1.0f / 64;  // exact in binary: no drift in the sum
    // Stops two frames before the pool is full. At 0.8 m per second it is then still 0.025 m
    // short, enough to tell it from a finished one.
    Seconds(c.fullAfter - 2 * dt, dt);
    EXPECT_LT(q->width, c.len);
    EXPECT_TRUE(manager->Sprites.empty());  // never trimmed while growing
    // Goes one frame past the end, so the width below also shows that growth stops at the asked
    // length instead of running over it.
    Seconds(3 * dt, dt);
    EXPECT_NEAR(q->width, c.len, 1e-5f);
    ASSERT_EQ(manager->Sprites.size(), 1u);
    EXPECT_EQ(manager->Sprites.front(), q);
    EXPECT_TRUE(manager->Growing.empty());
  }
}

TEST_F(SpriteEffectsTest, ReleasingBloodRemovesSplashesAndGrowingPools) {
  manager->CreateBlood(*actor);
  manager->CreateBloodSlatter(*actor, 2, 3);
  manager->CreateShadow(*actor, 1, 1);
  manager->ReleaseAllBlood();
  EXPECT_TRUE(manager->Sprites.empty());
  EXPECT_TRUE(manager->Growing.empty());
  EXPECT_EQ(Batch().QuadCount(), 1);  // the shadow stays
  // Four seconds are longer than the pool would need even for its longer side, (3 - 0.5) / 0.8 =
  // 3.125 s. A pool still growing somewhere would have joined Sprites by now.
  Seconds(4);
  EXPECT_TRUE(manager->Sprites.empty());
}

TEST_F(SpriteEffectsTest, AReleasedShadowIsReusedWithItsOldSize) {
  SceneNode* other = engine->CreateNode("other");
  manager->CreateShadow(*actor, 1.3f, 1.3f);
  // The manager has put itself into GameLinks::effects, which is how other game code reaches it.
  EXPECT_EQ(GameLinks::effects, manager);
  manager->ReleaseShadow(*actor);
  EXPECT_FALSE(manager->Shadows.front().Quad->visible);
  // Asks for 2.0 but gets the hidden shadow back at 1.3, because reuse changes the owner and the
  // visibility and leaves the size alone.
  manager->CreateShadow(*other, 2.0f, 2.0f);
  ASSERT_EQ(manager->Shadows.size(), 1u);
  const SpriteEffectsManager::Shadow& s = manager->Shadows.front();
  EXPECT_TRUE(s.Quad->visible);
  EXPECT_EQ(s.Parent.Get(), other);
  EXPECT_NEAR(s.Quad->width, 1.3f, 1e-6f);
  manager->CreateShadow(*actor, 0.8f, 0.8f);  // none hidden: a new one
  EXPECT_EQ(manager->Shadows.size(), 2u);
  EXPECT_NEAR(manager->Shadows.back().Quad->width, 0.8f, 1e-6f);
  // Release goes by character. The front shadow belongs to the other node by now, so that one is
  // hidden and the actor's own stays visible.
  manager->ReleaseShadow(*other);
  EXPECT_FALSE(manager->Shadows.front().Quad->visible);
  EXPECT_TRUE(manager->Shadows.back().Quad->visible);
  manager->ReleaseShadows();
  EXPECT_TRUE(manager->Shadows.empty());
  EXPECT_EQ(Batch().QuadCount(), 0);
}

TEST_F(SpriteEffectsTest, ShadowsFollowTheirCharacterOnTheGround) {
  SceneNode* ground = engine->CreateNode("ground");
  ground->SetLayer(10);
  ground->SetPosition({0, 0.5f, 0});
  ground->SetActive(false);
  ground->AddComponent<BoxCollider>()->size = {20, 1, 20};  // top at y = 1
  ground->SetActive(true);
  actor->SetPosition({2, 1, 3});
  manager->CreateShadow(*actor, 1, 1);
  Frames(1);
  SpriteQuad* q = manager->Shadows.front().Quad;
  EXPECT_NEAR(q->Center().x, 2, 1e-4f);
  // The ground's top is at y = 1 and the shadow floats 0.2 above it.
  EXPECT_NEAR(q->Center().y, 1.2f, 1e-3f);
  actor->SetPosition({-4, 2.5f, 1});  // jumping: the shadow stays on the ground
  Frames(1);
  EXPECT_NEAR(q->Center().x, -4, 1e-4f);
  EXPECT_NEAR(q->Center().y, 1.2f, 1e-3f);
  // The shadow holds a handle to its character, not a plain pointer, so it can notice that the
  // node is gone. The quad is hidden and kept, which is why q can still be read below.
  engine->Destroy(actor);
  Frames(2);
  EXPECT_FALSE(q->visible);  // its character is gone
}

}  // namespace
}  // namespace sk
