// Level geometry merged per material draws the same picture as one draw per renderer, in fewer
// calls, and never a stale one: a piece moved, recoloured or switched off after the merge shows
// as it is now. Drawn offscreen on the software rasteriser and compared with the renderer's
// baseline path, which draws every renderer on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/host_sdl/gl_context.h"
#include "platform/host_sdl/gl_renderer.h"
#include "platform/key_value_store.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material_table.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_components.h"
#include "platform/render/render_world.h"
#include "platform/render/ui_image.h"
#include "platform/resources.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

constexpr int kW = 320, kH = 180;

struct Scene {
  Scene() {
    RegisterRenderComponents();
    engine.SetStore(std::make_unique<MemoryKeyValueStore>());
    MaterialTable& m = RenderWorld::Of().Materials();
    MaterialDef crate;
    crate.name = "Crate";
    crate.color = {0.7f, 0.45f, 0.25f, 1};
    m.Define(crate);
    MaterialDef ground;
    ground.name = "Ground";
    ground.color = {0.4f, 0.5f, 0.35f, 1};
    m.Define(ground);
    engine.CreateNode("Sun")->AddComponent<Light>();
    engine.FindNode("Sun")->SetRotation(Quat::Euler(50, -30, 0));
    SceneNode* cam = engine.CreateNode("Camera");
    cam->SetPositionAndRotation({4, 5, -8}, Quat::Euler(30, 0, 0));
    cam->AddComponent<Camera>();
    Piece("Ground", E_MeshShape::Floor, {14, 1, 14}, {4, 0, 4});
    for (int i = 0; i < 6; ++i)
      crates.push_back(Piece("Crate", E_MeshShape::Box, {0.8f, 0.8f, 0.8f}, {1.0f + 1.2f * static_cast<float>(i), 0.4f, 2}));
    RenderWorld::Of().SetTargetSize(kW, kH);
  }
  SceneNode* Piece(const char* material, E_MeshShape shape, Vec3 size, Vec3 at) {
    SceneNode* n = engine.CreateNode(material);
    n->SetPosition(at);
    auto* f = n->AddComponent<MeshFilter>();
    f->shape = shape;
    f->size = size;
    n->AddComponent<MeshRenderer>()->material = material;
    return n;
  }
  Engine engine;
  std::vector<SceneNode*> crates;
};

struct Picture {
  std::vector<unsigned char> rgba;
  int draws = 0;
};

Picture Draw(GlRenderer& r, GlContext& ctx, Engine& engine, GlViewport area = {0, 0, kW, kH}) {
  engine.Tick(1.0f / 60);
  r.DrawFrame(engine.System<RenderWorld>(), ctx.Framebuffer(), area, kW, kH);
  Picture p;
  p.draws = r.DrawCallsLastFrame();
  p.rgba.resize(static_cast<size_t>(kW * kH * 4));
  glBindFramebuffer(GL_FRAMEBUFFER, ctx.Framebuffer());
  glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
  return p;
}

// Pixels that differ by more than rounding between the two programs.
int Differing(const Picture& a, const Picture& b) {
  int n = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4)
    for (size_t k = 0; k < 3; ++k)
      if (std::abs(a.rgba[i + k] - b.rgba[i + k]) > 3) {
        ++n;
        break;
      }
  return n;
}

class GlBatching : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ctx_ = OpenOffscreenContext(kW, kH, error);
    if (!ctx_) GTEST_SKIP() << "no offscreen GL: " << error;
    merged_ = std::make_unique<GlRenderer>(scene_.engine.Res());
    alone_ = std::make_unique<GlRenderer>(scene_.engine.Res());
    ASSERT_TRUE(merged_->Init(false, error)) << error;
    ASSERT_TRUE(alone_->Init(false, error) && alone_->SetBaseline(true, error)) << error;
  }
  // Both renderers draw the scene as it is now.
  void ExpectSamePicture(const char* what) {
    Picture m = Draw(*merged_, *ctx_, scene_.engine), a = Draw(*alone_, *ctx_, scene_.engine);
    EXPECT_EQ(Differing(m, a), 0) << what;
    EXPECT_LT(m.draws, a.draws) << what;
  }
  Scene scene_;
  std::unique_ptr<GlContext> ctx_;
  std::unique_ptr<GlRenderer> merged_, alone_;
};

