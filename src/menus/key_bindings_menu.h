#pragma once
// The key-bindings screen's logic: a slot button (KeyBindingSlot) asks to be rebound, the menu
// listens for the next key (or pad button), binds it to the slot's action in the live table —
// an action of the same group that had it takes the slot's old one (a swap) — stores the table
// and applies it at once. Esc, a pad press while waiting for a key, or six seconds without one
// end the wait unchanged; Delete and F11 keep their jobs and are not taken. Reset puts the
// defaults back and forgets the stored table. While it listens the menu focus is held, so the
// key that binds does not also press a button.
#include <span>

#include "platform/component.h"
#include "platform/input/input_bindings.h"

namespace sk {

class KeyBindingSlot;

class KeyBindingsMenu : public Component {
 public:
  static constexpr float kListenSeconds = 6;

  void Update() override;
  void OnDisable() override;
  void HandleMessage(MessageId id, const MessageArg& arg) override;

  // Starts listening for the slot's key or pad button (again, when it already listens).
  void Listen(KeyBindingSlot& slot);
  bool IsListening(const KeyBindingSlot& slot) const { return listening_.Get() == &slot; }
  void StopListening();
  void ResetBindings();

  // The actions that may not share a key: those of one screen (a fight, the screens between).
  static std::span<const BindingTarget> GroupOf(const BindingTarget& target);

 private:
  void Bind(E_Scancode key, E_PadButton pad);

  Handle<KeyBindingSlot> listening_;
  uint64_t listenFrame_ = 0;
  float listenLeft_ = 0;
};

}  // namespace sk
