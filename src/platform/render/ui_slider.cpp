/*
 * Keeps a slider's value in range and reports changes: a drag's x becomes a fraction of the
 * rectangle, then a value for SetValue, which notifies only if the constrained result differs.
 */
#include "platform/render/ui_slider.h"

#include <algorithm>
#include <cmath>

namespace sk {

void UiSlider::Awake() {
  messageId_ = message.empty() ? MessageId{} : Intern(message);
  if (maxValue < minValue) std::swap(minValue, maxValue);
  value = Constrain(value);
}

float UiSlider::Constrain(float v) const {
  // A NaN never equals itself, so without this SetValue would notify on every call.
  if (!std::isfinite(v)) v = minValue;
  v = Clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(v) : v;
}

void UiSlider::SetValue(float v) {
  v = Constrain(v);
  if (v == value) return;
  value = v;
  Notify(messageId_, target, MessageArg{value});
}

float UiSlider::NormalizedValue() const {
  float span = maxValue - minValue;
  return span > 0 ? Clamp01((value - minValue) / span) : 0.0f;
}

void UiSlider::SetFromScreenX(float x, int screenWidth, int screenHeight) {
  if (!interactable) return;
  PixelRect r = ScreenRect(screenWidth, screenHeight);
  // With r.x = 100, width 200 and x = 150, t is 0.25; a range of 0 to 10 then gives 2.5, or 3 in
  // whole numbers.
  float t = r.width > 0 ? Clamp01((x - r.x) / r.width) : 0.0f;
  SetValue(Lerp(minValue, maxValue, t));
}

}  // namespace sk
