/*
 * Carries out one rebinding at a time. Listen records the slot, the frame and the time limit and
 * holds the navigator; Update then polls the input each frame until a usable press goes to Bind or
 * the wait ends. Bind changes the table, applies it and stores it. Binding, cancelling, running
 * out of time and resetting all go through StopListening, which releases the navigator.
 */
#include "menus/key_bindings_menu.h"

#include <array>

#include "menus/key_binding_slot.h"
#include "menus/message_table.h"
#include "platform/engine.h"
#include "platform/game_time.h"
#include "platform/input/input.h"
#include "platform/input/stored_bindings.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/render/ui_navigator.h"

namespace sk {
namespace {

template <size_t N>
std::array<BindingTarget, N> Targets(const std::array<std::string_view, N>& names) {
  std::array<BindingTarget, N> out{};
  for (size_t i = 0; i < N; ++i) FindBindingTarget(names[i], out[i]);
  return out;
}

// In a fight every one of these must be its own key; Continue lives on the screens between
// levels, so it may share (pad A rolls and continues, Start pauses and continues).
const auto& FightActions() {
  // Built on first use and static, so the spans GroupOf returns stay valid.
  static const auto t = Targets<10>({"Vertical+", "Vertical-", "Horizontal-", "Horizontal+", "Dodge", "AttackX",
                                     "AttackO", "Use", "Pause", "Shop"});
  return t;
}
const auto& ScreenActions() {
  static const auto t = Targets<1>({"Continue"});
  return t;
}

}  // namespace

// A target in neither group gets an empty span, so it has no other actions to be kept apart from.
std::span<const BindingTarget> KeyBindingsMenu::GroupOf(const BindingTarget& target) {
  for (const BindingTarget& t : FightActions())
    if (t == target) return FightActions();
  for (const BindingTarget& t : ScreenActions())
    if (t == target) return ScreenActions();
  return {};
}

void KeyBindingsMenu::HandleMessage(MessageId id, const MessageArg&) {
  static const MessageTable<KeyBindingsMenu> table{{"ResetBindings", &KeyBindingsMenu::ResetBindings}};
  table.Dispatch(*this, id);
}

void KeyBindingsMenu::Listen(KeyBindingSlot& slot) {
  if (!slot.Valid()) return;
  listening_ = &slot;
  // The press that chose the slot is this frame's: the new key comes from a later frame.
  listenFrame_ = Time::FrameCount();
  listenLeft_ = kListenSeconds;
  UiNavigator::Of().Hold(true);
}

void KeyBindingsMenu::StopListening() {
  // The hold is checked as well as the slot, so it is still released if the slot has gone in the
  // meantime.
  if (!listening_.Get() && !UiNavigator::Of().Held()) return;
  listening_.Reset();
  UiNavigator::Of().Hold(false);
}

void KeyBindingsMenu::OnDisable() { StopListening(); }

void KeyBindingsMenu::Update() {
  KeyBindingSlot* slot = listening_.Get();
  if (!slot) return;
  if (!slot->IsLive()) return StopListening();
  if (Time::FrameCount() == listenFrame_) return;
  // Unscaled time keeps the wait at six seconds even when game time is slowed or stopped.
  if ((listenLeft_ -= Time::UnscaledDeltaTime()) <= 0) return StopListening();
  Input& in = Input::Current();
  E_Scancode key = in.LastKeyPressed();
  E_PadButton padButton = in.LastPadButtonPressed();
  // Tested before the split below, so Esc cancels a wait for a pad button too.
  if (key == kScanEscape) return StopListening();
  if (slot->pad) {
    // Other keys and the guide button are passed over here, and the wait goes on.
    if (padButton != kPadNone && padButton != kPadGuide) Bind(kScanNone, padButton);
  } else {
    if (padButton != kPadNone) return StopListening();
    if (key != kScanNone && key != kScanDelete && key != kScanF11) Bind(key, kPadNone);
  }
}

// Update passes exactly one real press, the other argument being its none value, and has already
// made sure that the slot exists.
void KeyBindingsMenu::Bind(E_Scancode key, E_PadButton padButton) {
  KeyBindingSlot* slot = listening_.Get();
  Input& in = Input::Current();
  // The edit is made on a copy, and the live table changes only with SetBindings.
  InputBindings table = in.Bindings();
  const BindingTarget& target = slot->Target();
  if (key != kScanNone) {
    table.RebindKey(target, key, GroupOf(target));
    in.ConsumePress(key);
  } else {
    table.RebindPadButton(target, padButton, GroupOf(target));
    in.ConsumePress(padButton);
  }
  in.SetBindings(table);
  // Without a store the new binding still works, but is not kept.
  if (KeyValueStore* s = Engine::Current()->Store()) StoreBindings(in, *s);
  StopListening();
}

void KeyBindingsMenu::ResetBindings() {
  StopListening();
  Input::Current().SetBindings(InputBindings::Defaults());
  // Nothing stored is the defaults, today's and those of a later version.
  if (KeyValueStore* s = Engine::Current()->Store()) s->DeleteKey(kStoredBindingsKey);
}

}  // namespace sk
