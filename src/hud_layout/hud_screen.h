#pragma once
// The screen size the HUD lays itself out on: the input system's, which every host keeps equal to
// the render target. Read on every use, so the layout follows a resized window.
namespace sk {

struct HudScreen {
  static int Width();
  static int Height();
};

}  // namespace sk
