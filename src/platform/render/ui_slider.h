#pragma once
// A horizontal slider between minValue and maxValue (whole numbers when asked). Every change
// sends the named message with the new value as a float. Dragging maps the pointer's x across
// the rectangle.
#include <string>

#include "platform/render/ui_widget.h"

namespace sk {

class UiSlider : public UiWidget {
 public:
  UiSlider() : UiWidget(E_Kind::Slider) { raycastTarget = true; }
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  bool wholeNumbers = false;
  bool interactable = true;
  Color fillColor{0.85f, 0.55f, 0.15f, 1};
  std::string message;  // sent with the value on change
  NodeHandle target;

  void Awake() override;
  // Clamps (and rounds) and notifies when the value changes.
  void SetValue(float v);
  float NormalizedValue() const;
  void SetFromScreenX(float x, int screenWidth, int screenHeight);

 private:
  float Constrain(float v) const;
  MessageId messageId_;
};

}  // namespace sk
