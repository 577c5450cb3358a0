#pragma once
// An on/off box with a caption. A click flips it; every change sends the named message with the
// new state as a bool.
#include <string>

#include "platform/render/ui_widget.h"

namespace sk {

class UiToggle : public UiWidget {
 public:
  UiToggle() : UiWidget(E_Kind::Toggle) { raycastTarget = true; }
  bool isOn = false;
  bool interactable = true;
  std::string text;
  float fontSize = 28;
  Color checkColor{0.85f, 0.55f, 0.15f, 1};
  std::string message;
  NodeHandle target;

  void Awake() override;
  void SetIsOn(bool on);
  void Flip() {
    if (interactable) SetIsOn(!isOn);
  }

 private:
  MessageId messageId_;
};

}  // namespace sk
