/*
 * Arms a button on press, and on a release inside counts a click and sends the message id that
 * Awake interned.
 */
#include "platform/render/ui_button.h"

namespace sk {

void UiButton::Awake() { messageId_ = message.empty() ? MessageId{} : Intern(message); }

void UiButton::Press() {
  if (interactable && IsLive()) pressed_ = true;
}

void UiButton::Release(bool inside) {
  bool was = pressed_;
  pressed_ = false;
  // Checked again here, as interactable may have been turned off during the press.
  if (was && inside && interactable) Click();
}

void UiButton::Click() {
  ++clicks_;
  Notify(messageId_, target, MessageArg{});
}

}  // namespace sk
