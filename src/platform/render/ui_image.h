#pragma once
// A picture in a screen rectangle: a texture by resource path (or a rectangle of it), tinted by
// the colour and alpha, and shown only up to `fillAmount` — from the left (Horizontal), from the
// bottom (Vertical) or clockwise from the top (Radial360): bars, timers and loading wheels.
#include <string>

#include "platform/render/ui_widget.h"

namespace sk {

enum class E_FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

class UiImage : public UiWidget {
 public:
  UiImage() : UiWidget(E_Kind::Image) {}
  std::string texture;  // empty: a plain colour rectangle
  Vec2 uvLowerLeft{0, 0};
  Vec2 uvSize{1, 1};
  E_FillMethod fillMethod = E_FillMethod::Horizontal;
  float fillAmount = 1;

  void SetFillAmount(float f) { fillAmount = Clamp01(f); }
};

}  // namespace sk
