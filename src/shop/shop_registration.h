#pragma once
// Registers the score screen's component and installs the shop as the HUD's shop view. Call once
// at start-up, after the HUD's components.
namespace sk {

void RegisterShopComponents();

}  // namespace sk
