// Keyboard and pad focus over widgets: moving, pressing, cancelling, dialogs taking and giving
// back the focus, pointers sharing it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/render/render_world.h"
#include "platform/render/ui_button.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_navigator.h"
#include "platform/render/ui_pointer.h"
#include "platform/render/ui_slider.h"
#include "platform/render/ui_toggle.h"
#include "support/engine_fixture.h"

namespace sk {
namespace {

class NavigatorTest : public test::EngineTest {
 protected:
  // Records clicks by the button's node name, and whether this frame's Update still saw Pause.
  struct Screen : Component {
    std::vector<std::string> clicks;
    bool sawPause = false;
    void Update() override { sawPause = sawPause || Input::Current().GetButtonDown(E_VirtualButton::Pause); }
  };
  NavigatorTest() {
    RenderWorld::Of().SetTargetSize(1280, 720);
    screen = engine->CreateNode("Screen")->AddComponent<Screen>();
  }
  // A button at a reference-pixel offset from the screen centre; its click reports its name.
  UiButton* Button(const char* name, Vec2 offset, SceneNode* parent = nullptr, bool cancel = false,
                   bool defaultFocus = false) {
    SceneNode* n = engine->CreateNode(name, parent);
    n->SetActive(false);
    auto* b = n->AddComponent<UiButton>();
    b->offset = offset;
    b->size = {200, 50};
    b->cancel = cancel;
    b->defaultFocus = defaultFocus;
    b->message = "OnClick";
    n->AddComponent<Forward>()->to = screen;
    n->SetActive(true);
    return b;
  }
  // Buttons send their message to their own node; this passes the name on.
  struct Forward : Component {
    Screen* to = nullptr;
    void HandleMessage(MessageId, const MessageArg&) override {
      to->clicks.push_back(Node().Name());
    }
  };
  void Key(E_Scancode k) {
    In().Feed(InputEvent::Key(k, true));
    Frames(1);
    In().Feed(InputEvent::Key(k, false));
    Frames(1);
  }
  void Pad(E_PadButton p) {
    In().Feed(InputEvent::PadButton(1, p, true));
    Frames(1);
    In().Feed(InputEvent::PadButton(1, p, false));
    Frames(1);
  }
  Input& In() { return Input::Current(); }
  std::string Focused() {
    UiWidget* f = RenderWorld::Of().Focused();
    return f ? f->Node().Name() : std::string("(none)");
  }
  Screen* screen;
};

TEST_F(NavigatorTest, KeysAndPadMoveTheFocusAndPressWhatItIsOn) {
  Button("Top", {0, 100});
  Button("Middle", {0, 0});
  Button("Bottom", {0, -100});
  Button("Right", {300, 0});
  Frames(1);
  EXPECT_EQ(Focused(), "Top") << "a new screen starts at its top";
  struct Step {
    InputEvent press, release;
    const char* focus;
  } steps[] = {
      {InputEvent::Key(kScanDown, true), InputEvent::Key(kScanDown, false), "Middle"},
      {InputEvent::Key(kScanD, true), InputEvent::Key(kScanD, false), "Right"},
      {InputEvent::PadButton(1, kPadDpadLeft, true), InputEvent::PadButton(1, kPadDpadLeft, false), "Middle"},
      {InputEvent::PadAxisMoved(1, kPadLeftY, 0.9f), InputEvent::PadAxisMoved(1, kPadLeftY, 0), "Bottom"},
      {InputEvent::Key(kScanS, true), InputEvent::Key(kScanS, false), "Bottom"},  // nothing further down
      {InputEvent::Key(kScanUp, true), InputEvent::Key(kScanUp, false), "Middle"},
  };
  for (const Step& s : steps) {
    In().Feed(s.press);
    Frames(1);
    In().Feed(s.release);
    Frames(1);
    EXPECT_EQ(Focused(), s.focus) << s.press.code;
  }
  Key(kScanReturn);
  Key(kScanSpace);
  Pad(kPadA);
  EXPECT_EQ(screen->clicks, (std::vector<std::string>{"Middle", "Middle", "Middle"}));
}

// A tap that goes down and up between two frames (a quick finger, a slow frame) still moves the
// focus, once.
TEST_F(NavigatorTest, ATapWithinOneFrameMovesOnce) {
  for (int i = 0; i < 4; ++i) Button(("Row" + std::to_string(i)).c_str(), {0, 150 - i * 100.0f});
  Frames(1);
  struct Tap {
    InputEvent down, up;
  } taps[] = {
      {InputEvent::Key(kScanDown, true), InputEvent::Key(kScanDown, false)},
      {InputEvent::PadButton(1, kPadDpadDown, true), InputEvent::PadButton(1, kPadDpadDown, false)},
  };
  int row = 0;
  for (const Tap& t : taps) {
    In().Feed(t.down);
    In().Feed(t.up);
    Frames(40);  // past the repeat delay: nothing more
    EXPECT_EQ(Focused(), "Row" + std::to_string(++row)) << t.down.code;
  }
}

// The game's bindings may move keys around (a rebind swapped Space onto Move Up and the Up
// arrow onto Dodge): the menus keep their own keys.
TEST_F(NavigatorTest, RebindingTheGameLeavesTheMenuKeysAlone) {
  InputBindings t = InputBindings::Defaults();
  BindingTarget up, dodge;
  ASSERT_TRUE(FindBindingTarget("Vertical+", up) && FindBindingTarget("Dodge", dodge));
  const BindingTarget group[] = {up, dodge};
  t.RebindKey(dodge, kScanUp, group);
  ASSERT_TRUE(HasKey(t.Slots(up), kScanSpace));
  In().SetBindings(t);
  Button("Top", {0, 100});
  Button("Bottom", {0, -100});
  Frames(1);
  Key(kScanDown);
  ASSERT_EQ(Focused(), "Bottom");
  Key(kScanSpace);
  EXPECT_EQ(Focused(), "Bottom") << "Space presses; it does not move";
  EXPECT_EQ(screen->clicks, (std::vector<std::string>{"Bottom"}));
  Key(kScanUp);
  EXPECT_EQ(Focused(), "Top");
}

TEST_F(NavigatorTest, AHeldDirectionRepeatsAfterADelayInUnscaledTime) {
  for (int i = 0; i < 6; ++i) Button(("Row" + std::to_string(i)).c_str(), {0, 250 - i * 100.0f});
  Frames(1);
  Time::SetTimeScale(0);  // a paused game's menu
  In().Feed(InputEvent::Key(kScanDown, true));
  Frames(1);
  EXPECT_EQ(Focused(), "Row1");
  Frames(18);  // 0.3 s: still inside the delay
  EXPECT_EQ(Focused(), "Row1");
  Frames(12);  // 0.5 s: the delay and one repeat
  EXPECT_EQ(Focused(), "Row2");
  Frames(8);
  EXPECT_EQ(Focused(), "Row3");
  In().Feed(InputEvent::Key(kScanDown, false));
  Frames(30);
  EXPECT_EQ(Focused(), "Row3");
}

TEST_F(NavigatorTest, SlidersMoveSidewaysAndTogglesFlip) {
  SceneNode* sn = engine->CreateNode("Volume");
  sn->SetActive(false);
  auto* slider = sn->AddComponent<UiSlider>();
  slider->offset = {0, 100};
  slider->size = {300, 30};
  slider->minValue = -80;
  slider->maxValue = 0;
  slider->value = -40;
  SceneNode* tn = engine->CreateNode("Counter");
  tn->SetActive(false);
  auto* toggle = tn->AddComponent<UiToggle>();
  toggle->size = {300, 30};
  sn->SetActive(true);
  tn->SetActive(true);
  Frames(1);
  EXPECT_EQ(Focused(), "Volume");
  Key(kScanRight);
  EXPECT_FLOAT_EQ(slider->value, -36);
  Key(kScanA);
  Key(kScanA);
  EXPECT_FLOAT_EQ(slider->value, -44);
  EXPECT_EQ(Focused(), "Volume") << "sideways stays on the slider";
  Key(kScanDown);
  EXPECT_EQ(Focused(), "Counter");
  Key(kScanReturn);
  EXPECT_TRUE(toggle->isOn);
  Pad(kPadA);
  EXPECT_FALSE(toggle->isOn);
}

// A dialog with a veil that takes clicks: the focus goes to its default, stays inside, Esc and
// pad B press its cancel button without the game also seeing Esc as Pause, and the focus comes
// back to the button that opened it.
TEST_F(NavigatorTest, DialogsTakeTheFocusAndGiveItBack) {
  Button("Open", {-300, 0});
  Button("Other", {300, 0});
  Frames(1);
  Key(kScanRight);
  ASSERT_EQ(Focused(), "Other");
  SceneNode* dialog = engine->CreateNode("Dialog");
  dialog->SetActive(false);
  auto* veil = engine->CreateNode("Veil", dialog)->AddComponent<UiImage>();
  veil->size = {1280, 720};
  veil->order = 10;
  veil->raycastTarget = true;
  UiButton* yes = Button("Yes", {-120, 0}, dialog);
  UiButton* no = Button("No", {120, 0}, dialog, true, true);
  yes->order = no->order = 11;
  dialog->SetActive(true);
  Frames(1);
  EXPECT_EQ(Focused(), "No");
  for (E_Scancode k : {kScanRight, kScanUp, kScanDown, kScanRight}) Key(k);
  EXPECT_EQ(Focused(), "No") << "nothing under the veil is reachable";
  Key(kScanLeft);
  EXPECT_EQ(Focused(), "Yes");
  screen->sawPause = false;
  In().Feed(InputEvent::Key(kScanEscape, true));
  Frames(1);
  EXPECT_EQ(screen->clicks, (std::vector<std::string>{"No"}));
  EXPECT_FALSE(screen->sawPause) << "the menu's Esc is not the game's";
  In().Feed(InputEvent::Key(kScanEscape, false));
  dialog->SetActive(false);
  Frames(1);
  EXPECT_EQ(Focused(), "Other");

  // With no cancel widget reachable, Esc is the game's again; pad B works the same as Esc.
  Key(kScanEscape);
  EXPECT_TRUE(screen->sawPause);
  dialog->SetActive(true);
  Frames(1);
  Pad(kPadB);
  EXPECT_EQ(screen->clicks, (std::vector<std::string>{"No", "No"}));
}

TEST_F(NavigatorTest, PointersShareTheFocusAndAHoldStopsKeys) {
  UiButton* left = Button("Left", {-300, 0});
  Button("Right", {300, 0});
  Frames(1);
  RenderWorld& world = RenderWorld::Of();
  PixelRect r = left->ScreenRect(1280, 720);
  Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
  Key(kScanRight);
  ASSERT_EQ(Focused(), "Right");
  In().Feed(InputEvent::MouseMoved(centre));
  Frames(1);
  EXPECT_EQ(Focused(), "Left") << "the mouse over a widget focuses it";
  Key(kScanRight);
  EXPECT_EQ(Focused(), "Right") << "a resting mouse does not pull the focus back";
  UiPointer finger;
  finger.Down(centre);
  finger.Up(centre);
  EXPECT_EQ(world.Focused(), left) << "a tap focuses what it pressed";
  EXPECT_EQ(screen->clicks, (std::vector<std::string>{"Left"}));

  UiNavigator::Of().Hold(true);
  Key(kScanRight);
  Key(kScanReturn);
  EXPECT_EQ(Focused(), "Left");
  EXPECT_EQ(screen->clicks.size(), 1u) << "a rebinding screen hears the keys alone";
  UiNavigator::Of().Hold(false);
  Key(kScanReturn);
  EXPECT_EQ(screen->clicks.size(), 2u);
}

}  // namespace
}  // namespace sk
