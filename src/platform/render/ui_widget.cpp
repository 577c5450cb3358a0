/*
 * Lays a widget out on the screen, runs its fade, sends its messages and registers it while
 * enabled. Both rectangles go through Place, which turns reference pixels into screen pixels.
 * CrossFadeAlpha records a timed fade and Animate then moves alpha along it. Enabling gives the
 * widget a new serial, by which UiNavigator tells newcomers from what was there before.
 */
#include "platform/render/ui_widget.h"

#include <algorithm>

#include "platform/render/render_world.h"
#include "platform/render/ui_button.h"
#include "platform/render/ui_navigator.h"
#include "platform/render/ui_slider.h"
#include "platform/render/ui_toggle.h"
#include "platform/scene_node.h"

namespace sk {

float UiWidget::ScaleFor(int screenWidth, int screenHeight, bool cover) {
  const float kw = static_cast<float>(screenWidth) / kReferenceWidth;
  const float kh = static_cast<float>(screenHeight) / kReferenceHeight;
  // At 1024 x 768 the ratios are 0.8 and about 1.07: fitting takes 0.8, covering 1.07.
  return cover ? std::max(kw, kh) : std::min(kw, kh);
}

PixelRect UiWidget::Place(Vec2 at, Vec2 extent, int screenWidth, int screenHeight) const {
  const float k = Scale(screenWidth, screenHeight);
  const float kx = stretch ? static_cast<float>(screenWidth) / kReferenceWidth : k;
  const float ky = stretch ? static_cast<float>(screenHeight) / kReferenceHeight : k;
  const float w = extent.x * kx, h = extent.y * ky;
  const float ax = anchor.x * static_cast<float>(screenWidth) + at.x * kx;
  const float ay = anchor.y * static_cast<float>(screenHeight) + at.y * ky;
  // The pivot pulls the rectangle back by a share of its scaled size: at 1280 x 720 the default
  // 160 x 40 widget gets x = 640 - 80 = 560 and y = 360 - 20 = 340.
  return {ax - pivot.x * w, ay - pivot.y * h, w, h};
}

PixelRect UiWidget::ScreenRect(int screenWidth, int screenHeight) const {
  return Place(offset, size, screenWidth, screenHeight);
}

PixelRect UiWidget::FocusRect(int screenWidth, int screenHeight) const {
  if (frameSize.x <= 0 || frameSize.y <= 0) return ScreenRect(screenWidth, screenHeight);
  return Place(frameOffset, frameSize, screenWidth, screenHeight);
}

void UiWidget::CrossFadeAlpha(float target, float duration, bool ignoreTimeScale) {
  target = Clamp01(target);
  if (duration <= 0) {
    alpha = target;
    // Also ends a fade under way, which Animate would otherwise carry on over the new alpha.
    fadeLeft_ = 0;
    return;
  }
  fadeFrom_ = alpha;
  fadeTo_ = target;
  fadeLeft_ = fadeTotal_ = duration;
  fadeUnscaled_ = ignoreTimeScale;
}

void UiWidget::Animate(float scaledDelta, float unscaledDelta) {
  if (fadeLeft_ <= 0) return;
  fadeLeft_ -= fadeUnscaled_ ? unscaledDelta : scaledDelta;
  if (fadeLeft_ <= 0) {
    fadeLeft_ = 0;
    alpha = fadeTo_;
  } else {
    // The weight is the time left, so the ends are swapped: fading 1 to 0 with 1.5 of 2 seconds
    // left gives Lerp(0, 1, 0.75) = 0.75.
    alpha = Lerp(fadeTo_, fadeFrom_, fadeLeft_ / fadeTotal_);
  }
}

void UiWidget::Notify(MessageId message, NodeHandle target, const MessageArg& arg) {
  if (!message) return;
  SceneNode* n = target.Get();
  (n ? n : &Node())->SendMessage(message, arg);
}

bool UiWidget::IsInteractive() const {
  if (!IsLive() || alpha < 0.05f) return false;
  // The casts below hold only while each subclass passes its own kind to the constructor.
  switch (kind_) {
    case E_Kind::Button: return static_cast<const UiButton*>(this)->interactable;
    case E_Kind::Slider: return static_cast<const UiSlider*>(this)->interactable;
    case E_Kind::Toggle: return static_cast<const UiToggle*>(this)->interactable;
    default: return false;
  }
}

void UiWidget::OnEnable() {
  // Counts from 1, so 0 means never enabled and FirstOf(0) in UiNavigator leaves no enabled
  // candidate out.
  static uint64_t s_serial = 0;
  enableSerial_ = ++s_serial;
  RenderWorld::Of().Add(this);
  UiNavigator::Of();  // menus are driven by keys and pads wherever widgets exist
}
void UiWidget::OnDisable() { RenderWorld::Of().Remove(this); }

}  // namespace sk
