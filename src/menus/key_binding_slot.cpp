/*
 * Shows what is bound to one action and hands a press on to the menu. Awake resolves the action's
 * name once; Update rebuilds the caption only when the binding revision, the language or the
 * listening state differs from what was last shown. The listening state belongs to
 * KeyBindingsMenu, so the prompt goes away by itself when the menu's wait ends.
 */
#include "menus/key_binding_slot.h"

#include "menus/key_bindings_menu.h"
#include "menus/language.h"
#include "menus/menu_nodes.h"
#include "platform/input/input.h"
#include "platform/input/key_names.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace sk {

void KeyBindingSlot::Awake() {
  valid_ = FindBindingTarget(action, target_);
  if (!valid_) Log("KeyBindingSlot on \"%s\": no action \"%s\"", Node().Name().c_str(), action.c_str());
}

void KeyBindingSlot::OnEnable() { shownRevision_ = -1; }  // the keyboard layout may have changed

void KeyBindingSlot::OnDisable() {
  KeyBindingsMenu* m = menu.Get();
  // Only this slot's own wait is ended; one started for another slot goes on.
  if (m && m->IsListening(*this)) m->StopListening();
}

void KeyBindingSlot::HandleMessage(MessageId id, const MessageArg&) {
  static const MessageId kRebind = Intern("Rebind");
  if (id != kRebind) return;
  if (KeyBindingsMenu* m = menu.Get()) m->Listen(*this);
}

void KeyBindingSlot::Update() {
  const Input& in = Input::Current();
  KeyBindingsMenu* m = menu.Get();
  bool listening = m && m->IsListening(*this);
  int language = static_cast<int>(CurrentLanguage());
  if (in.BindingsRevision() == shownRevision_ && language == shownLanguage_ && listening == shownListening_) return;
  shownRevision_ = in.BindingsRevision();
  shownLanguage_ = language;
  shownListening_ = listening;
  Refresh();
  SetNodeText(&Node(), caption_);
}

void KeyBindingSlot::Refresh() {
  caption_.clear();
  // An unknown action leaves the caption empty, as target_ names no binding to look up.
  if (!valid_) return;
  const bool turkish = CurrentLanguage() == E_Language::Turkish;
  if (shownListening_) {
    if (pad) caption_ = turkish ? "Kol tuşuna basın..." : "Press a pad button...";
    else caption_ = turkish ? "Bir tuşa basın..." : "Press a key...";
    return;
  }
  const ButtonBinding& b = Input::Current().Bindings().Slots(target_);
  // Puts a comma between names only, so two bound keys read like "A, B".
  auto add = [&](const char* name) {
    if (!caption_.empty()) caption_ += ", ";
    caption_ += name;
  };
  if (pad) {
    for (E_PadButton p : b.pads)
      if (p != kPadNone) add(PadButtonName(p));
  } else {
    for (E_Scancode k : b.keys)
      if (k != kScanNone) add(KeyName(k));
  }
  // The dash marks a known action with nothing bound.
  if (caption_.empty()) caption_ = "-";
}

}  // namespace sk
