/*
 * Two small components: one turns its node at a steady rate, the other counts in a timed routine
 * and keeps a total in the engine's store. Registration ties their names and fields to scene data.
 */
#include "sample_components.h"

#include "platform/component_registry.h"
#include "platform/engine.h"
#include "platform/game_time.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace sk {

void Spinner::Update() {
  Node().SetLocalRotation(Node().LocalRotation() * Quat::AngleAxis(degreesPerSecond * Time::DeltaTime(), Vec3::Up()));
}

void SampleCounter::Start() { StartRoutine(Count()); }

TimedRoutine SampleCounter::Count() {
  for (;;) {
    co_await WaitForSeconds(interval);
    KeyValueStore* store = Engine::Current()->Store();
    // Without a store the logged total stays 0, while counted still advances.
    int total = store ? store->GetInt("sample.counter", 0) + 1 : 0;
    if (store) store->SetInt("sample.counter", total);
    ++counted;
    LogInfo("sample: count %d (stored total %d) at %.2f s", counted, total, Time::TimeSinceLevelLoad());
    // With the defaults, the fourth count, after about 2 seconds of waiting, asks for the quit.
    if (countsBeforeQuit > 0 && counted >= countsBeforeQuit) {
      Engine::Current()->RequestQuit(0);
      co_return;
    }
  }
}

void RegisterSampleComponents() {
  auto& r = ComponentRegistry::Get();
  r.Register<Spinner>("Spinner").Field("degreesPerSecond", &Spinner::degreesPerSecond);
  r.Register<SampleCounter>("SampleCounter")
      .Field("interval", &SampleCounter::interval)
      .Field("countsBeforeQuit", &SampleCounter::countsBeforeQuit);
}

}  // namespace sk
