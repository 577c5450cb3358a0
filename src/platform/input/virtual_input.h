#pragma once
// The virtual inputs the game polls: two axes and the buttons of the on-screen controls, plus
// "Pause", "Overlay" (the planner overlay) and "Shop" (the HUD's shop button for keys and pads).
// Names are the ones game code and data use.
#include <cstdint>
#include <string_view>

namespace sk {

enum class E_VirtualButton : uint8_t { AttackX, AttackO, Dodge, Use, Continue, Delete, Pause, Overlay, Shop };
constexpr int kVirtualButtonCount = 9;

enum class E_VirtualAxis : uint8_t { Horizontal, Vertical };
constexpr int kVirtualAxisCount = 2;

std::string_view VirtualButtonName(E_VirtualButton button);
std::string_view VirtualAxisName(E_VirtualAxis axis);
// False when the name is not one of ours.
bool FindVirtualButton(std::string_view name, E_VirtualButton& out);
bool FindVirtualAxis(std::string_view name, E_VirtualAxis& out);

}  // namespace sk
