#pragma once
// A pressable rectangle with a caption. A press that is released inside the button clicks it:
// the named message goes to the target node (or the button's own node), the way menu buttons are
// wired in scene data. A button that is not interactable ignores presses and draws dimmed.
#include <string>

#include "platform/render/ui_widget.h"

namespace sk {

class UiButton : public UiWidget {
 public:
  UiButton() : UiWidget(E_Kind::Button) { raycastTarget = true; }
  std::string text;
  float fontSize = 28;
  std::string texture;           // background picture; empty: a plain panel
  Vec2 uvLowerLeft{0, 0};
  Vec2 uvSize{1, 1};
  Color pressedColor{0.75f, 0.75f, 0.75f, 1};
  Color textColor{1, 1, 1, 1};
  bool interactable = true;
  // False: a pressable area over a picture drawn by someone else (a sprite HUD's button), so
  // keys and pads reach it like any button; only the focus frame is drawn.
  bool drawn = true;
  std::string message;           // sent on click
  NodeHandle target;

  void Awake() override;
  void Press();
  // Ends a press; clicks when released over the button.
  void Release(bool inside);
  void Click();
  bool IsPressed() const { return pressed_; }
  int ClickCount() const { return clicks_; }

 private:
  MessageId messageId_;
  bool pressed_ = false;
  int clicks_ = 0;
};

}  // namespace sk
