/*
 * Drives Input with hand-made events and reads back the buttons, axes and screen state that come
 * out. Feed and the SetVirtual calls change what is held at once, while the down and up edges last
 * until EndOfFrame, so the place of that call in a test decides what it can observe. Bindings are
 * a separate value: a test copies them, edits the copy and hands it back, or sends it through text
 * with Save and Load. LogCapture is used where a misuse must leave a line in the log.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/log.h"

namespace sk {
namespace {

using B = E_VirtualButton;
using A = E_VirtualAxis;

// Takes a press and its release through three frames: the down edge shows in the first only, held
// lasts until the release, and the up edge is gone after the following EndOfFrame.
TEST(InputMapping, EveryDefaultButtonBinding) {
  struct Case {
    InputEvent press, release;
    B button;
  } cases[] = {
      {InputEvent::Key(kScanJ, true), InputEvent::Key(kScanJ, false), B::AttackX},
      {InputEvent::Key(kScanK, true), InputEvent::Key(kScanK, false), B::AttackO},
      {InputEvent::Key(kScanSpace, true), InputEvent::Key(kScanSpace, false), B::Dodge},
      {InputEvent::Key(kScanE, true), InputEvent::Key(kScanE, false), B::Use},
      {InputEvent::Key(kScanReturn, true), InputEvent::Key(kScanReturn, false), B::Continue},
      {InputEvent::Key(kScanKeypadEnter, true), InputEvent::Key(kScanKeypadEnter, false), B::Continue},
      {InputEvent::Key(kScanDelete, true), InputEvent::Key(kScanDelete, false), B::Delete},
      {InputEvent::Key(kScanEscape, true), InputEvent::Key(kScanEscape, false), B::Pause},
      {InputEvent::Key(kScanTab, true), InputEvent::Key(kScanTab, false), B::Shop},
      {InputEvent::PadButton(7, kPadBack, true), InputEvent::PadButton(7, kPadBack, false), B::Shop},
      {InputEvent::PadButton(7, kPadX, true), InputEvent::PadButton(7, kPadX, false), B::AttackX},
      {InputEvent::PadButton(7, kPadY, true), InputEvent::PadButton(7, kPadY, false), B::AttackO},
      {InputEvent::PadButton(7, kPadA, true), InputEvent::PadButton(7, kPadA, false), B::Dodge},
      {InputEvent::PadButton(7, kPadA, true), InputEvent::PadButton(7, kPadA, false), B::Continue},
      {InputEvent::PadButton(7, kPadB, true), InputEvent::PadButton(7, kPadB, false), B::Use},
      {InputEvent::PadButton(7, kPadStart, true), InputEvent::PadButton(7, kPadStart, false), B::Pause},
  };
  for (const Case& c : cases) {
    // A new Input per case, so nothing held by the previous binding can leak into the check of the
    // other buttons.
    Input in;
    std::string what = std::string(VirtualButtonName(c.button)) + " from code " + std::to_string(c.press.code);
    in.Feed(c.press);
    EXPECT_TRUE(in.GetButtonDown(c.button)) << what;
    EXPECT_TRUE(in.GetButton(c.button)) << what;
    EXPECT_FALSE(in.GetButtonUp(c.button)) << what;
    // Only the buttons this physical input is bound to are held (A and Start serve two each).
    const InputBindings defaults = InputBindings::Defaults();
    for (int other = 0; other < kVirtualButtonCount; ++other) {
      auto o = static_cast<B>(other);
      const ButtonBinding& bb = defaults.Button(o);
      // Key and pad codes are separate number ranges, so the event kind decides which half of the
      // binding the code is looked up in.
      bool bound = c.press.kind == InputEvent::E_Kind::KeyDown ? HasKey(bb, static_cast<E_Scancode>(c.press.code))
                                                              : HasPadButton(bb, static_cast<E_PadButton>(c.press.code));
      EXPECT_EQ(in.GetButton(o), bound) << what << ", " << VirtualButtonName(o);
    }
    in.EndOfFrame();
    EXPECT_FALSE(in.GetButtonDown(c.button)) << what;
    EXPECT_TRUE(in.GetButton(c.button)) << what;
    in.Feed(c.release);
    EXPECT_TRUE(in.GetButtonUp(c.button)) << what;
    EXPECT_FALSE(in.GetButton(c.button)) << what;
    in.EndOfFrame();
    EXPECT_FALSE(in.GetButtonUp(c.button)) << what;
  }
}

// Erasing the saves starts from the Delete key alone: Backspace and the pad's Back never press it.
TEST(InputMapping, OnlyTheDeleteKeyPressesDelete) {
  // The pad's Back is bound to Shop by default, so it does press something, just not Delete.
  const InputEvent presses[] = {InputEvent::Key(kScanBackspace, true), InputEvent::PadButton(7, kPadBack, true)};
  for (const InputEvent& e : presses) {
    Input in;
    in.Feed(e);
    EXPECT_FALSE(in.GetButton(B::Delete)) << e.code;
  }
}

TEST(InputMapping, EveryDefaultAxisBinding) {
  // Stick values are rescaled beyond the dead zone so that full tilt still gives 1: 0.6 becomes
  // (0.6 - 0.2) / (1 - 0.2) = 0.5, and 0.15 falls inside the zone and gives 0. The vertical stick
  // is inverted, so 0.6 reads as -0.5. The right stick has no default axis.
  struct Case {
    InputEvent event;
    A axis;
    float value;
  } cases[] = {
      {InputEvent::Key(kScanA, true), A::Horizontal, -1},
      {InputEvent::Key(kScanD, true), A::Horizontal, 1},
      {InputEvent::Key(kScanLeft, true), A::Horizontal, -1},
      {InputEvent::Key(kScanRight, true), A::Horizontal, 1},
      {InputEvent::Key(kScanW, true), A::Vertical, 1},
      {InputEvent::Key(kScanS, true), A::Vertical, -1},
      {InputEvent::Key(kScanUp, true), A::Vertical, 1},
      {InputEvent::Key(kScanDown, true), A::Vertical, -1},
      {InputEvent::PadButton(1, kPadDpadLeft, true), A::Horizontal, -1},
      {InputEvent::PadButton(1, kPadDpadRight, true), A::Horizontal, 1},
      {InputEvent::PadButton(1, kPadDpadUp, true), A::Vertical, 1},
      {InputEvent::PadButton(1, kPadDpadDown, true), A::Vertical, -1},
      {InputEvent::PadAxisMoved(1, kPadLeftX, 0.6f), A::Horizontal, 0.5f},  // past the 0.2 dead zone
      {InputEvent::PadAxisMoved(1, kPadLeftX, -1.0f), A::Horizontal, -1},
      {InputEvent::PadAxisMoved(1, kPadLeftX, 0.15f), A::Horizontal, 0},
      {InputEvent::PadAxisMoved(1, kPadLeftY, -1.0f), A::Vertical, 1},  // stick up is forward
      {InputEvent::PadAxisMoved(1, kPadLeftY, 0.6f), A::Vertical, -0.5f},
      {InputEvent::PadAxisMoved(1, kPadRightX, 1.0f), A::Horizontal, 0},
  };
  for (const Case& c : cases) {
    Input in;
    in.Feed(c.event);
    A other = c.axis == A::Horizontal ? A::Vertical : A::Horizontal;
    EXPECT_NEAR(in.GetAxis(c.axis), c.value, 1e-5f) << VirtualAxisName(c.axis) << " code " << c.event.code;
    // Exact zero is expected here, as nothing has touched the other axis; the bound axis gets a
    // tolerance because of the dead zone arithmetic.
    EXPECT_EQ(in.GetAxis(other), 0.0f) << "code " << c.event.code;
    // Directions must not double as buttons, the D-pad included, although it arrives as pad button
    // events.
    for (int b = 0; b < kVirtualButtonCount; ++b) EXPECT_FALSE(in.GetButton(static_cast<B>(b)));
  }
}

TEST(InputMapping, AxisSourcesCombine) {
  Input in;
  in.Feed(InputEvent::Key(kScanA, true));
  in.Feed(InputEvent::Key(kScanD, true));
  EXPECT_EQ(in.GetAxis(A::Horizontal), 0.0f);  // opposite keys cancel
  in.Feed(InputEvent::Key(kScanA, false));
  // The keys are summed among themselves, but separate sources are not: D at 1 and the virtual
  // axis at -0.3 give 1, not 0.7.
  in.SetVirtualAxis(A::Horizontal, -0.3f);
  EXPECT_EQ(in.GetAxis("Horizontal"), 1.0f);  // the strongest source wins
  in.Feed(InputEvent::Key(kScanD, false));
  // Strength goes by magnitude. With D released, a plain maximum of 0 and -0.3 would wrongly give
  // 0.
  EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), -0.3f);
  // A virtual value beyond the range is read back clamped to 1.
  in.SetVirtualAxis(A::Vertical, 7.0f);
  EXPECT_EQ(in.GetAxis(A::Vertical), 1.0f);
}

TEST(InputMapping, ButtonHeldWhileAnySourceHoldsIt) {
  Input in;
  in.Feed(InputEvent::Key(kScanJ, true));
  in.Feed(InputEvent::PadButton(3, kPadX, true));
  in.SetVirtualButton(B::AttackX, true);
  // Ends the frame of the press, so the releases below are judged on their own.
  in.EndOfFrame();
  in.Feed(InputEvent::Key(kScanJ, false));
  in.Feed(InputEvent::PadButton(3, kPadX, false));
  // Key and pad have let go but the virtual button still holds, so there is no up edge until the
  // last source releases.
  EXPECT_TRUE(in.GetButton(B::AttackX));
  EXPECT_FALSE(in.GetButtonUp(B::AttackX));
  in.SetVirtualButton(B::AttackX, false);
  EXPECT_TRUE(in.GetButtonUp(B::AttackX));
  in.EndOfFrame();
  // Key repeat and a second down of the same key make no new press.
  in.Feed(InputEvent::Key(kScanK, true));
  in.EndOfFrame();
  // K was never released, so this down is a repeat. LastKeyPressed was cleared by EndOfFrame and
  // must not be set again by it.
  in.Feed(InputEvent::Key(kScanK, true));
  EXPECT_FALSE(in.GetButtonDown(B::AttackO));
  EXPECT_EQ(in.LastKeyPressed(), kScanNone);
}

TEST(InputMapping, TapInsideOneFrameIsPressedAndReleased) {
  Input in;
  // Both events arrive before EndOfFrame. Code that only compared the held state between frames
  // would miss the tap, so the edges have to be recorded as the events are fed.
  in.Feed(InputEvent::Key(kScanSpace, true));
  in.Feed(InputEvent::Key(kScanSpace, false));
  EXPECT_TRUE(in.GetButtonDown("Dodge"));
  EXPECT_TRUE(in.GetButtonUp("Dodge"));
  EXPECT_FALSE(in.GetButton("Dodge"));
  EXPECT_EQ(in.LastKeyPressed(), kScanSpace);
}

TEST(InputMapping, FocusLossAndUnpluggedPadsRelease) {
  Input in;
  in.Feed(InputEvent::Key(kScanD, true));
  in.Feed(InputEvent::PadButton(5, kPadY, true));
  in.Feed(InputEvent::PadButton(6, kPadB, true));
  in.Feed(InputEvent::PadAxisMoved(6, kPadLeftY, 1.0f));
  in.EndOfFrame();
  // Held state is kept per pad: pad 5 takes only its Y button with it, while the B button and the
  // stick of pad 6 stay in force.
  in.Feed(InputEvent::PadGone(5));
  EXPECT_TRUE(in.GetButtonUp(B::AttackO));
  EXPECT_TRUE(in.GetButton(B::Use));
  EXPECT_EQ(in.GetAxis(A::Vertical), -1.0f);
  in.Feed(InputEvent::PadGone(6));
  EXPECT_EQ(in.GetAxis(A::Vertical), 0.0f);
  // No key-up for D is ever fed; losing focus has to release it, or the player would keep walking.
  in.Feed(InputEvent::FocusGone());
  EXPECT_EQ(in.GetAxis(A::Horizontal), 0.0f);
  EXPECT_FALSE(in.KeyHeld(kScanD));
}

TEST(InputMapping, RebindingAppliesAtOnceAndKeepsLayoutsByPosition) {
  Input in;
  in.Feed(InputEvent::Key(kScanJ, true));
  in.EndOfFrame();
  // This is a copy, so the edits below have no effect on the input until SetBindings.
  InputBindings t = in.Bindings();
  t.BindKey(B::AttackX, 0, kScanL);
  t.BindAxisKey(A::Vertical, true, 0, kScanI);
  t.BindPadButton(B::Dodge, 0, kPadRightShoulder);
  in.SetBindings(t);
  // The up edge comes from SetBindings itself, which works out the held buttons anew; J is still
  // physically down.
  EXPECT_TRUE(in.GetButtonUp(B::AttackX));  // J no longer holds it
  in.Feed(InputEvent::Key(kScanL, true));
  EXPECT_TRUE(in.GetButtonDown(B::AttackX));
  in.Feed(InputEvent::Key(kScanI, true));
  EXPECT_EQ(in.GetAxis(A::Vertical), 1.0f);
  in.Feed(InputEvent::PadButton(0, kPadRightShoulder, true));
  EXPECT_TRUE(in.GetButton(B::Dodge));

  LogCapture log;
  // A slot that does not exist is reported in the log, once, naming its number.
  t.BindKey(B::Use, 9, kScanQ);
  EXPECT_EQ(log.Count("slot 9"), 1);
}

TEST(InputMapping, BindingTextRoundTripsAndRejectsFaultsWhole) {
  InputBindings t = InputBindings::Defaults();
  t.BindKey(B::Use, 1, kScanF);
  // An emptied slot is part of the table too and has to survive the round trip alongside the
  // filled ones.
  t.BindPadButton(B::Use, 1, kPadNone);
  t.Axis(A::Horizontal).stick = kPadRightX;
  t.Axis(A::Horizontal).invertStick = true;
  std::string text = t.Save();
  InputBindings back;
  std::string error;
  ASSERT_TRUE(back.Load(text, error)) << error;
  // Comparing the saved text covers the whole table; the three checks after it guard against Save
  // dropping a field, which would leave both texts equal.
  EXPECT_EQ(back.Save(), text);
  EXPECT_EQ(back.Button(B::Use).keys[1], kScanF);
  EXPECT_EQ(back.Axis(A::Horizontal).stick, kPadRightX);
  EXPECT_TRUE(back.Axis(A::Horizontal).invertStick);

  // In the first entry the fault comes second, after an AttackX binding that reads well, so a
  // loader that applied entries as it went would leave the table half changed.
  struct Bad {
    const char* text;
    const char* mustSay;
  } bad[] = {
      {"AttackX=k13;Jump=k4", "unknown input 'Jump'"},
      {"AttackX=k999", "bad entry 'AttackX=k999'"},
      {"AttackX=k1,k2,k3,k4,k5", "bad entry"},
      {"AttackX=q4", "bad entry"},
      {"Vertical~=9", "bad entry"},
      {"Vertical*=k4", "bad entry"},
      {"AttackX", "has no '='"},
  };
  for (const Bad& b : bad) {
    InputBindings d = InputBindings::Defaults();
    // Saved text stands in for comparing the tables, and has to be taken before the failed Load.
    std::string before = d.Save();
    EXPECT_FALSE(d.Load(b.text, error)) << b.text;
    EXPECT_NE(error.find(b.mustSay), std::string::npos) << b.text << ": " << error;
    EXPECT_EQ(d.Save(), before) << b.text;
  }
}

TEST(InputMapping, UnknownNamesAreFalseWithOneLine) {
  Input in;
  LogCapture log;
  EXPECT_FALSE(in.GetButtonDown("Jump"));
  EXPECT_FALSE(in.GetButton("Jump"));
  EXPECT_EQ(in.GetAxis("Sideways"), 0.0f);
  // Three lookups with two different unknown names still leave a single line, so code that asks in
  // every frame cannot flood the log.
  EXPECT_EQ(log.Lines().size(), 1u);
  // Nothing is asserted about these three: the negative key, pad button 40 and pad axis 9 only
  // have to get through Feed without harm.
  in.Feed(InputEvent::Key(static_cast<E_Scancode>(-3), true));  // out of range codes are ignored
  in.Feed(InputEvent::PadButton(0, static_cast<E_PadButton>(40), true));
  in.Feed(InputEvent::PadAxisMoved(0, static_cast<E_PadAxis>(9), 1));
}

TEST(InputMapping, ScreenSizeAndOrientation) {
  Input in;
  in.Feed(InputEvent::Screen(800, 1200));
  EXPECT_EQ(in.ScreenWidth(), 800);
  EXPECT_EQ(in.ScreenHeight(), 1200);
  EXPECT_EQ(in.Orientation(), E_ScreenOrientation::Portrait);
  in.Feed(InputEvent::Screen(1920, 1080));
  EXPECT_EQ(in.Orientation(), E_ScreenOrientation::LandscapeLeft);
  // The event is dropped when one dimension is zero, so the last good size stays.
  in.Feed(InputEvent::Screen(0, 1080));  // nonsense is ignored
  EXPECT_EQ(in.ScreenWidth(), 1920);
}

}  // namespace
}  // namespace sk

namespace sk {
namespace {

// The player was taken away from the game for one frame's edge: focus lost or minimised, or a pad
// that had given input pulled; a pad that never spoke is no one's, and the edge ends with the frame.
TEST(InputMapping, InterruptedByFocusLossAndByThePadInUseGoing) {
  Input in;
  EXPECT_FALSE(in.Interrupted());
  // Nothing is held at this point, so the interruption comes from the loss of focus itself and not
  // from a button being released.
  in.Feed(InputEvent::FocusGone());
  EXPECT_TRUE(in.Interrupted());
  in.EndOfFrame();
  EXPECT_FALSE(in.Interrupted());
  in.Feed(InputEvent::PadGone(9));  // never pressed anything
  EXPECT_FALSE(in.Interrupted());
  in.Feed(InputEvent::PadButton(5, kPadA, true));
  // Released, and the frame ended, before the pad goes: the pad counts as in use because it once
  // gave input, not because something is still held on it.
  in.Feed(InputEvent::PadButton(5, kPadA, false));
  in.EndOfFrame();
  in.Feed(InputEvent::PadGone(5));
  EXPECT_TRUE(in.Interrupted());
}

}  // namespace
}  // namespace sk
