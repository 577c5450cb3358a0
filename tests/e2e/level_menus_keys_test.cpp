// The menus of a shipped level played with keys and a pad. The pause menu: Esc and Start pause,
// the focus sits on Resume, Esc and pad B back out of the settings and then resume without
// pausing again, Space on Resume resumes without the hero rolling on the same press. The shop
// (sprite buttons): Tab or pad Back opens it, the focus walks its items, Enter opens an item's
// buy dialog and buys, Esc backs out of the dialog and closes the shop without pausing.
#include <gtest/gtest.h>

#include <string>

#include "level_fixture.h"
#include "menus/paused.h"
#include "world/game.h"
#include "platform/game_time.h"
#include "platform/input/input.h"
#include "platform/render/render_world.h"
#include "platform/render/ui_widget.h"

namespace sk {
namespace {

class LevelMenuKeys : public test::TestLevel {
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

TEST_F(LevelMenuKeys, KeysAndAPadDriveThePauseMenu) {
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
  EXPECT_EQ(Focused(), "SettingsButton") << "back on the entry it left by";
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

TEST_F(LevelMenuKeys, KeysAndAPadDriveTheShop) {
  Load("level01");
  Game* g = Game::Instance();
  ASSERT_NE(g, nullptr);
  g->SetMoney(5000);
  Key(kScanTab);
  Frames(30);  // the shop opens over 0.3 s
  ASSERT_EQ(g->GameState(), E_GameState::Shop);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  const std::string first = Focused();
  EXPECT_EQ(first.rfind("ControlArea", 0), 0u) << first;
  Key(kScanRight);
  Key(kScanDown);
  EXPECT_NE(Focused(), first) << "the focus walks the shop's items";

  // An item's dialog: Enter opens it with Buy focused, Esc backs out to the item.
  const std::string item = Focused();
  const int money = g->Money();
  Key(kScanReturn);
  Frames(2);
  EXPECT_EQ(Focused(), "ControlArea16") << "the dialog starts on Buy";
  Key(kScanEscape);
  Frames(2);
  EXPECT_EQ(Focused(), item) << "back on the item the dialog came from";
  EXPECT_EQ(g->Money(), money);
  Key(kScanReturn);
  Frames(2);
  Key(kScanReturn);  // Buy
  Frames(2);
  EXPECT_LT(g->Money(), money) << "bought from the keyboard";

  // Esc closes the shop (Back) and does not pause the game behind it.
  Key(kScanEscape);
  Frames(5);
  EXPECT_NE(g->GameState(), E_GameState::Shop);
  ASSERT_NE(paused::Instance(), nullptr);
  EXPECT_FALSE(paused::Instance()->IsPaused());
  EXPECT_EQ(Focused(), "(none)") << "back in the fight, nothing takes the keys";

  // The pad's Back opens it too, and B closes it.
  Pad(kPadBack);
  Frames(30);
  EXPECT_EQ(g->GameState(), E_GameState::Shop);
  Pad(kPadB);
  Frames(5);
  EXPECT_NE(g->GameState(), E_GameState::Shop);
  for (const std::string& line : log.LinesAtLeast(E_LogSeverity::Error)) ADD_FAILURE() << "logged: " << line;
}

}  // namespace
}  // namespace sk
