// The game speed (TimeScaler) and the scene-bound slow motion.
#include "platform/scene_manager.h"
#include "player/slow_motion.h"
#include "player/time_scaler.h"
#include "player/effects_fixture.h"

namespace sk {
namespace {

using TimeScaleTest = test::EffectsTest;

TEST_F(TimeScaleTest, TheScalerSetsTheGameSpeedAtStartAndOnRequest) {
  SceneNode* n = engine->CreateNode("TimeScaler");
  TimeScaler* scaler = n->AddComponent<TimeScaler>();
  Frames(1);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.6f);
  // The flag is a one-time request: the scaler applies its value and clears the flag. This is why
  // the outside change below is not overwritten in later frames.
  EXPECT_FALSE(scaler->updateTimeScale);
  EXPECT_TRUE(n->SurviveSceneLoad());
  Time::SetTimeScale(0.3f);  // someone else's change stays until a writer asks again
  Frames(2);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.3f);
  scaler->SetTimeScale(0);
  Frames(1);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
  // The same request made by hand: the new value is stored first, then the flag asks for it to be
  // applied.
  scaler->timeScale = 1.5f;
  scaler->updateTimeScale = true;
  Frames(1);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.5f);
}

TEST_F(TimeScaleTest, ASecondScalerDestroysItsNode) {
  engine->CreateNode("TimeScaler")->AddComponent<TimeScaler>();
  Frames(1);
  SceneNode* second = engine->CreateNode("TimeScaler2");
  second->AddComponent<TimeScaler>()->timeScale = 3;
  // A handle can be asked whether its node still exists, while a plain pointer to the destroyed
  // node could not be used any more.
  NodeHandle h = second->Handle();
  Frames(2);
  EXPECT_FALSE(h.IsValid());
  // The second scaler's 3 must never reach the game speed, and the first one stays the instance.
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.6f);
  EXPECT_NE(TimeScaler::Instance(), nullptr);
}

TEST_F(TimeScaleTest, SlowMotionDropsTimeAndClimbsBackInRealTime) {
  SlowMotion* slow = engine->CreateNode("SlowMotion")->AddComponent<SlowMotion>();
  Frames(1);
  slow->DoSlowmotion();
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.05f);
  // The physics step shrinks with the game speed, 0.02 x 0.05 = 0.001, so physics keeps its usual
  // number of steps per real second.
  EXPECT_NEAR(Time::FixedDeltaTime(), 0.001f, 1e-7f);
  // (1 - 0.05) * 2 s = 1.9 s of real time, whatever the game time does meanwhile.
  struct Step {
    float realSeconds;  // since DoSlowmotion
    float scale;
  };
  // The scale climbs by 0.5 per real second from 0.05: after 0.5 s it is 0.30 and after 1.8 s it
  // is 0.95. At 1.95 s the climb is over and it stays at 1.
  const Step steps[] = {{0.5f, 0.30f}, {1.0f, 0.55f}, {1.8f, 0.95f}, {1.95f, 1.0f}, {3.0f, 1.0f}};
  const float dt = 1.0f / 100;
  float done = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.realSeconds);
    test::EffectsTest::Seconds(s.realSeconds - done, dt);
    done = s.realSeconds;
    // One frame of 0.01 s changes the scale by 0.005, so the tolerance covers two frames.
    EXPECT_NEAR(Time::TimeScale(), s.scale, 0.011f);
  }
  EXPECT_FALSE(slow->IsSlowing());
  EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);  // physics steps at their normal length again
}

TEST_F(TimeScaleTest, SlowMotionLeavesTheGameSpeedAloneUntilAsked) {
  engine->CreateNode("TimeScaler")->AddComponent<TimeScaler>();
  SceneNode* n = engine->CreateNode("SlowMotion");
  n->AddComponent<SlowMotion>();
  Frames(10);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.6f);
  // Slow motion can also be started by message name, without a pointer to the component.
  n->SendMessage(Intern("DoSlowmotion"));
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.05f);
}

}  // namespace
}  // namespace sk
