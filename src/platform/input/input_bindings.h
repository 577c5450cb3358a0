#pragma once
// The one table from physical inputs to virtual ones. Each virtual button takes up to four keys
// and two pad buttons; each axis takes keys and pad buttons for either direction and one stick
// axis. A settings screen rebinds slots and stores the table as text (Save/Load); Input reads it
// on every event, so a change applies at once. Plain value type, copyable.
#include <span>
#include <string>
#include <string_view>

#include "platform/input/gamepad.h"
#include "platform/input/scancode.h"
#include "platform/input/virtual_input.h"

namespace sk {

struct ButtonBinding {
  static constexpr int kKeySlots = 4;
  static constexpr int kPadSlots = 2;
  E_Scancode keys[kKeySlots] = {kScanNone, kScanNone, kScanNone, kScanNone};
  E_PadButton pads[kPadSlots] = {kPadNone, kPadNone};
};

// One bindable input: a virtual button, or one direction of an axis. Named as in the text form:
// "AttackX", "Horizontal-", "Vertical+".
struct BindingTarget {
  bool isAxis = false;
  E_VirtualButton button = E_VirtualButton::AttackX;
  E_VirtualAxis axis = E_VirtualAxis::Horizontal;
  bool positive = false;
  bool operator==(const BindingTarget&) const = default;
};
// False when the name is none of ours.
bool FindBindingTarget(std::string_view name, BindingTarget& out);

struct AxisBinding {
  ButtonBinding negative;  // held: -1
  ButtonBinding positive;  // held: +1
  E_PadAxis stick = kPadAxisNone;
  bool invertStick = false;
};

class InputBindings {
 public:
  // WASD / arrows move, J light attack, K heavy attack, Space dodge, E use, Enter continue,
  // Delete (only) delete, Esc / P pause, Tab shop; pad: left stick and d-pad move, X light,
  // Y heavy, A dodge, B use, A / Start continue, Start pause, Back shop (no pad button deletes).
  static InputBindings Defaults();

  ButtonBinding buttons[kVirtualButtonCount];
  AxisBinding axes[kVirtualAxisCount];

  ButtonBinding& Button(E_VirtualButton b) { return buttons[static_cast<int>(b)]; }
  const ButtonBinding& Button(E_VirtualButton b) const { return buttons[static_cast<int>(b)]; }
  AxisBinding& Axis(E_VirtualAxis a) { return axes[static_cast<int>(a)]; }
  const AxisBinding& Axis(E_VirtualAxis a) const { return axes[static_cast<int>(a)]; }

  // Slot setters for a settings screen; an out-of-range slot logs one line and changes nothing.
  // kScanNone / kPadNone clear a slot.
  void BindKey(E_VirtualButton button, int slot, E_Scancode key);
  void BindPadButton(E_VirtualButton button, int slot, E_PadButton pad);
  void BindAxisKey(E_VirtualAxis axis, bool positive, int slot, E_Scancode key);
  void BindAxisPadButton(E_VirtualAxis axis, bool positive, int slot, E_PadButton pad);

  ButtonBinding& Slots(const BindingTarget& t) {
    return t.isAxis ? (t.positive ? Axis(t.axis).positive : Axis(t.axis).negative) : Button(t.button);
  }
  const ButtonBinding& Slots(const BindingTarget& t) const { return const_cast<InputBindings&>(*this).Slots(t); }

  // What a rebinding screen does: the key (pad button) becomes the target's first one. A target
  // of `group` that already had it takes the target's previous first one in its place instead, so
  // no two inputs of one group share a key; targets outside the group may (pad A both rolls in a
  // fight and continues on the score screen). kScanNone / kPadNone are refused.
  void RebindKey(const BindingTarget& target, E_Scancode key, std::span<const BindingTarget> group);
  void RebindPadButton(const BindingTarget& target, E_PadButton pad, std::span<const BindingTarget> group);

  // Text form, one entry per virtual input: "AttackX=k13,p2;Horizontal-=k4,k80,p13;...;Vertical~=1i"
  // (k key, p pad button; "~" the stick axis, "i" inverted). Load is all-or-nothing: on a fault
  // the table is unchanged and `error` names the entry.
  std::string Save() const;
  bool Load(std::string_view text, std::string& error);
};

bool HasKey(const ButtonBinding& b, E_Scancode key);
bool HasPadButton(const ButtonBinding& b, E_PadButton pad);

}  // namespace sk
