/*
 * Maps virtual buttons and axes to names and back, using two tables indexed by enum value.
 */
#include "platform/input/virtual_input.h"

namespace sk {

namespace {
// Must follow the enum's order. The binding text stores these names, so after a rename
// InputBindings::Load refuses older text as an unknown input.
constexpr std::string_view kButtonNames[kVirtualButtonCount] = {"AttackX", "AttackO", "Dodge",  "Use",
                                                                "Continue", "Delete",  "Pause", "Overlay",
                                                                "Shop"};
constexpr std::string_view kAxisNames[kVirtualAxisCount] = {"Horizontal", "Vertical"};
}  // namespace

std::string_view VirtualButtonName(E_VirtualButton button) { return kButtonNames[static_cast<int>(button)]; }
std::string_view VirtualAxisName(E_VirtualAxis axis) { return kAxisNames[static_cast<int>(axis)]; }

// Matches the whole name, case included. out is set only when a name is found.
bool FindVirtualButton(std::string_view name, E_VirtualButton& out) {
  for (int i = 0; i < kVirtualButtonCount; ++i)
    if (kButtonNames[i] == name) return out = static_cast<E_VirtualButton>(i), true;
  return false;
}

bool FindVirtualAxis(std::string_view name, E_VirtualAxis& out) {
  for (int i = 0; i < kVirtualAxisCount; ++i)
    if (kAxisNames[i] == name) return out = static_cast<E_VirtualAxis>(i), true;
  return false;
}

}  // namespace sk
