/*
 * Builds the default binding table, changes it and looks things up in it. The Bind setters write
 * one slot without looking for clashes, while RebindKey and RebindPadButton share one template
 * that also moves a clashing code within the given group. FindBindingTarget turns a name into the
 * target those two take.
 */
#include "platform/input/input_bindings.h"

#include "platform/log.h"

namespace sk {

namespace {

// The copies are not bounds-checked, so pass at most kKeySlots keys and kPadSlots pad buttons.
// Slots not listed stay empty.
ButtonBinding Keys(std::initializer_list<E_Scancode> keys, std::initializer_list<E_PadButton> pads) {
  ButtonBinding b;
  int i = 0;
  for (E_Scancode k : keys) b.keys[i++] = k;
  i = 0;
  for (E_PadButton p : pads) b.pads[i++] = p;
  return b;
}

bool SlotOk(int slot, int count, const char* what) {
  if (slot >= 0 && slot < count) return true;
  Log("InputBindings: %s slot %d out of range (0..%d)", what, slot, count - 1);
  return false;
}

}  // namespace

InputBindings InputBindings::Defaults() {
  InputBindings t;
  t.Button(E_VirtualButton::AttackX) = Keys({kScanJ}, {kPadX});
  t.Button(E_VirtualButton::AttackO) = Keys({kScanK}, {kPadY});
  t.Button(E_VirtualButton::Dodge) = Keys({kScanSpace}, {kPadA});
  t.Button(E_VirtualButton::Use) = Keys({kScanE}, {kPadB});
  t.Button(E_VirtualButton::Continue) = Keys({kScanReturn, kScanKeypadEnter}, {kPadA, kPadStart});
  // Delete asks to erase every save: the Delete key alone, never a key typed by habit
  // (Backspace) or a pad button pressed while looking for another.
  t.Button(E_VirtualButton::Delete) = Keys({kScanDelete}, {});
  t.Button(E_VirtualButton::Pause) = Keys({kScanEscape, kScanP}, {kPadStart});
  t.Button(E_VirtualButton::Overlay) = Keys({kScanF3}, {});  // the planner overlay
  t.Button(E_VirtualButton::Shop) = Keys({kScanTab}, {kPadBack});
  AxisBinding& h = t.Axis(E_VirtualAxis::Horizontal);
  h.negative = Keys({kScanA, kScanLeft}, {kPadDpadLeft});
  h.positive = Keys({kScanD, kScanRight}, {kPadDpadRight});
  h.stick = kPadLeftX;
  AxisBinding& v = t.Axis(E_VirtualAxis::Vertical);
  v.negative = Keys({kScanS, kScanDown}, {kPadDpadDown});
  v.positive = Keys({kScanW, kScanUp}, {kPadDpadUp});
  v.stick = kPadLeftY;
  v.invertStick = true;  // pads report +y downwards; forward is +1
  return t;
}

void InputBindings::BindKey(E_VirtualButton button, int slot, E_Scancode key) {
  if (SlotOk(slot, ButtonBinding::kKeySlots, "key")) Button(button).keys[slot] = key;
}

void InputBindings::BindPadButton(E_VirtualButton button, int slot, E_PadButton pad) {
  if (SlotOk(slot, ButtonBinding::kPadSlots, "pad button")) Button(button).pads[slot] = pad;
}

void InputBindings::BindAxisKey(E_VirtualAxis axis, bool positive, int slot, E_Scancode key) {
  AxisBinding& a = Axis(axis);
  if (SlotOk(slot, ButtonBinding::kKeySlots, "key")) (positive ? a.positive : a.negative).keys[slot] = key;
}

void InputBindings::BindAxisPadButton(E_VirtualAxis axis, bool positive, int slot, E_PadButton pad) {
  AxisBinding& a = Axis(axis);
  if (SlotOk(slot, ButtonBinding::kPadSlots, "pad button")) (positive ? a.positive : a.negative).pads[slot] = pad;
}

bool FindBindingTarget(std::string_view name, BindingTarget& out) {
  BindingTarget t;
  if (FindVirtualButton(name, t.button)) return out = t, true;
  // An axis name needs its direction sign: "Horizontal-" becomes axis Horizontal with positive
  // false, while plain "Horizontal" or a lone "-" fails. `out` is written on success alone.
  if (name.size() < 2 || (name.back() != '-' && name.back() != '+')) return false;
  t.isAxis = true;
  t.positive = name.back() == '+';
  if (!FindVirtualAxis(name.substr(0, name.size() - 1), t.axis)) return false;
  out = t;
  return true;
}

namespace {

// The shared shape of key and pad rebinding: `slots` picks the key or pad array of a binding.
template <class Code, class SlotsOf>
void Rebind(InputBindings& table, const BindingTarget& target, Code code, Code none,
            std::span<const BindingTarget> group, SlotsOf slots) {
  // Empty slots hold `none`, so letting it through would make the loop below treat the others'
  // empty slots as clashes and fill them with `previous`.
  if (code == none) return;
  auto& mine = slots(table.Slots(target));
  Code previous = mine[0];
  if (previous == code) return;
  // If Dodge has Space first and Use has E, rebinding Dodge to E gives Use Space. When the
  // target's first slot was empty, the other target's slot is emptied instead.
  for (const BindingTarget& other : group) {
    if (other == target) continue;
    for (Code& c : slots(table.Slots(other)))
      if (c == code) c = previous;
  }
  // The target keeps no second copy of the code in its other slots.
  for (Code& c : mine)
    if (c == code) c = none;
  // Written last, or the loop above would erase it again. Continue with Return and keypad Enter,
  // rebound to keypad Enter, ends with that key alone; Return is dropped.
  mine[0] = code;
}

}  // namespace

void InputBindings::RebindKey(const BindingTarget& target, E_Scancode key, std::span<const BindingTarget> group) {
  // The lambda has to return a reference to the array: by value it would decay to a pointer, which
  // a range-for cannot walk.
  Rebind(*this, target, key, kScanNone, group, [](ButtonBinding& b) -> auto& { return b.keys; });
}

void InputBindings::RebindPadButton(const BindingTarget& target, E_PadButton pad,
                                    std::span<const BindingTarget> group) {
  Rebind(*this, target, pad, kPadNone, group, [](ButtonBinding& b) -> auto& { return b.pads; });
}

// kScanNone is refused first because it fills unused slots; otherwise ConsumePress(kScanNone)
// would clear the press of every button with a spare key slot.
bool HasKey(const ButtonBinding& b, E_Scancode key) {
  if (key == kScanNone) return false;
  for (E_Scancode k : b.keys)
    if (k == key) return true;
  return false;
}

bool HasPadButton(const ButtonBinding& b, E_PadButton pad) {
  if (pad == kPadNone) return false;
  for (E_PadButton p : b.pads)
    if (p == pad) return true;
  return false;
}

}  // namespace sk
