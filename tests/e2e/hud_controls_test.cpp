// The HUD of a shipped level as a player's thumbs meet it, at every screen size the game ships
// for: each control picture is inside the screen and clear of the others, and a touch at the
// centre of the drawn picture fires that control (not the layout's idea of where it is); the
// pause picture pauses; the shop takes the input while it is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/agent.h"
#include "hud/gui_elements.h"
#include "hud/gui_health_bar.h"
#include "hud/gui_joystick_hat.h"
#include "hud/gui_manager.h"
#include "hud_layout/hud_layout.h"
#include "level_fixture.h"
#include "menus/paused.h"
#include "platform/game_time.h"
#include "platform/input/input.h"
#include "platform/render/sprite_quad.h"
#include "platform/render/ui_button.h"

namespace sk {
namespace {

struct Size {
  int w, h;
};
const Size kSizes[] = {{1280, 720}, {1280, 800}, {1920, 1080}, {960, 540}, {1024, 768}, {2560, 1080}, {1334, 750}};

struct Box {
  float left, bottom, right, top;
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

class HudControls : public test::TestLevel {
 protected:
  void Start(Size s) {
    mission = nullptr;
    engine.reset();
    engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    game = engine->CreateNode("Game")->AddComponent<Game>();
    In().Feed(InputEvent::Screen(s.w, s.h));
    Load("level01");
    Frames(70);  // the fade from black and the pictures' slide in
    size = s;
  }
  Input& In() { return Input::Current(); }
  // Where the player sees a quad: the HUD camera maps its batch's node-local pixels to the screen.
  Box Drawn(const SpriteQuad* q) const {
    const Vec3 c = q->Center();
    const Vec3 ui = GuiManager::Instance()->DefaultSpriteUI.Get()->Node().Position();
    const float x = c.x - ui.x + static_cast<float>(size.w) / 2, y = c.y - ui.y + static_cast<float>(size.h) / 2;
    return {x - q->width / 2, y - q->height / 2, x + q->width / 2, y + q->height / 2};
  }
  static Vec2 Centre(const Box& b) { return {(b.left + b.right) / 2, (b.bottom + b.top) / 2}; }
  void Down(Vec2 at, int finger = 3) { In().Feed(InputEvent::Finger(InputEvent::E_Kind::FingerDown, finger, at)); }
  void Up(Vec2 at, int finger = 3) { In().Feed(InputEvent::Finger(InputEvent::E_Kind::FingerUp, finger, at)); }
  void Tap(Vec2 at) {
    Down(at);
    Frames(1);
    Up(at);
    Frames(1);
  }
  Vec3 HeroAt() { return mission->PlayerAgent()->Node().Position(); }
  Size size{1280, 720};
};

TEST_F(HudControls, PicturesStayOnScreenApartAndTakeTheTouchAtTheirCentre) {
  for (Size s : kSizes) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    Start(s);
    struct Picture {
      const char* name;
      const SpriteQuad* quad;
    };
    const Picture pictures[] = {{"light attack", GuiButtonX::Instance()->Sprite},
                                {"heavy attack", GuiButtonY::Instance()->Sprite},
                                {"roll", GuiButtonRoll::Instance()->Sprite},
                                {"stick", GuiJoystick::Instance()->Sprite},
                                {"pause", GuiButtonInGameMenu::Instance()->Sprite},
                                {"health frame", GuiManager::Instance()->Hud.SpriteHealthBackground}};
    std::vector<Box> boxes;
    for (const Picture& p : pictures) {
      ASSERT_NE(p.quad, nullptr) << p.name;
      EXPECT_TRUE(p.quad->visible) << p.name;
      const Box b = Drawn(p.quad);
      EXPECT_TRUE(b.left >= 0 && b.bottom >= 0 && b.right <= s.w && b.top <= s.h)
          << p.name << " at " << b.left << "," << b.bottom << " to " << b.right << "," << b.top;
      for (size_t i = 0; i < boxes.size(); ++i) EXPECT_FALSE(b.Overlaps(boxes[i])) << p.name << " over " << pictures[i].name;
      boxes.push_back(b);
    }
    // The hat sits inside the stick base.
    const Box hat = Drawn(GuiJoystickHat::Sprite), base = boxes[3];
    EXPECT_TRUE(hat.left >= base.left && hat.right <= base.right && hat.bottom >= base.bottom && hat.top <= base.top);

    const struct {
      int picture;
      E_VirtualButton button;
    } buttons[] = {{0, E_VirtualButton::AttackX}, {1, E_VirtualButton::AttackO}, {2, E_VirtualButton::Dodge}};
    for (const auto& b : buttons) {
      const Vec2 at = Centre(boxes[static_cast<size_t>(b.picture)]);
      Down(at);
      Frames(1);
      EXPECT_TRUE(In().GetButton(b.button)) << pictures[b.picture].name;
      Up(at);
      Frames(20);
    }
    // A thumb on the stick's centre, pushed right, walks right.
    const Vec2 stick = Centre(base);
    Down(stick);
    Frames(1);
    In().Feed(InputEvent::Finger(InputEvent::E_Kind::FingerMove, 3, stick + Vec2{(base.right - base.left) * 0.4f, 0}));
    Frames(2);
    EXPECT_GT(In().GetAxis(E_VirtualAxis::Horizontal), 0.5f);
    Up(stick);
    Frames(2);

    // The pause picture pauses; the panel's resume brings the HUD back.
    Tap(Centre(boxes[4]));
    ASSERT_NE(paused::Instance(), nullptr);
    EXPECT_TRUE(paused::Instance()->IsPaused());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    engine->FindNode("ResumeButton")->GetComponent<UiButton>()->Click();
    Frames(20);
    EXPECT_FALSE(paused::Instance()->IsPaused());
    EXPECT_TRUE(GuiButtonX::Instance()->Sprite->visible);
  }
}

// A window resized during play (a drag, fullscreen) lays the HUD out anew: the pictures take the
// new size's places and the touch at their centre still fires them.
TEST_F(HudControls, AResizedWindowLaysTheHudOutAnew) {
  Start({1280, 720});
  for (Size s : {Size{2560, 1080}, Size{1024, 768}, Size{960, 540}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    In().Feed(InputEvent::Screen(s.w, s.h));
    size = s;
    Frames(30);
    const SpriteQuad* x = GuiButtonX::Instance()->Sprite;
    ASSERT_NE(x, nullptr);
    EXPECT_TRUE(x->visible);
    const Box b = Drawn(x);
    EXPECT_EQ(b.left, HudLayout::ButtonX.ScreenLeft());
    EXPECT_EQ(b.bottom, HudLayout::ButtonX.ScreenBottom());
    EXPECT_EQ(b.right - b.left, HudLayout::ButtonX.ScreenWidth());
    const Box heart = Drawn(GuiManager::Instance()->Hud.SpriteHealthBackground);
    EXPECT_LE(heart.top, s.h);
    EXPECT_NEAR(heart.right - heart.left, GuiHealthBar::B.ScreenWidth(), 0.5f);
    Down(Centre(b));
    Frames(1);
    EXPECT_TRUE(In().GetButton(E_VirtualButton::AttackX));
    Up(Centre(b));
    Frames(20);
    // The HUD's own touch areas follow too: the pause picture still pauses.
    Tap(Centre(Drawn(GuiButtonInGameMenu::Instance()->Sprite)));
    EXPECT_TRUE(paused::Instance()->IsPaused());
    engine->FindNode("ResumeButton")->GetComponent<UiButton>()->Click();
    Frames(20);
  }
}

TEST_F(HudControls, TheOpenShopTakesTheInputAndGivesNoneToTheFight) {
  for (Size s : {Size{1280, 720}, Size{2560, 1080}, Size{1024, 768}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    Start(s);
    const Box roll = Drawn(GuiButtonRoll::Instance()->Sprite);
    Tap(HudLayout::ButtonShop.Center());
    Frames(30);  // the shop opens over 0.3 s
    ASSERT_EQ(game->GameState(), E_GameState::Shop);
    // No stick or button is drawn over the shop: the pictures are parked beside the screen.
    EXPECT_GE(Drawn(GuiButtonX::Instance()->Sprite).left, s.w);
    EXPECT_LE(Drawn(GuiJoystick::Instance()->Sprite).right, 0);
    EXPECT_LE(Drawn(GuiJoystickHat::Sprite).right, 0);
    // Esc over the open shop is its Back: the shop closes, and the level behind it is neither
    // paused nor left running under an open shop.
    In().Feed(InputEvent::Key(kScanEscape, true));
    Frames(1);
    In().Feed(InputEvent::Key(kScanEscape, false));
    Frames(1);
    EXPECT_FALSE(paused::Instance()->IsPaused());
    EXPECT_NE(game->GameState(), E_GameState::Shop);
    Tap(HudLayout::ButtonShop.Center());
    Frames(30);
    ASSERT_EQ(game->GameState(), E_GameState::Shop);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // OK, touched where the roll picture was: the shop closes and the hero stays where he stood.
    const Vec3 before = HeroAt();
    const GuiShopButtonOk& ok = *GuiShopButtonOk::Instance();
    Vec2 at = Centre(roll);
    if (!(at.x > ok.ScreenLeft() && at.x < ok.ScreenLeft() + ok.ScreenWidth() && at.y > ok.ScreenBottom() - ok.ScreenHeight() &&
          at.y < ok.ScreenBottom() + ok.ScreenHeight()))
      at = {static_cast<float>(ok.ScreenLeft() + ok.ScreenWidth() * 3 / 4), static_cast<float>(ok.ScreenBottom())};
    Tap(at);
    EXPECT_NE(game->GameState(), E_GameState::Shop);
    Frames(90);
    EXPECT_LT((HeroAt() - before).Magnitude(), 0.5f) << "the tap that closed the shop made the hero move";
  }
}

}  // namespace
}  // namespace sk
