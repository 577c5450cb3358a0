// Sprite batch: atlas rectangles, quads following their nodes, draw order and visibility.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_batch.h"
#include "support/engine_fixture.h"

namespace sk {
namespace {

// Fills a sprite batch with quads and reads back the vertices it would draw. A quad is tied to a
// scene node or given a fixed position; Refresh turns the visible quads into four vertices apiece,
// sorted for drawing, and raises VerticesVersion when it rebuilds them. Tests therefore change
// quads or nodes first, call Refresh or run a frame, and only then look at Vertices. Vertex 0 of a
// quad is its lower-left corner and vertex 2 its upper-right one.
class SpriteBatchTest : public test::EngineTest {
 protected:
  SpriteBatchTest() { batch = engine->CreateNode("Batch")->AddComponent<SpriteBatch>(); }
  SceneNode* Element(Vec3 at) {
    SceneNode* n = engine->CreateNode("UI Element");
    n->SetPosition(at);
    return n;
  }
  SpriteBatch* batch;
};

// The pixel y names the rectangle's lower edge, counted down from the top, while v counts up from
// the bottom, so v = 1 - y / height: 1024 gives 0, and 114 gives 1 - 114/1024, about 0.889.
TEST_F(SpriteBatchTest, PixelRectanglesCountFromTheAtlasTopLeftWithTheLowerEdge) {
  Vec2 ll, size;
  // The shop's bottom edge strip: lower edge at the very bottom of a 1024 atlas.
  SpriteBatch::PixelRectToUv(0, 1024, 800, 6, 1024, 1024, ll, size);
  EXPECT_FLOAT_EQ(ll.x, 0);
  EXPECT_FLOAT_EQ(ll.y, 0);
  EXPECT_FLOAT_EQ(size.x, 800.0f / 1024);
  EXPECT_FLOAT_EQ(size.y, 6.0f / 1024);
  SpriteBatch::PixelRectToUv(364, 114, 114, 114, 1024, 1024, ll, size);
  EXPECT_FLOAT_EQ(ll.x, 364.0f / 1024);
  EXPECT_FLOAT_EQ(ll.y, 1 - 114.0f / 1024);
}

TEST_F(SpriteBatchTest, QuadVerticesFollowNodeSizeRotationUvAndColour) {
  SceneNode* n = Element({100, 50, 5});
  SpriteQuad* q = batch->AddQuad(n, 40, 20, {0.25f, 0.5f}, {0.25f, 0.125f});
  batch->SetQuadColor(q, {1, 0, 0, 0.5f});
  batch->Refresh();
  ASSERT_EQ(batch->VisibleQuadCount(), 1);
  const auto& v = batch->Vertices();
  // The node is the quad's centre: 100 - 40/2 = 80 and 50 - 20/2 = 40. The far uv corner is the
  // lower-left one plus the size, 0.25 + 0.25 and 0.5 + 0.125.
  EXPECT_EQ(v[0].position, (Vec3{80, 40, 5}));
  EXPECT_EQ(v[2].position, (Vec3{120, 60, 5}));
  EXPECT_EQ(v[0].uv, (Vec2{0.25f, 0.5f}));
  EXPECT_EQ(v[2].uv, (Vec2{0.5f, 0.625f}));
  EXPECT_EQ(v[1].color, (Color{1, 0, 0, 0.5f}));

  // Moving the node is noticed without a call; a quarter turn swaps width and height.
  uint32_t version = batch->VerticesVersion();
  n->SetPosition({0, 0, 5});
  q->rotation = 90;
  // The rotation was written straight into the quad, so the batch is told about it here.
  batch->MarkChanged();
  batch->Refresh();
  EXPECT_GT(batch->VerticesVersion(), version);
  // The lower-left corner sits at (-20, -10) from the centre; a quarter turn counter-clockwise
  // maps (x, y) to (-y, x), which gives (10, -20).
  EXPECT_NEAR(batch->Vertices()[0].position.x, 10, 1e-4);
  EXPECT_NEAR(batch->Vertices()[0].position.y, -20, 1e-4);
  version = batch->VerticesVersion();
  batch->Refresh();
  EXPECT_EQ(batch->VerticesVersion(), version) << "nothing changed, nothing rebuilt";
}

TEST_F(SpriteBatchTest, HiddenAndRemovedQuadsDrawNothingAndSlotsAreReused) {
  SpriteQuad* a = batch->AddQuad(Element({}), 10, 10, {}, {1, 1});
  SpriteQuad* b = batch->AddQuad(Element({}), 10, 10, {}, {1, 1});
  // Hiding keeps the quad in the batch and only leaves it out of the vertices; removing gives its
  // slot back.
  batch->HideQuad(a);
  batch->Refresh();
  EXPECT_EQ(batch->VisibleQuadCount(), 1);
  batch->ShowQuad(a);
  batch->RemoveQuad(b);
  batch->RemoveQuad(b);  // twice is harmless
  batch->Refresh();
  EXPECT_EQ(batch->QuadCount(), 1);
  EXPECT_EQ(batch->VisibleQuadCount(), 1);
  SpriteQuad* c = batch->AddQuad(Vec3{1, 2, 3}, 4, 4, {}, {1, 1});
  // The old pointer b now refers to the new quad, so whoever removes a quad must let go of its
  // pointer. The new quad starts visible and white whatever the slot held before.
  EXPECT_EQ(c, b) << "a removed quad's slot serves the next one";
  EXPECT_TRUE(c->visible);
  EXPECT_EQ(c->color, Color::White());
}

TEST_F(SpriteBatchTest, QuadsDrawFarToNearThenInTheOrderAdded) {
  // The u coordinate serves as a name tag: with a uv size of zero, all four corners of a quad
  // carry the same value, so every fourth vertex tells which quad was drawn. Depths 9, 5, 5, 1
  // must come out as 0.2, 0.3, 0.4, 0.1, the two equal ones in the order added.
  SpriteQuad* front = batch->AddQuad(Element({0, 0, 1}), 10, 10, {0.1f, 0}, {0, 0});
  SpriteQuad* back = batch->AddQuad(Element({0, 0, 9}), 10, 10, {0.2f, 0}, {0, 0});
  SpriteQuad* sameA = batch->AddQuad(Element({0, 0, 5}), 10, 10, {0.3f, 0}, {0, 0});
  SpriteQuad* sameB = batch->AddQuad(Element({0, 0, 5}), 10, 10, {0.4f, 0}, {0, 0});
  (void)front, (void)back, (void)sameA, (void)sameB;
  batch->Refresh();
  const auto& v = batch->Vertices();
  ASSERT_EQ(v.size(), 16u);
  EXPECT_FLOAT_EQ(v[0].uv.x, 0.2f);
  EXPECT_FLOAT_EQ(v[4].uv.x, 0.3f);
  EXPECT_FLOAT_EQ(v[8].uv.x, 0.4f);
  EXPECT_FLOAT_EQ(v[12].uv.x, 0.1f);
}

TEST_F(SpriteBatchTest, ScreenCameraSeesAFullScreenQuadPlacedByTheLowerLeftRule) {
  Camera* cam = SpriteBatch::MakeScreenCamera(100, 1 << 20);
  // The batch's layer must match the camera's mask, bit 20, for the camera to see it.
  batch->Node().SetLayer(20);
  RenderWorld::Of().SetTargetSize(1280, 720);
  // Lower-left corner (0, 0), full size: the node centre goes to (0, 0) in the HUD frame.
  float x = 0 + (-1280 / 2.0f) + 1280 / 2.0f, y = 0 + 720 / 2.0f - 360.0f;
  batch->AddQuad(Element({x, y, 0}), 1280, 720, {}, {1, 1});
  Frames(1);
  EXPECT_TRUE(batch->IsVisibleTo(0));
  const auto& v = batch->Vertices();
  // Centred on the origin, the quad spans -640 to 640 and -360 to 360; the camera must map that to
  // pixels 0 to 1280 and 0 to 720, one unit to a pixel.
  Vec3 ll = cam->WorldToScreenPoint(v[0].position, 1280, 720);
  Vec3 ur = cam->WorldToScreenPoint(v[2].position, 1280, 720);
  EXPECT_NEAR(ll.x, 0, 1e-2);
  EXPECT_NEAR(ll.y, 0, 1e-2);
  EXPECT_NEAR(ur.x, 1280, 1e-2);
  EXPECT_NEAR(ur.y, 720, 1e-2);
}

}  // namespace
}  // namespace sk
