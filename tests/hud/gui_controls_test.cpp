// The control pictures: parking and sliding, the use/combat swap, stick and button feedback.
#include <gtest/gtest.h>

#include "core/i_sound_data_manager.h"
#include "hud/gui_elements.h"
#include "hud/gui_button_select.h"
#include "hud/gui_joystick_hat.h"
#include "hud_fixture.h"
#include "platform/audio/audio_source.h"

namespace sk {
namespace {

using B = GuiControls::E_ButtonsName;

// A hero with constant full health and no agent; useMode is the one thing a test can steer.
class FakeHero final : public GamePlayer {
 public:
  bool useMode = false;
  float Health() const override { return 100; }
  float RealMaxHealth() const override { return 100; }
  void HealToFullHealth() override {}
  Agent* PlayerAgent() override { return nullptr; }
  bool InUseMode() const override { return useMode; }
};

// Counts how often the control sound is asked for, not whether it is heard, since the clip handed
// back is null.
class CountingSounds final : public ISoundDataManager {
 public:
  // Mutable because ControlSound() is const and still has to count.
  mutable int clicks = 0;
  const SoundClip* KnockDownSound() const override { return nullptr; }
  const SoundClip* FatalitySound() const override { return nullptr; }
  const SoundClip* ControlSound() const override {
    ++clicks;
    return nullptr;
  }
};

class GuiControlsTest : public test::HudTest {
 protected:
  void SetUp() override {
    // The hero and the sounds are installed before MakeHud() because it runs the frame that starts
    // the manager.
    GameLinks::player = &hero;
    ISoundDataManager::SetInstance(&sounds);
    MakeHud();
    gui->Audio.node = gui->Node().Handle();
    gui->Node().AddComponent<AudioSource>();
  }
  void TearDown() override {
    // Both globals point at members of this fixture, so they must be cleared before those members
    // are destroyed.
    GameLinks::player = nullptr;
    ISoundDataManager::SetInstance(nullptr);
  }
  // These four read the sprite through the shared element on every call, so they follow the HUD
  // made last. O() goes through GuiButtonY.
  static SpriteQuad* X() { return GuiButtonX::Instance()->Sprite; }
  static SpriteQuad* O() { return GuiButtonY::Instance()->Sprite; }
  static SpriteQuad* Roll() { return GuiButtonRoll::Instance()->Sprite; }
  static SpriteQuad* Use() { return GuiButtonUse::Instance()->Sprite; }
  // True when the quad lies wholly between the left and right edges of the 1280 wide screen.
  // Height is ignored, and a quad still sliding across an edge counts as out.
  bool In(const SpriteQuad* q) const {
    Vec2 c = Corner(q);
    return c.x >= 0 && c.x + q->width <= 1280;
  }

