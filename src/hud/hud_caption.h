#pragma once
// A text widget that stays beside one of the HUD's control pictures (the tutorial's captions):
// each frame its widget's anchor is put on the picture's edge named by `side`, in the picture's
// current pixels, so the caption follows the HUD layout at every screen size. The widget's pivot
// says which of its points meets that edge. A player on a keyboard or a pad also reads the key or
// button the control is bound to, from the live bindings ("Light Attack (J)"; the stick by its
// name in the player's language, hud_words.h); on touch the caption is the label's own text.
// Allocates only when the shown text changes.
#include <string>

#include "platform/component.h"

namespace sk {

class HudCaption : public Component {
 public:
  enum class E_Element : uint8_t { ButtonX, ButtonY, ButtonRoll, ButtonUse, Joystick, ButtonShop, ButtonInGameMenu };
  enum class E_Side : uint8_t { Above, Below, Left, Right };

  E_Element element = E_Element::ButtonX;
  E_Side side = E_Side::Above;
  float gap = 6;  // reference pixels between the picture and the caption

  void LateUpdate() override;

 private:
  void Prompt();

  std::string base_;      // the label's own (translated) text
  std::string composed_;  // what was last written into the label
};

}  // namespace sk
