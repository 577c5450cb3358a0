#pragma once
// The sample scene's components: a spinning node and a counter kept in the store. They show the
// engine's chain end to end (scene file, template, registry, routines, store) and serve its tests.
#include "platform/component.h"

namespace sk {

class Spinner : public Component {
 public:
  float degreesPerSecond = 90.0f;
  void Update() override;
};

class SampleCounter : public Component {
 public:
  float interval = 0.5f;
  int countsBeforeQuit = 4;  // 0: never quit
  int counted = 0;
  void Start() override;

 private:
  TimedRoutine Count();
};

void RegisterSampleComponents();

}  // namespace sk
