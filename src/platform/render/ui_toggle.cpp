/*
 * Stores a toggle's new state before notifying, and stays silent when nothing changes.
 */
#include "platform/render/ui_toggle.h"

namespace sk {

void UiToggle::Awake() { messageId_ = message.empty() ? MessageId{} : Intern(message); }

void UiToggle::SetIsOn(bool on) {
  if (on == isOn) return;
  isOn = on;
  Notify(messageId_, target, MessageArg{isOn});
}

}  // namespace sk
