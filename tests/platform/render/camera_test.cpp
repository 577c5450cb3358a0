// Camera matrices in the left-handed frame, screen mapping and the visibility pass.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_world.h"
#include "support/engine_fixture.h"

namespace sk {
namespace {

class CameraTest : public test::EngineTest {
 protected:
  Camera* MakeCamera(Vec3 position, Quat rotation) {
    SceneNode* n = engine->CreateNode("Camera");
    n->SetPositionAndRotation(position, rotation);
    return n->AddComponent<Camera>();
  }
  MeshRenderer* MakeBox(Vec3 position, int layer) {
    SceneNode* n = engine->CreateNode("Box");
    n->SetPosition(position);
    n->SetLayer(layer);
    n->AddComponent<MeshFilter>();
    return n->AddComponent<MeshRenderer>();
  }
  RenderWorld& world() { return RenderWorld::Of(); }
};

TEST_F(CameraTest, PerspectiveMapsForwardRightAndUpOntoTheScreen) {
  Camera* cam = MakeCamera({0, 0, 0}, Quat::Identity());
  // Straight ahead lands in the centre; right of the camera is right on screen, up is up.
  Vec3 centre = cam->WorldToScreenPoint({0, 0, 10}, 1280, 720);
  EXPECT_NEAR(centre.x, 640, 1e-3);
  EXPECT_NEAR(centre.y, 360, 1e-3);
  EXPECT_NEAR(centre.z, 10, 1e-4);
  EXPECT_GT(cam->WorldToScreenPoint({1, 0, 10}, 1280, 720).x, 640);
  EXPECT_GT(cam->WorldToScreenPoint({0, 1, 10}, 1280, 720).y, 360);
  // The top edge of the view at distance d is d * tan(fov / 2) above the axis.
  float top = 10 * std::tan(30 * kDeg2Rad);
  EXPECT_NEAR(cam->WorldToScreenPoint({0, top, 10}, 1280, 720).y, 720, 0.05);
  // Depth: near plane -1, far plane +1 in clip space.
  Mat4 p = cam->ProjectionMatrix(16.0f / 9.0f);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, cam->nearClipPlane}).z, -1, 1e-4);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, cam->farClipPlane}).z, 1, 1e-3);
}

TEST_F(CameraTest, ViewFollowsTheNodesRotation) {
  // Turned 90 degrees about Y the camera looks along +X (clockwise seen from above).
  Camera* cam = MakeCamera({5, 1, 0}, Quat::Euler(0, 90, 0));
  Vec3 s = cam->WorldToScreenPoint({15, 1, 0}, 800, 600);
  EXPECT_NEAR(s.x, 400, 1e-3);
  EXPECT_NEAR(s.y, 300, 1e-3);
  EXPECT_NEAR(s.z, 10, 1e-4);
  // Its right is world -Z.
  EXPECT_GT(cam->WorldToScreenPoint({15, 1, -1}, 800, 600).x, 400);
  Vec3 origin, dir;
  cam->ScreenPointToRay({400, 300}, 800, 600, origin, dir);
  EXPECT_NEAR(dir.x, 1, 1e-4);
  EXPECT_NEAR(origin.x, 5 + cam->nearClipPlane, 1e-3);
}

TEST_F(CameraTest, OrthographicPixelCameraMapsOneUnitToOnePixel) {
  Camera* cam = MakeCamera({0, 0, -10}, Quat::Identity());
  cam->orthographic = true;
  cam->pixelSized = true;
  world().SetTargetSize(1280, 720);
  world().UpdateVisibility();
  EXPECT_FLOAT_EQ(cam->orthographicSize, 360);
  Vec3 s = cam->WorldToScreenPoint({-640 + 100, -360 + 50, 0}, 1280, 720);
  EXPECT_NEAR(s.x, 100, 1e-2);
  EXPECT_NEAR(s.y, 50, 1e-2);
}

