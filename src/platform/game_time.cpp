/*
 * Forwards the static time calls to the current engine's clock.
 */
#include "platform/game_time.h"

#include "platform/engine.h"

namespace sk {
namespace {
// Used while no engine exists; a scale set then stays here and does not carry over to a later
// engine.
GameClock g_fallback;
GameClock& C() {
  Engine* e = Engine::Current();
  return e ? e->Clock() : g_fallback;
}
}  // namespace

float Time::DeltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::UnscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return C().fixedDeltaTime; }
float Time::TimeSinceStart() { return C().time; }
float Time::UnscaledTime() { return C().unscaledTime; }
float Time::TimeSinceLevelLoad() { return C().timeSinceLevelLoad; }
float Time::TimeScale() { return C().timeScale; }
// Negative scales become 0, so scaled time never runs backwards.
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0 ? 0 : scale; }
uint64_t Time::FrameCount() { return C().frameCount; }

}  // namespace sk