TEST_F(GlBatching, MergedCratesDrawInOneCallAndLookTheSame) {
  Picture m = Draw(*merged_, *ctx_, scene_.engine), a = Draw(*alone_, *ctx_, scene_.engine);
  EXPECT_EQ(Differing(m, a), 0);
  EXPECT_EQ(a.draws - m.draws, 5);  // six crates, one call
}

TEST_F(GlBatching, APieceChangedAfterTheMergeShowsAsItIsNow) {
  ExpectSamePicture("before any change");
  scene_.crates[1]->SetPosition({2.2f, 1.6f, 1});
  ExpectSamePicture("a crate lifted");
  scene_.crates[3]->GetComponent<MeshRenderer>()->MaterialInstance()->SetMainColor({0.1f, 0.2f, 0.9f, 1});
  ExpectSamePicture("a crate painted blue");
  scene_.crates[4]->SetActive(false);
  ExpectSamePicture("a crate switched off");
  scene_.crates[4]->SetActive(true);
  auto* filter = scene_.crates[0]->GetComponent<MeshFilter>();
  filter->size = {0.4f, 1.6f, 0.4f};
  filter->ShapeChanged();
  ExpectSamePicture("a crate reshaped");
}

// A pixel beside a clearly different one: where the picture has an edge.
bool OnEdge(const Picture& p, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      int nx = std::clamp(x + dx, 0, kW - 1), ny = std::clamp(y + dy, 0, kH - 1);
      for (int k = 0; k < 3; ++k)
        if (std::abs(p.rgba[static_cast<size_t>((y * kW + x) * 4 + k)] - p.rgba[static_cast<size_t>((ny * kW + nx) * 4 + k)]) > 24)
          return true;
    }
  return false;
}

// Anti-aliasing draws the views with four samples a pixel and blits them down: the edges soften
// and nothing else changes; asked off again, the picture is the sharp one.
TEST_F(GlBatching, SamplesSmoothTheEdgesAndNothingElse) {
  RenderWorld& world = scene_.engine.System<RenderWorld>();
  Picture sharp = Draw(*merged_, *ctx_, scene_.engine);
  world.SetAntiAliasing(4);
  Picture smooth = Draw(*merged_, *ctx_, scene_.engine);
  world.SetAntiAliasing(0);
  Picture again = Draw(*merged_, *ctx_, scene_.engine);
  EXPECT_EQ(Differing(again, sharp), 0);
  EXPECT_EQ(smooth.draws, sharp.draws);
  int changed = 0, inside = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      size_t i = static_cast<size_t>((y * kW + x) * 4);
      bool differs = false;
      for (size_t k = 0; k < 3; ++k) differs = differs || std::abs(sharp.rgba[i + k] - smooth.rgba[i + k]) > 3;
      if (!differs) continue;
      ++changed;
      if (!OnEdge(sharp, x, y)) ++inside;
    }
  EXPECT_GT(changed, 150) << "six crates' outlines soften";
  EXPECT_LT(inside, changed / 20) << "surfaces are shaded as before";
}

// Pixels of `a` and `b` inside [x0, x1) x [y0, y1) that differ by more than `by` in a channel.
int DifferingIn(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1, int by = 0) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      for (size_t k = 0; k < 3; ++k) {
        size_t i = static_cast<size_t>((y * kW + x) * 4) + k;
        if (std::abs(a.rgba[i] - b.rgba[i]) > by) {
          ++n;
          break;
        }
      }
  return n;
}

