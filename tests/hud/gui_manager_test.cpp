// The manager: the black fade layer, the centred message, the saving indicator and its links.
#include <gtest/gtest.h>

#include "hud/gui_elements.h"
#include "hud_fixture.h"
#include "player/i_player_hud.h"
#include "player/i_screen_effects.h"
#include "world/scene_singletons.h"

namespace sk {
namespace {

class GuiManagerTest : public test::HudTest {
 protected:
  // A hidden layer counts as clear, whatever alpha its colour still holds.
  float Alpha() const { return gui->Fade->visible ? gui->Fade->color.a : 0.0f; }
};

TEST_F(GuiManagerTest, LevelOpensWithAOneSecondFadeFromBlack) {
  // No fade is asked for: starting the manager begins it. The 0.03 tolerance below is just under
  // two frames of a one-second fade, which covers the frame MakeHud() has already run.
  MakeHud();
  EXPECT_TRUE(gui->Fade->visible);
  EXPECT_NEAR(gui->Fade->width, 1280, 0);
  Seconds(0.5f);
  EXPECT_NEAR(Alpha(), 0.5f, 0.03f);
  EXPECT_EQ(gui->Fade->color.r, 0);  // black
  Seconds(0.55f);
  EXPECT_FALSE(gui->Fade->visible);
  EXPECT_EQ(gui->currentAlpha, 0);
}

TEST_F(GuiManagerTest, FadesCoverTheirDistanceLinearlyAndStopAtTheTarget) {
  MakeHud();
  // Lets the opening fade finish, so the first step starts from a clear screen.
  Seconds(1.1f);
  // Steps run in sequence, each starting from the alpha the one before left, so their order
  // matters. The fourth starts at 0.35 with a full second to go: after 0.6 s, 0.35 * 0.4 = 0.14 is
  // left.
  struct Step {
    bool out;
    float duration, to, after, alpha;
  } steps[] = {
      {true, 0.2f, 0.7f, 0.1f, 0.35f},  // the shop's dimming, half-way
      {true, 0.2f, 0.7f, 0.3f, 0.7f},   // and held there
      {false, 1.0f, 0.0f, 0.5f, 0.35f},
      {false, 1.0f, 0.0f, 0.6f, 0.14f},  // asked again: what is left, over the whole second
      {false, 1.0f, 0.0f, 1.1f, 0.0f},
      {true, 0.0f, 1.0f, 0.02f, 1.0f},  // no duration: at once
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.after);
    if (s.out)
      gui->FadeOut(s.duration, s.to);
    else
      gui->FadeIn(s.duration, s.to);
    // The last step's 0.02 s rounds to a single frame, which is all a fade without a duration may
    // take.
    Seconds(s.after);
    EXPECT_NEAR(Alpha(), s.alpha, 0.03f);
  }
}

TEST_F(GuiManagerTest, MessagesTakeTheirElementsPlaceAndNoneHides) {
  MakeHud();
  SpriteQuad* m = gui->Message.MessageSprite;
  EXPECT_FALSE(m->visible);
  gui->ShowMessage(GameHud::E_Message::E_DEATH);
  const GuiMessageDeath& death = *GuiMessageDeath::Instance();
  EXPECT_TRUE(m->visible);
  EXPECT_EQ(Corner(m), death.Corner());
  EXPECT_EQ(m->width, death.Size().x);
  // The picture's lower edge is atlas row 418 counted from the top; adding 0.5 rounds to the
  // nearest pixel.
  EXPECT_EQ(static_cast<int>(m->uvLowerLeft.y * 1024 + 0.5f), 1024 - 418);
  gui->ShowMessage(GuiManager::E_HudMessageType::E_GO);  // shown as last set
  EXPECT_TRUE(m->visible);
  EXPECT_EQ(Corner(m), death.Corner());
  gui->ShowMessage(GameHud::E_Message::E_NONE);
  EXPECT_FALSE(m->visible);
  EXPECT_EQ(gui->Message.CurrentMessage, GuiManager::E_HudMessageType::E_NONE);
}

TEST_F(GuiManagerTest, SavingIndicatorShowsForThreeSecondsAfterTheLastSave) {
  SceneNode* saving = engine->CreateNode("SaveGame");
  saving->SetActive(false);
  MakeHud();
  // Linked after start-up, so the manager has to look the node up when a save is shown.
  gui->SaveGame = saving->Handle();
  gui->ShowSaveProgress();
  EXPECT_TRUE(saving->ActiveSelf());
  Seconds(2);
  gui->ShowSaveProgress();  // a second save starts the three seconds again
  // Four seconds after the first save but two after the second: a first timer left running would
  // have hidden the node at three.
  Seconds(2);
  EXPECT_TRUE(saving->ActiveSelf());
  Seconds(1.1f);
  EXPECT_FALSE(saving->ActiveSelf());
}

TEST_F(GuiManagerTest, RegistersWhileAliveAndIsClearedWithTheSceneSingletons) {
  MakeHud();
  EXPECT_EQ(GuiManager::Instance(), gui);
  EXPECT_EQ(GameLinks::hud, gui);
  EXPECT_EQ(PlayerHud::Instance(), gui);
  EXPECT_EQ(IScreenEffects::Instance(), gui);
  // Clears the links while the old manager still exists; the next MakeHud() must then be able to
  // register a second one.
  ClearSceneSingletons();
  EXPECT_EQ(GuiManager::Instance(), nullptr);
  EXPECT_EQ(GameLinks::hud, nullptr);
  EXPECT_EQ(PlayerHud::Instance(), nullptr);
  MakeHud();
  ASSERT_EQ(GuiManager::Instance(), gui);
  engine->Destroy(&gui->Node());
  // The destruction is given a frame to take effect. From here on gui dangles and may not be used.
  Frames(1, kDt);
  EXPECT_EQ(GuiManager::Instance(), nullptr);
  EXPECT_EQ(IScreenEffects::Instance(), nullptr);
}

TEST_F(GuiManagerTest, WithoutASpriteLayerEveryCallIsHarmless) {
  // DefaultSpriteUI is left unset and the node has no SpriteUI, so the manager doesn't start.
  // Calls go through bare because the fixture's gui and ui are null in this test.
  GuiManager* bare = engine->CreateNode("GUI")->AddComponent<GuiManager>();
  Frames(1, kDt);
  bare->Reset();
  bare->SetHealthPercent(5, 10);
  bare->SetMoney(0, 10);
  bare->ShowComboProgress({E_AttackType::X});
  bare->ShowComboMessage(1);
  bare->ShowBloodSplash();
  bare->ShowMessage(GameHud::E_Message::E_DEATH);
  bare->ButtonUp(GuiControls::E_ButtonsName::Shop);
  // Gives time to routines the calls may have begun, so a late use of a missing quad would show as
  // well.
  Seconds(1);
  EXPECT_FALSE(bare->Started());
}

}  // namespace
}  // namespace sk
