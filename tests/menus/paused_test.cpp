/*
 * Drives the pause component through messages, the keyboard and loss of window focus, and checks
 * the game speed and which panels are shown. Pausing sets the speed to 0 and swaps the controls
 * and the HUD for the pause panel; resuming reverses the swap and sets a fixed speed. Leaving for
 * the menu goes through a timed wait, so its test advances time in steps.
 */
#include "menus/paused.h"
#include "menu_fixture.h"
#include "platform/game_time.h"
#include "player/time_scaler.h"

namespace sk::test {
namespace {

class PausedTest : public MenuTest {
 protected:
  // The time scaler exists before the pause component starts. The pause node stays inactive until
  // its panels are wired and the pause panel is hidden.
  PausedTest() {
    scaler = Node("TimeScaler")->AddComponent<TimeScaler>();
    SceneNode* n = Node("Pause");
    n->SetActive(false);
    pause = n->AddComponent<paused>();
    pause->pauseMenuUI = Node("PauseMenu")->Handle();
    pause->mobileInput = Node("Controls")->Handle();
    pause->hud = Node("Hud")->Handle();
    engine->FindNode("PauseMenu")->SetActive(false);
    n->SetActive(true);
    Frames(1);
  }
  bool Shown(const char* name) { return engine->FindNode(name)->ActiveSelf(); }
  TimeScaler* scaler = nullptr;
  paused* pause = nullptr;
};

TEST_F(PausedTest, PauseFreezesGameTimeAndSwapsThePanels) {
  EXPECT_EQ(paused::Instance(), pause);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.6f);
  Send(&pause->Node(), "Pause");
  Frames(1);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
  // The scaler's own value must be 0 too, not just the engine's.
  EXPECT_FLOAT_EQ(scaler->timeScale, 0);
  EXPECT_TRUE(Shown("PauseMenu"));
  EXPECT_FALSE(Shown("Controls"));
  EXPECT_FALSE(Shown("Hud"));
  float level = Time::TimeSinceLevelLoad();
  Frames(30);
  EXPECT_FLOAT_EQ(Time::TimeSinceLevelLoad(), level) << "scaled deadlines stand still";
}

TEST_F(PausedTest, ResumeAlwaysRestoresItsOwnSpeed) {
  for (const char* op : {"Resume", "ResumeButton"}) {
    Send(&pause->Node(), "Pause");
    Frames(1);
    Send(&pause->Node(), op);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.5f) << op << ": not the 1.6 that ran before";
    EXPECT_FALSE(Shown("PauseMenu"));
    EXPECT_TRUE(Shown("Controls"));
    EXPECT_TRUE(Shown("Hud"));
  }
}

TEST_F(PausedTest, SettingsHideAndShowThePausePanel) {
  Send(&pause->Node(), "Pause");
  Send(&pause->Node(), "SettingsButton");
  EXPECT_FALSE(Shown("PauseMenu"));
  Send(&pause->Node(), "SettingsBack");
  EXPECT_TRUE(Shown("PauseMenu"));
}

TEST_F(PausedTest, QuitRestoresNormalSpeedThenLeavesForTheMenu) {
  Send(&pause->Node(), "Pause");
  Frames(1);
  Send(&pause->Node(), "Quit");
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1) << "at once, so the wait can run";
  // The wait lies between 1.0 and 1.2 seconds: nothing is called after the first step, and the
  // menu is loaded by the end of the second.
  Seconds(1.0f);
  EXPECT_TRUE(game->calls.empty());
  Seconds(0.2f);
  EXPECT_EQ(game->Last(), "LoadMainMenu");
}

TEST_F(PausedTest, PauseKeyToggles) {
  In().Feed(InputEvent::Key(kScanEscape, true));
  Frames(1);
  // The release is needed, because a key still held would not count as a second press.
  In().Feed(InputEvent::Key(kScanEscape, false));
  Frames(1);
  EXPECT_TRUE(pause->IsPaused());
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
  In().Feed(InputEvent::Key(kScanEscape, true));
  Frames(1);
  EXPECT_FALSE(pause->IsPaused());
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.5f);
}

// Losing the window pauses and stays paused: a second loss while paused does not resume.
TEST_F(PausedTest, FocusLossPausesAndNeverResumes) {
  In().Feed(InputEvent::FocusGone());
  Frames(1);
  EXPECT_TRUE(pause->IsPaused());
  EXPECT_TRUE(Shown("PauseMenu"));
  In().Feed(InputEvent::FocusGone());
  Frames(1);
  EXPECT_TRUE(pause->IsPaused());
}

}  // namespace
}  // namespace sk::test