TEST_F(CameraTest, ViewportRectShapesTheAspect) {
  Camera* cam = MakeCamera({}, Quat::Identity());
  cam->rect = {0.5f, 0, 0.5f, 1};
  EXPECT_FLOAT_EQ(cam->Aspect(1280, 720), 640.0f / 720.0f);
  EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 5}, 1280, 720).x, 960, 1e-3);
}

TEST_F(CameraTest, VisibilityTestsBoundsAgainstTheFrustumAndTheLayerMask) {
  Camera* cam = MakeCamera({0, 1, -10}, Quat::Identity());
  cam->cullingMask = (1 << 0) | (1 << 8);
  struct Case {
    const char* what;
    Vec3 position;
    int layer;
    bool visible;
  } cases[] = {
      {"ahead on a seen layer", {0, 1, 0}, 0, true},
      {"ahead on another seen layer", {2, 1, 0}, 8, true},
      {"ahead on a hidden layer", {0, 1, 0}, 5, false},
      {"behind the camera", {0, 1, -20}, 0, false},
      {"far off to the side", {100, 1, 0}, 0, false},
      {"beyond the far plane", {0, 1, 2000}, 0, false},
      // Half the view width 5 units ahead: 5 * tan(30) * 16 / 9 = 5.13; the box reaches 0.5 in.
      {"straddling the edge of the view", {5.5f, 1, -5}, 0, true},
      {"just beyond the edge of the view", {6.3f, 1, -5}, 0, false},
  };
  std::vector<MeshRenderer*> renderers;
  for (const Case& c : cases) renderers.push_back(MakeBox(c.position, c.layer));
  Frames(1);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(renderers[i]->IsVisible(), cases[i].visible) << cases[i].what;
  ASSERT_EQ(world().ViewCount(), 1);
  EXPECT_EQ(world().Views()[0].visible.size(), 3u);

  // A disabled renderer leaves the lists and reads invisible.
  renderers[0]->SetEnabled(false);
  Frames(1);
  EXPECT_FALSE(renderers[0]->IsVisible());
  EXPECT_EQ(world().Views()[0].visible.size(), 2u);
}

TEST_F(CameraTest, CamerasDrawInDepthOrderAndEachHasItsOwnVisibleSet) {
  Camera* hud = MakeCamera({0, 0, -10}, Quat::Identity());
  hud->depth = 100;
  hud->cullingMask = 1 << 20;
  Camera* main = MakeCamera({0, 1, -10}, Quat::Identity());
  main->cullingMask = ~(1 << 20);
  MeshRenderer* level = MakeBox({0, 1, 0}, 0);
  MeshRenderer* element = MakeBox({0, 0, 0}, 20);
  Frames(1);
  ASSERT_EQ(world().ViewCount(), 2);
  EXPECT_EQ(world().Views()[0].camera, main);
  EXPECT_EQ(world().Views()[1].camera, hud);
  EXPECT_TRUE(level->IsVisibleTo(0));
  EXPECT_FALSE(level->IsVisibleTo(1));
  EXPECT_TRUE(element->IsVisibleTo(1));
  EXPECT_FALSE(element->IsVisibleTo(0));
}

// A host may draw the last frame's views after a scene change: a camera that goes leaves them
// at once, and the other views keep their order.
TEST_F(CameraTest, ARemovedCameraLeavesTheViewsAtOnce) {
  Camera* back = MakeCamera({0, 1, -10}, Quat::Identity());
  Camera* mid = MakeCamera({0, 1, -10}, Quat::Identity());
  mid->depth = 1;
  Camera* front = MakeCamera({0, 1, -10}, Quat::Identity());
  front->depth = 2;
  MakeBox({0, 1, 0}, 0);
  Frames(1);
  ASSERT_EQ(world().ViewCount(), 3);
  mid->Node().SetActive(false);
  ASSERT_EQ(world().ViewCount(), 2);
  EXPECT_EQ(world().Views()[0].camera, back);
  EXPECT_EQ(world().Views()[1].camera, front);
}

}  // namespace
}  // namespace sk