  FakeHero hero;
  CountingSounds sounds;
};

TEST_F(GuiControlsTest, ResetParksEveryPictureOffTheScreen) {
  gui->Controls.Reset();
  // Parked pictures keep their height and move sideways by their own width: 1280 + 90 = 1370 on
  // the right, -154 and -90 on the left. The menu button and the highlight are switched off
  // instead.
  EXPECT_EQ(Corner(X()), Vec2(1370, 252));
  EXPECT_EQ(Corner(Use()).x, 1280 + Use()->width);
  EXPECT_EQ(Corner(GuiJoystick::Instance()->Sprite), Vec2(-154, 101));
  EXPECT_EQ(Corner(GuiJoystickHat::Sprite), Vec2(-90, 133));
  EXPECT_FALSE(GuiButtonInGameMenu::Instance()->Sprite->visible);
  EXPECT_FALSE(GuiButtonSelect::SpriteX->visible);
}

TEST_F(GuiControlsTest, ShowSlidesTheCombatButtonsInOrOnlyUseByALever) {
  struct Case {
    bool useMode;
    bool x, o, roll, use;
  } cases[] = {{false, true, true, true, false}, {true, false, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.useMode);
    // Set before Show(), which picks the buttons to bring in from the hero's mode.
    hero.useMode = c.useMode;
    gui->Controls.Reset();
    gui->Controls.Show();
    Seconds(0.15f);
    EXPECT_EQ(In(X()), c.x);
    EXPECT_EQ(In(O()), c.o);
    EXPECT_EQ(In(Roll()), c.roll);
    EXPECT_EQ(In(Use()), c.use);
    EXPECT_TRUE(In(GuiJoystick::Instance()->Sprite));
    // In use mode the button must not have moved at all, so its exact parking place is compared.
    EXPECT_EQ(Corner(X()), c.x ? GuiButtonX::Instance()->Corner() : Vec2(1370, 252));
    EXPECT_TRUE(gui->Controls.On);
    EXPECT_TRUE(GuiButtonInGameMenu::Instance()->Sprite->visible);
  }
  // The last round left the use button on the screen, so Hide() has to send that one away too.
  gui->Controls.Hide();
  Seconds(0.3f);
  EXPECT_FALSE(In(Use()));
  EXPECT_FALSE(In(GuiJoystickHat::Sprite));
  EXPECT_FALSE(GuiButtonInGameMenu::Instance()->Sprite->visible);
  EXPECT_FALSE(gui->Controls.On);
}

TEST_F(GuiControlsTest, ModeSwapSendsTheLeaversFirstAndTheArrivalsAfterAFifthOfASecond) {
  gui->Controls.Reset();
  gui->Controls.Show();
  Seconds(0.2f);
  gui->SwitchToCombatMode();  // from combat: the use button is already out
  // Two swaps in the same frame: the later one decides where the buttons end up.
  gui->SwitchToUseMode();
  // The combat buttons are gone by 0.15 s, while the use button waits 0.2 s before it moves. At
  // 0.35 s it has had time to arrive. The swap back below is timed the same way.
  Seconds(0.15f);
  EXPECT_FALSE(In(X()));
  EXPECT_FALSE(In(Use()));  // still waiting for its turn
  Seconds(0.2f);
  EXPECT_TRUE(In(Use()));
  gui->SwitchToCombatMode();
  Seconds(0.12f);
  EXPECT_FALSE(In(Use()));
  EXPECT_FALSE(In(X()));
  Seconds(0.2f);
  EXPECT_TRUE(In(X()));
  EXPECT_TRUE(In(Roll()));
}

TEST_F(GuiControlsTest, QuickSwapBackDoesNotLetADelayedArrivalThrough) {
  gui->Controls.Reset();
  gui->Controls.Show();
  Seconds(0.2f);
  gui->SwitchToUseMode();
  Seconds(0.05f);
  gui->SwitchToCombatMode();  // before the use button set off
  // Long enough for the use button's abandoned 0.2 s wait to run out, so a late arrival would show
  // up here.
  Seconds(0.6f);
  EXPECT_FALSE(In(Use()));
  EXPECT_TRUE(In(X()));
}

TEST_F(GuiControlsTest, ButtonFeedbackLightsActionButtonsAndClicksTheOthers) {
  gui->Controls.Reset();
  gui->Controls.Show();
  // Highlights and clicks are checked without running a frame, so the feedback has to happen
  // inside the call.
  gui->ButtonDown(B::AttackX);
  EXPECT_TRUE(GuiButtonSelect::SpriteX->visible);
  gui->ButtonUp(B::AttackX);
  EXPECT_FALSE(GuiButtonSelect::SpriteX->visible);
  EXPECT_EQ(sounds.clicks, 0);
  gui->ButtonDown(B::Shop);
  gui->ButtonUp(B::Shop);
  EXPECT_EQ(sounds.clicks, 1);
  // The flag is set directly because Hide() would also slide the pictures away.
  gui->Controls.On = false;  // ignored while the controls are off
  gui->ButtonDown(B::Roll);
  gui->ButtonUp(B::ShopOk);
  EXPECT_FALSE(GuiButtonSelect::SpriteRoll->visible);
  EXPECT_EQ(sounds.clicks, 1);
}

TEST_F(GuiControlsTest, StickHatFollowsTheOffsetFromItsCentredPlace) {
  // Neither Reset() nor Show() has run, so the stick feedback has to work straight after start-up.
  gui->JoystickDown();
  EXPECT_TRUE(GuiButtonSelect::SpriteJoystick->visible);
  gui->JoystickUpdate({10, -5});
  // The offset is added to the centred place (135, 133), giving (145, 128).
  EXPECT_EQ(Corner(GuiJoystickHat::Sprite), Vec2(135 + 10, 133 - 5));
  gui->JoystickUp();
  EXPECT_FALSE(GuiButtonSelect::SpriteJoystick->visible);
  EXPECT_EQ(Corner(GuiJoystickHat::Sprite), GuiJoystickHat::Corner());
}

TEST_F(GuiControlsTest, GamePositionsPlaceThePictures) {
  SceneNode* n = engine->CreateNode("Game");
  // The node stays inactive until its positions are set, so the Game wakes up with them in place.
  n->SetActive(false);
  Game* g = n->AddComponent<Game>();
  // The scene's position and the player's offset both move the picture from the layout's corner.
  g->_ButtonXPositon = {-30, 20};
  g->ControlsButtonOffset = {-20, 10};
  g->ControlsJoystickOffset = {4, 6};
  n->SetActive(true);
  // SetUp() started the HUD before this Game existed, so the positions must be picked up after
  // start-up.
  gui->Controls.Reset();
  gui->Controls.Show();
  Seconds(0.2f);
  // Both shifts add up: -30 - 20 = -50 and 20 + 10 = 30, giving (1128, 282). The stick takes its
  // own offset: 135 + 4 and 133 + 6.
  EXPECT_EQ(Corner(X()), Vec2(1178 - 50, 252 + 30));
  gui->JoystickUpdate({0, 0});
  EXPECT_EQ(Corner(GuiJoystickHat::Sprite), Vec2(139, 139));
}

}  // namespace
}  // namespace sk
