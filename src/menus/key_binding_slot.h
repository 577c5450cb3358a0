#pragma once
// One button of the key-bindings screen: the keys (or pad buttons) bound to one action, read from
// the live binding table and named by the player's keyboard layout; a press asks the menu to
// listen for a new one. `action` names the binding as the table's text form does ("AttackX",
// "Vertical+"); an unknown name logs one line and the slot stays blank.
#include <string>

#include "platform/component.h"
#include "platform/component_registry.h"
#include "platform/input/input_bindings.h"

namespace sk {

class KeyBindingsMenu;

class KeyBindingSlot : public Component {
 public:
  std::string action;
  bool pad = false;  // the pad buttons of the action, not its keys
  ComponentRef<KeyBindingsMenu> menu;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void HandleMessage(MessageId id, const MessageArg& arg) override;

  bool Valid() const { return valid_; }
  const BindingTarget& Target() const { return target_; }
  // What the slot shows now (the bound names, or the prompt while the menu listens).
  const std::string& Caption() const { return caption_; }

 private:
  void Refresh();

  BindingTarget target_;
  bool valid_ = false;
  std::string caption_;  // reused, so refreshing does not allocate once warm
  int shownRevision_ = -1, shownLanguage_ = -1;
  bool shownListening_ = false;
};

}  // namespace sk