// On a software rasteriser the views draw at a share of each dimension and stretch back up:
// surfaces look as before and edges soften, while the widgets drawn after them stay exactly as
// sharp, the bars around a narrower band stay black, and anti-aliasing goes with it. A GPU, or
// a renderer told to draw full size, shows the full-size picture.
TEST_F(GlBatching, SmallerViewsStretchUpUnderSharpWidgets) {
  RenderWorld& world = scene_.engine.System<RenderWorld>();
  auto* panel = scene_.engine.CreateNode("Panel")->AddComponent<UiImage>();
  panel->size = {160, 80};  // 40 x 20 pixels at 320 x 180, centred: x 140..180, y 80..100
  panel->color = {0.9f, 0.2f, 0.6f, 1};
  constexpr int kPx0 = 140, kPy0 = 80, kPx1 = 180, kPy1 = 100;
  Picture sharp = Draw(*merged_, *ctx_, scene_.engine);
  world.SetViewScale(0.5f);
  Picture soft = Draw(*merged_, *ctx_, scene_.engine);
  const bool software = IsSoftwareRasteriser(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  if (!software) {
    EXPECT_EQ(merged_->ViewScaleLastFrame(), 1);
    EXPECT_EQ(Differing(soft, sharp), 0) << "a GPU draws full size";
    return;
  }
  EXPECT_EQ(merged_->ViewScaleLastFrame(), 0.5f);
  EXPECT_EQ(soft.draws, sharp.draws);
  EXPECT_EQ(DifferingIn(soft, sharp, kPx0, kPy0, kPx1, kPy1), 0) << "the widget to its edges";
  int changed = 0, inside = 0, surfaces = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      if (x >= kPx0 - 1 && x <= kPx1 && y >= kPy0 - 1 && y <= kPy1) continue;
      bool edge = OnEdge(sharp, x, y) || OnEdge(soft, x, y);
      surfaces += !edge;
      if (DifferingIn(soft, sharp, x, y, x + 1, y + 1, 6) == 0) continue;
      ++changed;
      inside += !edge;
    }
  EXPECT_GT(changed, 150) << "the crates' outlines soften";
  EXPECT_LT(inside, surfaces / 50) << "surfaces are shaded as before";

  // Anti-aliasing at the smaller size: resolved first, then stretched.
  world.SetAntiAliasing(4);
  Picture both = Draw(*merged_, *ctx_, scene_.engine);
  world.SetAntiAliasing(0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_EQ(merged_->ViewScaleLastFrame(), 0.5f);
  EXPECT_EQ(DifferingIn(both, sharp, kPx0, kPy0, kPx1, kPy1), 0);
  EXPECT_LT(DifferingIn(both, soft, 0, 0, kW, kH, 40), kW * kH / 50) << "the same picture, edges smoothed";
  EXPECT_GT(DifferingIn(both, soft, 0, 0, kW, kH, 3), 50) << "the samples changed something";

  // A band narrower than the drawable: black bars to the band's edge, the band's first and last
  // columns the scene's own.
  const GlViewport band{40, 0, kW - 80, kH};
  Picture banded = Draw(*merged_, *ctx_, scene_.engine, band);
  const Picture black{std::vector<unsigned char>(banded.rgba.size(), 0), 0};
  int lit = 0;
  for (int y = 0; y < kH; ++y) {
    EXPECT_EQ(DifferingIn(banded, black, 0, y, band.x, y + 1), 0);
    EXPECT_EQ(DifferingIn(banded, black, band.x + band.width, y, kW, y + 1), 0);
    lit += DifferingIn(banded, black, band.x, y, band.x + 1, y + 1, 10);
  }
  EXPECT_GT(lit, kH * 9 / 10) << "the band's edge column is not smeared into the bar";

  merged_->SetFullSize(true);
  Picture full = Draw(*merged_, *ctx_, scene_.engine);
  EXPECT_EQ(merged_->ViewScaleLastFrame(), 1);
  EXPECT_EQ(Differing(full, sharp), 0) << "told to draw full size";
  merged_->SetFullSize(false);
  world.SetViewScale(1);
  EXPECT_EQ(Differing(Draw(*merged_, *ctx_, scene_.engine), sharp), 0) << "back to full size";
}

TEST(SoftwareRasteriser, NamedByTheDriversThatRunOnTheCpu) {
  struct Case {
    const char* renderer;
    bool software;
  } cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
               {"softpipe", true},
               {"Google SwiftShader", true},
               {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", true},
               {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
               {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
               {"WebKit WebGL", false},
               {"", false},
               {nullptr, false}};
  for (const Case& c : cases) EXPECT_EQ(IsSoftwareRasteriser(c.renderer), c.software) << (c.renderer ? c.renderer : "null");
}

}  // namespace
}  // namespace sk
