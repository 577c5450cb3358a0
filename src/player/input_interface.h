#pragma once
// A listener of the touch dispatcher (InputComponent): told of every tracked finger's landing,
// moves and lift, in the order listeners were added.
namespace sk {

class TouchEvent;

class InputInterface {
 public:
  virtual ~InputInterface() = default;
  virtual void ReceiveInput(TouchEvent& event) = 0;
};

}  // namespace sk
