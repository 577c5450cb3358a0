/*
 * Checks how finger and mouse events from the host become the list of touches that a frame reads.
 * The Touches tests drive a bare Input: Feed changes the current frame, ExpectTouches compares the
 * whole list, and EndOfFrame moves on, dropping ended or cancelled touches and making the others
 * stationary, unless a lift is still to be shown. What a test sees therefore depends on where
 * EndOfFrame stands between the feeds. The last test goes through the engine, where a component
 * reads the current Input in Update.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "support/engine_fixture.h"

namespace sk {
namespace {

using K = InputEvent::E_Kind;
using P = E_TouchPhase;

struct Expect {
  int fingerId;
  P phase;
  Vec2 position;
};

// Compares by place in the list, so the order of touches is checked as well as their content. The
// count comes first because a failed ASSERT leaves this helper before GetTouch can go past the
// end; the calling test still goes on.
void ExpectTouches(const Input& in, std::initializer_list<Expect> expected, const char* when) {
  ASSERT_EQ(in.TouchCount(), static_cast<int>(expected.size())) << when;
  int i = 0;
  for (const Expect& e : expected) {
    const Touch& t = in.GetTouch(i++);
    EXPECT_EQ(t.fingerId, e.fingerId) << when;
    EXPECT_EQ(t.phase, e.phase) << when << ", finger " << e.fingerId;
    EXPECT_EQ(t.position, e.position) << when << ", finger " << e.fingerId;
  }
}

TEST(Touches, TwoFingersThroughEveryPhase) {
  Input in;
  const int64_t f1 = 1001, f2 = 55;  // host finger ids are arbitrary
  in.Feed(InputEvent::Finger(K::FingerDown, f1, {100, 50}));
  ExpectTouches(in, {{0, P::Began, {100, 50}}}, "first lands");
  in.EndOfFrame();
  in.Feed(InputEvent::Finger(K::FingerDown, f2, {600, 300}));
  ExpectTouches(in, {{0, P::Stationary, {100, 50}}, {1, P::Began, {600, 300}}}, "second lands");
  in.EndOfFrame();
  in.Feed(InputEvent::Finger(K::FingerMove, f1, {110, 55}));
  in.Feed(InputEvent::Finger(K::FingerMove, f1, {120, 60}));
  ExpectTouches(in, {{0, P::Moved, {120, 60}}, {1, P::Stationary, {600, 300}}}, "first moves");
  // Moves within a frame add up: from (100,50) over (110,55) to (120,60) is one Moved touch with a
  // delta of (20,10).
  EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vec2{20, 10}));
  in.EndOfFrame();
  // The lift also carries a position, and the touch stays listed as Ended at (125,60) until the
  // frame ends.
  in.Feed(InputEvent::Finger(K::FingerUp, f1, {125, 60}));
  in.Feed(InputEvent::Finger(K::FingerMove, f2, {590, 300}));
  ExpectTouches(in, {{0, P::Ended, {125, 60}}, {1, P::Moved, {590, 300}}}, "first lifts");
  in.EndOfFrame();
  ExpectTouches(in, {{1, P::Stationary, {590, 300}}}, "after the lift");
  // A new finger takes the lowest free id, and lists after the older finger.
  in.Feed(InputEvent::Finger(K::FingerDown, f1, {10, 10}));
  ExpectTouches(in, {{1, P::Stationary, {590, 300}}, {0, P::Began, {10, 10}}}, "third lands");
  in.EndOfFrame();
  in.Feed(InputEvent::Finger(K::FingerCancel, f2, {590, 300}));
  ExpectTouches(in, {{1, P::Canceled, {590, 300}}, {0, P::Stationary, {10, 10}}}, "second cancelled");
  in.EndOfFrame();
  ExpectTouches(in, {{0, P::Stationary, {10, 10}}}, "after the cancel");
}

TEST(Touches, LandAndLiftInOneFrameKeepsBothPhases) {
  Input in;
  in.Feed(InputEvent::Finger(K::FingerDown, 4, {5, 5}));
  // A lift in the landing frame does not hide the landing: the phase stays Began, the position is
  // already that of the lift, and Ended follows one frame later.
  in.Feed(InputEvent::Finger(K::FingerUp, 4, {6, 5}));
  // The first touch is still waiting to show its end and keeps id 0, so this landing becomes a
  // touch of its own with id 1.
  in.Feed(InputEvent::Finger(K::FingerDown, 4, {300, 5}));  // the same host id lands again
  ExpectTouches(in, {{0, P::Began, {6, 5}}, {1, P::Began, {300, 5}}}, "tap frame");
  in.EndOfFrame();
  ExpectTouches(in, {{0, P::Ended, {6, 5}}, {1, P::Stationary, {300, 5}}}, "next frame");
  in.EndOfFrame();
  ExpectTouches(in, {{1, P::Stationary, {300, 5}}}, "then");
}

TEST(Touches, MouseActsAsOneFinger) {
  Input in;
  in.Feed(InputEvent::MouseMoved({40, 40}));
  EXPECT_EQ(in.TouchCount(), 0);
  EXPECT_EQ(in.MousePosition(), (Vec2{40, 40}));
  in.Feed(InputEvent::MouseButton(3, true, {40, 40}));  // right button: no touch
  EXPECT_EQ(in.TouchCount(), 0);
  in.Feed(InputEvent::MouseButton(InputEvent::kMouseLeft, true, {50, 40}));
  // The host id 0 equals the id the mouse touch was given, yet the two must stay apart.
  in.Feed(InputEvent::Finger(K::FingerDown, 0, {900, 400}));  // a real finger next to it
  ExpectTouches(in, {{0, P::Began, {50, 40}}, {1, P::Began, {900, 400}}}, "press");
  in.EndOfFrame();
  in.Feed(InputEvent::MouseMoved({70, 40}));
  ExpectTouches(in, {{0, P::Moved, {70, 40}}, {1, P::Stationary, {900, 400}}}, "drag");
  in.EndOfFrame();
  in.Feed(InputEvent::MouseButton(InputEvent::kMouseLeft, false, {75, 40}));
  ExpectTouches(in, {{0, P::Ended, {75, 40}}, {1, P::Stationary, {900, 400}}}, "release");
  in.EndOfFrame();
  // With the button up a move is only hovering and must not bring the touch back.
  in.Feed(InputEvent::MouseMoved({90, 40}));
  ExpectTouches(in, {{1, P::Stationary, {900, 400}}}, "hover");
}

TEST(Touches, FocusLossCancelsAndTheListIsBounded) {
  Input in;
  // Three fingers more than the list holds; the extra ones are dropped and push out none of the
  // others.
  for (int f = 0; f < Input::kMaxTouches + 3; ++f)
    in.Feed(InputEvent::Finger(K::FingerDown, 100 + f, {float(f), 0}));
  EXPECT_EQ(in.TouchCount(), Input::kMaxTouches);
  in.Feed(InputEvent::Finger(K::FingerMove, 100 + Input::kMaxTouches + 1, {1, 1}));  // untracked: ignored
  in.EndOfFrame();
  in.Feed(InputEvent::FocusGone());
  // Cancelled touches stay readable for the rest of this frame, and the list is empty only after
  // EndOfFrame.
  for (int i = 0; i < in.TouchCount(); ++i) EXPECT_EQ(in.GetTouch(i).phase, P::Canceled);
  in.EndOfFrame();
  EXPECT_EQ(in.TouchCount(), 0);
}

// Through the engine: a frame's edges are seen by Update and end with the frame.
class Reader : public Component {
 public:
  void Update() override {
    Input& in = Input::Current();
    attackPressed += in.GetButtonDown(E_VirtualButton::AttackX) ? 1 : 0;
    // The count is tested first so that GetTouch(0) is not asked of an empty list.
    began += in.TouchCount() > 0 && in.GetTouch(0).phase == P::Began ? 1 : 0;
  }
  int attackPressed = 0;
  int began = 0;
};

class InputEngineTest : public test::EngineTest {};

TEST_F(InputEngineTest, EdgesLastExactlyOneFrame) {
  auto* r = engine->CreateNode("R")->AddComponent<Reader>();
  Input& in = Input::Current();
  in.Feed(InputEvent::Key(kScanJ, true));
  in.Feed(InputEvent::Finger(K::FingerDown, 9, {1, 1}));
  // An edge that lasted longer than its frame would be counted up to three times here. The key is
  // never released, so GetButton is still true afterwards.
  Frames(3);
  EXPECT_EQ(r->attackPressed, 1);
  EXPECT_EQ(r->began, 1);
  EXPECT_TRUE(in.GetButton(E_VirtualButton::AttackX));
}

}  // namespace
}  // namespace sk
