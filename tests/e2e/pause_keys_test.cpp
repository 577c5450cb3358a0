// The pause menu of a shipped level played with keys and a pad: Esc and Start pause, the focus
// sits on Resume, Esc and pad B back out of the settings and then resume without pausing again,
// Space on Resume resumes without the hero rolling on the same press.
#include <gtest/gtest.h>

#include <string>

#include "level_fixture.h"
#include "menus/paused.h"
#include "platform/game_time.h"
#include "platform/input/input.h"
#include "platform/render/render_world.h"
#include "platform/render/ui_widget.h"

namespace sk {
namespace {

class PauseKeys : public test::TestLevel {
 protected:
  // Sees the frame's Dodge press as every component of the level would.
  struct DodgeWatch : Component {
    bool saw = false;
    void Update() override { saw = saw || Input::Current().GetButtonDown(E_VirtualButton::Dodge); }
  };
  void Press(InputEvent e) {
    Input::Current().Feed(e);
    Frames(1);
    e.kind = e.kind == InputEvent::E_Kind::KeyDown ? InputEvent::E_Kind::KeyUp : InputEvent::E_Kind::PadButtonUp;
    Input::Current().Feed(e);
    Frames(1);
  }
  void Key(E_Scancode k) { Press(InputEvent::Key(k, true)); }
  void Pad(E_PadButton b) { Press(InputEvent::PadButton(4, b, true)); }
  std::string Focused() {
    UiWidget* w = RenderWorld::Of().Focused();
    return w ? w->Node().Name() : std::string("(none)");
  }
  bool Shown(const char* node) {
    SceneNode* n = engine->FindNode(node);
    return n && n->ActiveInHierarchy();
  }
};

TEST_F(PauseKeys, KeysAndAPadDriveThePauseMenu) {
  Load("level01");
  paused* pause = paused::Instance();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(Focused(), "(none)") << "nothing to focus while fighting";

  Key(kScanEscape);
  ASSERT_TRUE(pause->IsPaused());
  EXPECT_EQ(Focused(), "ResumeButton");
  Key(kScanDown);
  EXPECT_EQ(Focused(), "SettingsButton");
  Key(kScanReturn);
  EXPECT_TRUE(Shown("PauseSettings"));
  Key(kScanEscape);
  EXPECT_FALSE(Shown("PauseSettings")) << "Esc backs out of the settings";
  EXPECT_TRUE(Shown("PauseMenu"));
  EXPECT_TRUE(pause->IsPaused());
  Key(kScanEscape);
  EXPECT_FALSE(pause->IsPaused());
  Frames(2);
  EXPECT_FALSE(pause->IsPaused()) << "the Esc that resumed did not pause again";
  EXPECT_GT(Time::TimeScale(), 0.0f);

  Pad(kPadStart);
  ASSERT_TRUE(pause->IsPaused());
  Pad(kPadB);
  EXPECT_FALSE(pause->IsPaused());

  // Space presses the focused Resume; the same press is not the hero's roll.
  Key(kScanP);
  ASSERT_TRUE(pause->IsPaused());
  ASSERT_EQ(Focused(), "ResumeButton");
  auto* watch = engine->CreateNode("Watch")->AddComponent<DodgeWatch>();
  Frames(1);
  Key(kScanSpace);
  EXPECT_FALSE(pause->IsPaused());
  EXPECT_FALSE(watch->saw);
  for (const std::string& line : log.LinesAtLeast(E_LogSeverity::Error)) ADD_FAILURE() << "logged: " << line;
}

}  // namespace
}  // namespace sk
