#pragma once
// A gate that closes a fight area: spawn zones lock it when the fight starts and unlock it when
// it ends. Locked, the gate shows and blocks (its Collision node on); unlocked, it plays its
// opening, waits for the clip and the sound, then hides (when HideWhenUnlock) and lets pass.
#include <string>

#include "platform/component.h"
#include "platform/component_registry.h"

namespace sk {

class AudioSource;
class ClipPlayer;
class SoundClip;

class PadLock : public Component {
 public:
  enum class E_State { E_OFF = 0, E_ON = 1 };

  NodeHandle Collision;  // the blocking collider
  ComponentRef<ClipPlayer> Animation;  // the gate's own when not set
  std::string AnimON;
  std::string AnimOFF;
  std::string AnimLoop;
  const SoundClip* SoundOn = nullptr;
  const SoundClip* SoundOff = nullptr;
  E_State State = E_State::E_OFF;
  bool HideWhenUnlock = true;

  void Lock();
  void Unlock();
  // Open at once, without the opening routine.
  void Reset();
  void CollisionOff();

  void Awake() override;
  void OnEnable() override;

 private:
  void Initialize();
  void HideOpen();
  TimedRoutine HideAfterOpening();
  ClipPlayer* player_ = nullptr;
  AudioSource* audio_ = nullptr;
  bool initialized_ = false;
};

}  // namespace sk
