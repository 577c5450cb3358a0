/*
 * Awake claims the file-wide pointer and OnDestroy gives it up; in between, Start and Update act
 * only for the instance that holds it.
 */
#include "player/time_scaler.h"

#include "platform/engine.h"
#include "platform/game_time.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
TimeScaler* _timeScaler = nullptr;
}  // namespace

TimeScaler* TimeScaler::Instance() { return _timeScaler; }

void TimeScaler::Awake() {
  if (_timeScaler && _timeScaler != this) {
    Engine::Current()->Destroy(&Node());
    return;
  }
  _timeScaler = this;
  Node().SetSurviveSceneLoad(true);
}

void TimeScaler::Start() {
  if (_timeScaler != this) return;
  Time::SetTimeScale(timeScale);
}

void TimeScaler::Update() {
  if (_timeScaler != this || !updateTimeScale) return;
  Time::SetTimeScale(timeScale);
  updateTimeScale = false;
}

void TimeScaler::OnDestroy() {
  // A rejected duplicate comes through here too and must not clear the holder's pointer.
  if (_timeScaler == this) _timeScaler = nullptr;
}

}  // namespace sk
