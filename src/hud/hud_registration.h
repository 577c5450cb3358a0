#pragma once
namespace sk {
// Registers the HUD's components (SpriteUI, GuiManager, GameGui) and enumerations with the
// component registry. Call once at start-up, after the render components.
void RegisterHudComponents();
}  // namespace sk
