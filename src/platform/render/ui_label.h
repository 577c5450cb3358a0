#pragma once
// A text in a screen rectangle (UTF-8, Turkish letters included), aligned inside it.
#include <string>

#include "platform/render/text_renderer.h"
#include "platform/render/ui_widget.h"

namespace sk {

class UiLabel : public UiWidget {
 public:
  UiLabel() : UiWidget(E_Kind::Label) {}
  std::string text;
  float fontSize = 28;  // reference pixels
  E_TextAnchor alignment = E_TextAnchor::MiddleCenter;
  void SetText(std::string_view t) { text = t; }
};

}  // namespace sk
