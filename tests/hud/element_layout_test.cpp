// Element records on chosen screen sizes, and where the HUD batch puts a quad for a corner.
#include <gtest/gtest.h>

#include <cmath>

#include "hud/gui_elements.h"
#include "hud_layout/hud_layout.h"
#include "hud/gui_health_bar.h"
#include "hud/gui_joystick_hat.h"
#include "hud_fixture.h"
#include "platform/render/camera.h"

namespace sk {
namespace {

// Checks in this fixture compare exact integers, so they depend on the screen size in force. The
// base constructor feeds 1280 x 720 before each test, which keeps a size set by one test from
// reaching the next.
class ElementLayoutTest : public test::HudTest {
 protected:
  // Takes effect at once: rectangles are worked out from the current screen when they are read, so
  // no frame has to run between this and a check.
  void Screen(int w, int h) { Input::Current().Feed(InputEvent::Screen(w, h)); }
};

struct LayoutCase {
  const char* name;
  // Points at a shared record that the case doesn't own. The same record appears in several rows,
  // read at a different screen size each time.
  const GuiRect* rect;
  int w, h;
  // Expected pixels, with left and bottom counted from the screen's lower-left corner.
  int left, bottom, width, height;
};

TEST_F(ElementLayoutTest, PixelRectanglesRoundUpAndFollowTheScreen) {
  // Don't derive a row by scaling the 1280 x 720 pixels, since those are already rounded up. The
  // stick base is 154 wide there, and 154 * 0.625 = 96.25 would give 97 on 800 x 480, but the
  // unrounded fraction gives 96. On 2560 x 1080 the 16:9 frame is 1920 wide, leaving 640 spare: a
  // right-hand element shifts by 640, a centred one by 320.
  const LayoutCase cases[] = {
      {"light attack, square", GuiButtonX::Instance(), 1280, 720, 1178, 252, 90, 90},
      {"light attack on a larger screen", GuiButtonX::Instance(), 1920, 1080, 1767, 378, 135, 135},
      {"menu button keeps its own height", GuiButtonInGameMenu::Instance(), 1280, 720, 1216, 648, 64, 72},
      {"death message", GuiMessageDeath::Instance(), 1280, 720, 428, 366, 461, 107},
      {"score screen covers everything", GuiScore::Instance(), 1024, 768, 0, 0, 1024, 768},
      {"health fill", &GuiHealthBar::H, 1280, 720, 159, 647, 272, 29},
      // Other shapes: the fractions apply to the largest 16:9 frame, each element keeping to its
      // nearest edges, panels centred, full-screen pictures stretched.
      {"stick base on 5:3, lower-left", GuiJoystick::Instance(), 800, 480, 64, 63, 96, 96},
      {"light attack on 21:9 keeps to the right", GuiButtonX::Instance(), 2560, 1080, 640 + 1767, 378, 135, 135},
      {"light attack on 4:3 stays square", GuiButtonX::Instance(), 1024, 768, 943, 202, 72, 72},
      {"health frame on 4:3 keeps to the top", &GuiHealthBar::B, 1024, 768, 29, 192 + 473, 369, 96},
      {"shop OK on 21:9 sits in the centred frame", &HudLayout::ShopButtonOk, 2560, 1080, 320 + 1341, 147, 346, 54},
      {"score screen on 21:9 stretches", GuiScore::Instance(), 2560, 1080, 0, 0, 2560, 1080},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    Screen(c.w, c.h);
    EXPECT_EQ(c.rect->ScreenLeft(), c.left);
    EXPECT_EQ(c.rect->ScreenBottom(), c.bottom);
    EXPECT_EQ(c.rect->ScreenWidth(), c.width);
    EXPECT_EQ(c.rect->ScreenHeight(), c.height);
  }
}

// The centre lies 38 pixels from the corner on both axes: 77 + 38 = 115 and 612 + 38 = 650.
TEST_F(ElementLayoutTest, CentreHalvesBeforeAdding) {
  const GuiButtonShop& shop = *GuiButtonShop::Instance();
  EXPECT_EQ(shop.ScreenLeft(), 77);
  EXPECT_EQ(shop.ScreenBottom(), 612);
  EXPECT_EQ(shop.Center(), Vec2(115, 650));
  EXPECT_EQ(shop.UvLeft(), 364);
  EXPECT_EQ(shop.UvTop(), 114);
}

TEST_F(ElementLayoutTest, InstancesAreMadeOnceAndShared) {
  EXPECT_EQ(GuiButtonX::Instance(), GuiButtonX::Instance());
  // The casts reduce both results to plain addresses, whatever pointer types the two calls return.
  EXPECT_NE(static_cast<const void*>(GuiButtonX::Instance()), static_cast<const void*>(GuiButtonShop::Instance()));
}

// No HUD is made here: the hat's place follows from the screen size alone.
TEST_F(ElementLayoutTest, HatIsCentredOnTheStickBase) {
  // Base: corner (103, 101), 154 wide; hat 90 wide: (103 + 77 - 45, 101 + 77 - 45).
  EXPECT_EQ(GuiJoystickHat::ScreenWidth(), 90);
  EXPECT_EQ(GuiJoystickHat::ScreenLeft(), 135);
  EXPECT_EQ(GuiJoystickHat::ScreenBottom(), 133);
}

TEST_F(ElementLayoutTest, CornersMapToNodeCentresForBothOrigins) {
  MakeHud();
  // Lower-left origin: a full-screen quad at (0, 0) sits centred on the frame.
  SpriteQuad* full = ui->AddElement({0, 0}, 1280, 720, 5, 0, 1024, 1024, 1024);
  EXPECT_EQ(full->node.Get()->LocalPosition(), Vec3(0, 0, 5));
  SpriteQuad* q = ui->AddElement({100, 50}, 40, 20, 9, 0, 20, 40, 20);
  // Nodes are placed by their centre relative to the middle of the screen, so corner plus half the
  // size minus half the screen gives (-520, -300). Corner() has to undo exactly this sum.
  EXPECT_EQ(q->node.Get()->LocalPosition(), Vec3(100 - 640 + 20, 50 + 10 - 360, 9));
  EXPECT_EQ(Corner(q), Vec2(100, 50));
  // Upper-left origin: y counts down from the top edge.
  ui->ZeroLocation = SpriteUI::ZeroLocationEnum::UpperLeft;
  SpriteQuad* top = ui->AddElement({0, 0}, 40, 20, 9, 0, 20, 40, 20);
  // From the top edge the height is subtracted instead: 360 - 0 - 10 = 350, while x is still -640
  // + 20.
  EXPECT_EQ(top->node.Get()->LocalPosition(), Vec3(-620, 350, 9));
}

TEST_F(ElementLayoutTest, AtlasRectanglesBecomeTextureCoordinates) {
  MakeHud();
  SpriteQuad* q = ui->AddElement({0, 0}, 10, 10, 0, 364, 114, 114, 114);
  EXPECT_FLOAT_EQ(q->uvLowerLeft.x, 364.0f / 1024);
  // Atlas rows count down from the top but texture coordinates count up, so row 114 becomes 910 /
  // 1024.
  EXPECT_FLOAT_EQ(q->uvLowerLeft.y, 1 - 114.0f / 1024);
  EXPECT_FLOAT_EQ(q->uvSize.x, 114.0f / 1024);
}

TEST_F(ElementLayoutTest, ResizeKeepsDepthAndRepositionDropsIt) {
  MakeHud();
  SpriteQuad* q = ui->AddElement({10, 10}, 20, 20, 9, 0, 20, 20, 20);
  ui->UpdateSpriteSize(q, {30, 40}, 50, 60);
  EXPECT_EQ(q->node.Get()->LocalPosition().z, 9);
  EXPECT_EQ(Corner(q), Vec2(30, 40));
  EXPECT_EQ(q->width, 50);
  ui->SetSpritePosition(q, {5, 6});
  EXPECT_EQ(q->node.Get()->LocalPosition().z, 0);
  // Corner() takes half the size off the node's centre, so this also shows that the 50 x 60 from
  // the resize is still in use after the move.
  EXPECT_EQ(Corner(q), Vec2(5, 6));
  EXPECT_EQ(q->height, 60);
}

TEST_F(ElementLayoutTest, MoveSpriteWaitsThenJumpsOrEases) {
  MakeHud();
  SpriteQuad* jump = ui->AddElement({0, 0}, 10, 10, 9, 0, 10, 10, 10);
  SpriteQuad* ease = ui->AddElement({0, 0}, 10, 10, 9, 0, 10, 10, 10);
  // The second argument is the duration and the third the delay: this quad waits 0.2 s and jumps,
  // the next one sets off at once and takes 0.1 s. The checks fall at 0.05, 0.15 and 0.25 s.
  gui->StartRoutine(ui->MoveSprite(jump, 0, 0.2f, {100, 0}));
  gui->StartRoutine(ui->MoveSprite(ease, 0.1f, 0, {100, 0}));
  Seconds(0.05f);
  EXPECT_EQ(Corner(jump).x, 0);
  float mid = Corner(ease).x;
  EXPECT_GT(mid, 25);  // eased: around the half-way point
  EXPECT_LT(mid, 85);
  Seconds(0.1f);
  EXPECT_NEAR(Corner(ease).x, 100, 1e-3);
  // The quad was made at depth 9, so a move drops the depth just as SetSpritePosition does.
  EXPECT_EQ(ease->node.Get()->LocalPosition().z, 0);
  EXPECT_EQ(Corner(jump).x, 0);
  Seconds(0.1f);
  EXPECT_NEAR(Corner(jump).x, 100, 1e-3);
}

TEST_F(ElementLayoutTest, BatchAndElementsSitOnTheLowestHudLayer) {
  SceneNode* n = engine->CreateNode("GUI");
  // Layers are read at wake-up, so the node is built inactive, set, then switched on.
  n->SetActive(false);
  SpriteUI* s = n->AddComponent<SpriteUI>();
  // Bits 5 and 9: the node and its quads take the lower one, while the camera's mask keeps both.
  s->UILayer = (1 << 5) | (1 << 9);
  n->SetActive(true);
  EXPECT_EQ(n->Layer(), 5);
  // The quad is reached through s because MakeHud() was not called, which leaves the fixture's ui
  // null and Corner() unusable here.
  SpriteQuad* q = s->AddElement({0, 0}, 10, 10, 0, 0, 10, 10, 10);
  EXPECT_EQ(q->node.Get()->Layer(), 5);
  ASSERT_NE(s->UICamera(), nullptr);
  EXPECT_EQ(s->UICamera()->cullingMask, (1 << 5) | (1 << 9));
}

}  // namespace
}  // namespace sk
