// The hero's HUD touch buttons: statuses frame by frame with one and two fingers, hit tests on
// their edges, the input modes, and the touch dispatcher's pool.
#include <gtest/gtest.h>

#include <vector>

#include "player/controls_layout.h"
#include "player/input_component.h"
#include "player/input_interface.h"
#include "player/player_controls.h"
#include "player/touch_event.h"
#include "player_fixture.h"

namespace sk::test {
namespace {

using B = PlayerControls::E_ButtonsName;
using S = PlayerControls::E_ButtonStatus;
using P = E_TouchPhase;
constexpr int kW = 1280, kH = 720;

Touch T(int finger, P phase, Vec2 at) {
  Touch t;
  t.fingerId = finger;
  t.phase = phase;
  t.position = at;
  return t;
}

class ControlsTest : public PlayerTest {
 protected:
  ControlsTest() {
    layout = ControlsLayout::Build(kW, kH, ControlsLayout::ControlPositions(game));
    controls.Start(layout);
    hud.calls.clear();
  }
  void Step(std::vector<Touch> touches) { controls.Update(touches.data(), static_cast<int>(touches.size())); }
  Vec2 ShopCenter() const { return controls.Get(B::Shop).Center; }
  S Status(B b) const { return controls.Get(b).Status; }

  ControlsLayout layout;
  PlayerControls controls;
};

TEST_F(ControlsTest, LayoutFollowsTheHudElementsOnA1280By720Screen) {
  EXPECT_EQ(ShopCenter(), Vec2(115, 650));
  // With no positions set on Game, the light attack sits on its picture's corner (1178, 252).
  EXPECT_EQ(controls.Get(B::AttackX).Center, Vec2(1178 + 45, 252 + 45));
  const ControlsLayout::ElementRect ok = ControlsLayout::Element(0.698f, 0.136f, 0.18f, 0.05f, kW, kH);
  const PlayerControls::Button& b = controls.Get(B::ShopOk);
  EXPECT_FALSE(b.useRadius);
  EXPECT_EQ(b.Left, ok.Left);
  EXPECT_EQ(b.Bottom, ok.Bottom - ok.Height);  // one element height below the picture
  EXPECT_EQ(b.Height, 2 * ok.Height);
  // A scene's position on Game moves the area from the picture's corner, as it moves the picture.
  game->_ButtonXPositon = {-100, 20};
  ControlsLayout moved = ControlsLayout::Build(kW, kH, ControlsLayout::ControlPositions(game));
  EXPECT_EQ(moved.Buttons[0].Center, Vec2(1178 - 100 + 45, 252 + 20 + 45));
}

// One row per frame: the touches of the frame, then the shop button's status after Update and
// the HUD notices it caused.
struct FrameCase {
  std::vector<Touch> touches;
  S shop;
  std::vector<std::string> notices;
};

TEST_F(ControlsTest, StatusesLastOneFrameWithOneAndTwoFingers) {
  const Vec2 shop = ShopCenter();
  const Vec2 far{640, 360};
  const std::vector<FrameCase> frames = {
      {{T(0, P::Began, shop)}, S::DownFirst, {"down 4"}},
      {{T(0, P::Stationary, shop)}, S::Down, {}},
      // A second finger on the held button is not taken by it, nor by anything else.
      {{T(0, P::Stationary, shop), T(1, P::Began, shop)}, S::Down, {}},
      {{T(0, P::Moved, far), T(1, P::Ended, shop)}, S::Down, {}},
      // Lifted far from the button, the first finger still releases it.
      {{T(0, P::Ended, far)}, S::UpFirst, {"up 4"}},
      {{}, S::Up, {}},
      // A cancelled touch releases like an ended one.
      {{T(2, P::Began, shop)}, S::DownFirst, {"down 4"}},
      {{T(2, P::Canceled, shop)}, S::UpFirst, {"up 4"}},
      {{}, S::Up, {}},
  };
  for (size_t i = 0; i < frames.size(); ++i) {
    hud.calls.clear();
    Step(frames[i].touches);
    EXPECT_EQ(Status(B::Shop), frames[i].shop) << "frame " << i;
    EXPECT_EQ(hud.calls, frames[i].notices) << "frame " << i;
  }
  EXPECT_EQ(controls.Get(B::Shop).FingerId, -1);
  EXPECT_EQ(controls.Get(B::Shop).PressTime, -1);
}

TEST_F(ControlsTest, HitTestsAreStrictOnCirclesAndRectangleEdges) {
  EXPECT_FLOAT_EQ(controls.Get(B::Shop).Radius, 0.07f * kW);
  // A round button with a radius floats hold exactly, so the boundary is the boundary.
  PlayerControls::Button round;
  round.Center = {100, 100};
  round.Radius = 70;
  struct Case {
    Vec2 at;
    bool inside;
  };
  for (const Case& c : std::vector<Case>{{{170, 100}, false}, {{100, 30}, false}, {{169.99f, 100}, true}, {{100, 100}, true}})
    EXPECT_EQ(round.IsInsideButton(T(0, P::Began, c.at)), c.inside) << c.at.x << "," << c.at.y;

  const PlayerControls::Button& ok = controls.Get(B::ShopOk);
  const float midX = ok.Left + ok.Width / 2, midY = ok.Bottom + ok.Height / 2;
  for (const Case& c : std::vector<Case>{{{ok.Left, midY}, false},
                                         {{ok.Left + ok.Width, midY}, false},
                                         {{midX, ok.Bottom}, false},
                                         {{midX, ok.Bottom + ok.Height}, false},
                                         {{midX, ok.Bottom + 1}, true},  // below the drawn OK picture
                                         {{ok.Left + 0.5f, ok.Bottom + ok.Height - 0.5f}, true}})
    EXPECT_EQ(ok.IsInsideButton(T(0, P::Began, c.at)), c.inside) << c.at.x << "," << c.at.y;
}

TEST_F(ControlsTest, ModesDecideWhichButtonsTakeTouches) {
  auto onButtons = [this] {
    std::vector<int> on;
    for (int i = 0; i < PlayerControls::kButtonCount; ++i)
      if (controls.Buttons[static_cast<size_t>(i)].On) on.push_back(i);
    return on;
  };
  // Combat: the shop button and the pause picture; the hero takes orders only here.
  EXPECT_EQ(onButtons(), (std::vector<int>{4, 5}));
  EXPECT_TRUE(controls.InCombatMode());
  controls.SwitchToShopMode();
  EXPECT_FALSE(controls.InCombatMode());
  EXPECT_EQ(onButtons(), (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  controls.SwitchToShopBuyMode(false);
  EXPECT_EQ(onButtons(), (std::vector<int>{17}));
  controls.SwitchToShopBuyMode(true);
  EXPECT_EQ(onButtons(), (std::vector<int>{16, 17}));
  controls.EnableShopInfoInput(true, false);
  EXPECT_EQ(onButtons(), (std::vector<int>{}));
  controls.DisableInput();
  EXPECT_EQ(onButtons(), (std::vector<int>{}));
  EXPECT_FALSE(controls.InCombatMode());
  Step({T(0, P::Began, ShopCenter())});
  EXPECT_EQ(Status(B::Shop), S::Up);
  controls.EnableInput();
  EXPECT_EQ(onButtons(), (std::vector<int>{4, 5}));
  EXPECT_TRUE(controls.InCombatMode());
  EXPECT_FALSE(controls.Joystick.On);
}

TEST_F(ControlsTest, ResetDropsFingersWithoutAReleaseNotice) {
  Step({T(0, P::Began, ShopCenter())});
  hud.calls.clear();
  controls.SwitchToShopMode();  // resets first
  EXPECT_EQ(hud.calls, (std::vector<std::string>{"reset"}));
  EXPECT_EQ(Status(B::Shop), S::Up);
  EXPECT_EQ(controls.Get(B::Shop).FingerId, -1);
  hud.calls.clear();
  Step({T(0, P::Ended, ShopCenter())});  // the old finger no longer holds anything
  EXPECT_TRUE(hud.calls.empty());
}

// Survival's shop has no health or sword item but sells its combos: those and the buy dialog take
// touches there.
TEST_F(ControlsTest, SurvivalShopTakesCombosButNoHealthOrSword) {
  controls.SwitchToShopMode();
  auto centre = [&](B b) {
    const PlayerControls::Button& x = controls.Get(b);
    return x.useRadius ? x.Center : Vec2{x.Left + x.Width / 2, x.Bottom + x.Height / 2};
  };
  game->_GameType = E_GameType::Survival;
  Step({T(0, P::Began, centre(B::ShopHealth)), T(1, P::Began, centre(B::ShopOk))});
  EXPECT_EQ(Status(B::ShopHealth), S::Up);
  EXPECT_EQ(Status(B::ShopOk), S::DownFirst);
  Step({T(0, P::Ended, centre(B::ShopHealth)), T(1, P::Ended, centre(B::ShopOk))});
  Step({T(2, P::Began, centre(B::ShopSword))});
  EXPECT_EQ(Status(B::ShopSword), S::Up);
  Step({T(2, P::Ended, centre(B::ShopSword))});
  Step({T(3, P::Began, centre(B::ShopCombo2))});
  EXPECT_EQ(Status(B::ShopCombo2), S::DownFirst) << "survival combos can be bought";
  Step({T(3, P::Ended, centre(B::ShopCombo2))});
  controls.SwitchToShopBuyMode(true);
  Step({T(4, P::Began, centre(B::ShopInfoBuy))});
  EXPECT_EQ(Status(B::ShopInfoBuy), S::DownFirst);
  Step({T(4, P::Ended, centre(B::ShopInfoBuy))});

  controls.SwitchToShopMode();
  game->_GameType = E_GameType::SinglePlayer;
  Step({T(5, P::Began, centre(B::ShopHealth))});
  EXPECT_EQ(Status(B::ShopHealth), S::DownFirst);
}

class Recorder final : public InputInterface {
 public:
  void ReceiveInput(TouchEvent& e) override { seen.push_back({e.Id, e.CurrentPhase, static_cast<int>(e.Positions.size())}); }
  struct Seen {
    int id;
    P phase;
    int points;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
};

TEST_F(ControlsTest, DispatcherTracksFourFingersAndRecyclesCancelledOnes) {
  InputComponent* input = engine->CreateNode("Input")->AddComponent<InputComponent>();
  Recorder rec;
  input->AddReceiver(&rec);
  EXPECT_EQ(InputComponent::Instance(), input);
  auto one = [&](Touch t) { input->Dispatch(&t, 1); };

  one(T(0, P::Began, {10, 10}));
  one(T(0, P::Moved, {12, 10}));
  one(T(0, P::Ended, {14, 10}));
  EXPECT_EQ(rec.seen, (std::vector<Recorder::Seen>{{0, P::Began, 1}, {0, P::Moved, 2}, {0, P::Ended, 3}}));
  EXPECT_TRUE(input->TouchEvents.empty());

  // Fingers that are cancelled free their slot: many more than four come and go.
  const int pooled = TouchEvent::UnusedCount();
  for (int i = 0; i < 12; ++i) {
    one(T(i, P::Began, {0, 0}));
    one(T(i, P::Canceled, {0, 0}));
  }
  EXPECT_TRUE(input->TouchEvents.empty());
  EXPECT_EQ(TouchEvent::UnusedCount(), pooled);

  // Four held fingers fill it; a fifth is not tracked, and an unknown finger's move is ignored.
  rec.seen.clear();
  for (int i = 0; i < 5; ++i) one(T(i, P::Began, {0, 0}));
  EXPECT_EQ(input->TouchEvents.size(), 4u);
  EXPECT_EQ(rec.seen.size(), 4u);
  one(T(4, P::Moved, {1, 1}));
  EXPECT_EQ(rec.seen.size(), 4u);
  one(T(2, P::Ended, {0, 0}));
  EXPECT_EQ(input->TouchEvents.size(), 3u);
  EXPECT_EQ(input->TouchEvents[2]->Id, 3);
}

}  // namespace
}  // namespace sk::test
