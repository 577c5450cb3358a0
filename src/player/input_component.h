#pragma once
// The scene's touch-tracking dispatcher: follows up to MaxTouches fingers as TouchEvent records
// (their paths) and hands each change to the registered receivers. Only the first touch of a
// frame is looked at, so two fingers changing in the same frame report one per frame. Instance()
// is the last one created; it clears itself when destroyed. Receivers are not owned and must
// outlive the component or never be added.
#include <vector>

#include "platform/component.h"
#include "platform/input/touch.h"

namespace sk {

class InputInterface;
class TouchEvent;

class InputComponent : public Component {
 public:
  static constexpr int MaxTouches = 4;

  std::vector<TouchEvent*> TouchEvents;
  std::vector<InputInterface*> Receivers;

  static InputComponent* Instance();
  void AddReceiver(InputInterface* receiver);

  // One frame of dispatch over the frame's touches (Update passes the engine's).
  void Dispatch(const Touch* touches, int count);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  TouchEvent* Find(int fingerId) const;
  void Send(TouchEvent& event);
};

}  // namespace sk
