#pragma once
// The clocks the game reads. Times are seconds. Scaled time advances by the frame's unscaled time
// (clamped to 1/3 s) times the time scale; physics steps are 0.02 s of scaled time, so a time
// scale of 0 freezes them, scaled waits and every deadline kept in TimeSinceLevelLoad.
// During FixedUpdate, DeltaTime() is the step length.
#include <cstdint>

namespace sk {

struct GameClock {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float time = 0;                 // scaled, since start
  float unscaledTime = 0;
  float timeSinceLevelLoad = 0;   // scaled, reset on scene load
  float timeScale = 1;
  float fixedAccumulator = 0;
  uint64_t frameCount = 0;
  bool inFixedStep = false;
  int maxStepsPerFrame = 17;      // a third of a second at 1x; the rest is dropped
};

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static float TimeSinceStart();
  static float UnscaledTime();
  static float TimeSinceLevelLoad();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static uint64_t FrameCount();
};

}  // namespace sk
