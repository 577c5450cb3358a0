/*
 * Runs coroutine routines and delayed calls against a live engine and checks when they wake,
 * finish or stop. The components defined here hold the routine bodies and record what they saw
 * (level times, frame numbers, counters) in public fields. A test attaches one to a new node,
 * starts a routine or an Invoke, steps the engine with the fixture's Frames, and then reads those
 * fields. Several tests also check that LiveCount falls to zero, so a finished or stopped routine
 * must be released as well as silent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/game_time.h"
#include "platform/scene_node.h"
#include "support/engine_fixture.h"

namespace sk {
namespace {

class Waiter : public Component {
 public:
  // WaitTwice stores level times here but Frames stores frame numbers, so a test that reads the
  // values should start only one kind on a waiter.
  std::vector<float> wakes;  // level time at each wake
  int endOfFrames = 0;
  bool childDone = false;
  TimedRoutine WaitTwice(float s) {
    co_await WaitForSeconds(s);
    wakes.push_back(Time::TimeSinceLevelLoad());
    co_await WaitForSeconds(s);
    wakes.push_back(Time::TimeSinceLevelLoad());
  }
  // A routine body, unlike the fixture's Frames, which steps the engine.
  TimedRoutine Frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await NextFrame();
      wakes.push_back(static_cast<float>(Time::FrameCount()));
    }
  }
  TimedRoutine AtEnd() {
    co_await EndOfFrame();
    ++endOfFrames;
    co_await EndOfFrame();
    ++endOfFrames;
  }
  TimedRoutine Child() { co_await WaitForSeconds(0.1f); }
  TimedRoutine Immediate() { co_return; }
  TimedRoutine Parent() {
    co_await Immediate();  // finishes inside the await
    co_await Child();
    childDone = true;
  }
};

class RoutineTest : public test::EngineTest {
 protected:
  Waiter* MakeWaiter() { return engine->CreateNode("w")->AddComponent<Waiter>(); }
};

struct ScaleCase {
  float timeScale;
  float wait;
  // wait / timeScale * 60, rounded up: 0.5 / 1.6 * 60 = 18.75 gives 19. None of the waits ends
  // exactly on a frame, so float rounding cannot shift the count.
  int framesToFirstWake;  // at 60 fps
};

TEST_F(RoutineTest, WaitsFollowScaledTime) {
  // 1.6 is the game's usual scale: 0.5 s of game time pass in 0.3125 s of real time.
  for (ScaleCase c : {ScaleCase{1.0f, 0.49f, 30}, ScaleCase{1.6f, 0.5f, 19}, ScaleCase{2.0f, 0.25f, 8}}) {
    // Assignment alone would build the new engine while the old one still lived.
    engine.reset();
    engine = std::make_unique<Engine>();
    Time::SetTimeScale(c.timeScale);
    Waiter* w = MakeWaiter();
    w->StartRoutine(w->WaitTwice(c.wait));
    int frames = 0;
    // The cap turns a wait that never ends into a failed count instead of a hang.
    while (w->wakes.empty() && frames < 1000) {
      Frames(1);
      ++frames;
    }
    EXPECT_EQ(frames, c.framesToFirstWake) << "scale " << c.timeScale;
  }
}

TEST_F(RoutineTest, TimeScaleZeroFreezesWaitsAndSteps) {
  class Stepper : public Component {
   public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  Waiter* w = MakeWaiter();
  auto* s = w->Node().AddComponent<Stepper>();
  w->StartRoutine(w->WaitTwice(0.1f));
  Time::SetTimeScale(0);
  Frames(120);
  EXPECT_TRUE(w->wakes.empty());
  EXPECT_EQ(s->steps, 0);
  EXPECT_FLOAT_EQ(Time::TimeSinceLevelLoad(), 0);
  Time::SetTimeScale(1);
  // 0.1 s is 6 frames, so 8 cover the first wait, while the second would need about 12.
  Frames(8);
  EXPECT_EQ(w->wakes.size(), 1u);
  EXPECT_GT(s->steps, 0);
}

TEST_F(RoutineTest, NextFrameAndEndOfFrame) {
  Waiter* w = MakeWaiter();
  Frames(1);
  uint64_t startFrame = Time::FrameCount();
  w->StartRoutine(w->Frames(3));
  w->StartRoutine(w->AtEnd());
  EXPECT_EQ(w->endOfFrames, 0);
  Frames(1);
  EXPECT_EQ(w->endOfFrames, 1) << "a wait queued during the end-of-frame pass belongs to the next frame";
  // Four frames in all, one more than the loop needs, so a size of 3 also shows that it ended.
  Frames(3);
  EXPECT_EQ(w->endOfFrames, 2);
  ASSERT_EQ(w->wakes.size(), 3u);
  EXPECT_EQ(w->wakes[0], static_cast<float>(startFrame + 1));
  EXPECT_EQ(w->wakes[2], static_cast<float>(startFrame + 3));
}

TEST_F(RoutineTest, ChildRoutinesResumeTheirParent) {
  Waiter* w = MakeWaiter();
  w->StartRoutine(w->Parent());
  // Immediate has nothing to wait for, but Child's 0.1 s still holds the parent.
  EXPECT_FALSE(w->childDone);
  Frames(10);
  EXPECT_TRUE(w->childDone);
  EXPECT_EQ(engine->Routines().LiveCount(), 0);
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutinesDisablingDoesNot) {
  Waiter* w = MakeWaiter();
  w->StartRoutine(w->Frames(100));
  w->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(w->wakes.size(), 2u) << "a disabled component's routines keep running";
  w->Node().SetActive(false);
  EXPECT_EQ(engine->Routines().LiveCount(), 0);
  w->Node().SetActive(true);
  w->StartRoutine(w->Frames(100));
  // Destruction gets one frame before the count is checked; deactivation above must take effect at
  // once.
  engine->Destroy(&w->Node());
  Frames(1);
  EXPECT_EQ(engine->Routines().LiveCount(), 0);
}

class SelfStopper : public Component {
 public:
  int resumed = 0;
  TimedRoutine Run() {
    co_await NextFrame();
    ++resumed;
    StopAllRoutines();  // stops itself while running: freed when it suspends
    co_await NextFrame();
    ++resumed;
  }
};

TEST_F(RoutineTest, RoutineStoppingItself) {
  auto* s = engine->CreateNode("s")->AddComponent<SelfStopper>();
  s->StartRoutine(s->Run());
  Frames(3);
  EXPECT_EQ(s->resumed, 1);
  EXPECT_EQ(engine->Routines().LiveCount(), 0);
}

class Invoked : public Component {
 public:
  std::vector<float> calls;
  // The message id is not recorded, so tests tell calls apart by count, time and IsInvoking.
  void HandleMessage(MessageId, const MessageArg&) override { calls.push_back(Time::TimeSinceLevelLoad()); }
};

TEST_F(RoutineTest, InvokeCancelAndRepeat) {
  static const MessageId kDone = Intern("AnimationDone");
  static const MessageId kOther = Intern("OnDone");
  auto* c = engine->CreateNode("i")->AddComponent<Invoked>();
  c->Invoke(kDone, 0.5f);
  c->Invoke(kOther, 0.2f);
  EXPECT_TRUE(c->IsInvoking(kDone));
  c->CancelInvoke(kOther);
  EXPECT_FALSE(c->IsInvoking(kOther));
  // 29 frames are about 0.483 s, just short of kDone. The cancelled kOther would have come at
  // about frame 12, so an empty list proves the cancel too.
  Frames(29);
  EXPECT_TRUE(c->calls.empty());
  Frames(2);
  ASSERT_EQ(c->calls.size(), 1u);
  EXPECT_NEAR(c->calls[0], 0.5f, 1.0f / 60.0f);
  EXPECT_FALSE(c->IsInvoking(kDone));

  c->InvokeRepeating(kDone, 0.1f, 0.1f);
  c->Node().SetActive(false);  // delayed calls keep running on inactive nodes
  Frames(31);
  // One call is left from before, so this asks for at least three of the roughly five repeats due
  // in 31 frames.
  EXPECT_GE(c->calls.size(), 4u);
  c->CancelInvoke();
  size_t n = c->calls.size();
  Frames(30);
  EXPECT_EQ(c->calls.size(), n);
}

}  // namespace
}  // namespace sk
