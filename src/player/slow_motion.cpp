/*
 * Slows game time on request, by direct call or by the DoSlowmotion message, and lets Update bring
 * it back to normal.
 */
#include "player/slow_motion.h"

#include "platform/engine.h"
#include "platform/game_time.h"

namespace sk {

namespace {
const MessageId kDoSlowmotion = Intern("DoSlowmotion");

void SetPhysicsStep(float seconds) {
  if (Engine* e = Engine::Current()) e->Clock().fixedDeltaTime = seconds;
}
}  // namespace

void SlowMotion::DoSlowmotion() {
  Time::SetTimeScale(slowdownFactor);
  // With the default factor 0.05 the step becomes 0.05 * 0.02 = 0.001 s, and stays there until the
  // climb ends.
  SetPhysicsStep(Time::TimeScale() * kPhysicsStep);
  slowing_ = true;
}

void SlowMotion::Update() {
  if (!slowing_) return;
  float scale = Time::TimeScale();
  // Unscaled time keeps the climb independent of the slowdown itself: from 0.05 with length 2 it
  // takes 0.95 * 2 = 1.9 real seconds. A length of zero or less ends it in one frame.
  scale += slowdownLength > 0 ? Time::UnscaledDeltaTime() / slowdownLength : 1.0f;
  scale = Clamp01(scale);
  Time::SetTimeScale(scale);
  if (scale >= 1) {
    slowing_ = false;
    SetPhysicsStep(kPhysicsStep);
  }
}

void SlowMotion::HandleMessage(MessageId name, const MessageArg&) {
  if (name == kDoSlowmotion) DoSlowmotion();
}

}  // namespace sk
