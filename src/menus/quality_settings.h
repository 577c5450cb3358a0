#pragma once
// The graphics and display options the settings screens apply: shadow cascades and distance,
// the texture mip limit (0 full resolution, each step halves), the frame-rate target and
// vertical sync; full screen is the platform's Display. One set per engine; the renderer and the
// host read it each frame (the host owns the window, so vsync takes effect there).
#include "platform/engine.h"

namespace sk {

class KeyValueStore;

class QualitySettings : public EngineSystem {
 public:
  static QualitySettings& Of();  // the current engine's (created on first use)

  int shadowCascades = 2;
  float shadowDistance = 75;
  int antiAliasing = 0;  // samples per pixel, 0 none
  float viewScale = 1;   // the 3D views' share of each dimension on a software rasteriser
  int masterTextureLimit = 0;
  int targetFrameRate = -1;  // -1: the platform's default pacing
  int vSyncCount = 1;

  // Stored option values to settings: "Shadows" 0 off, 1 low, 2 high (high also smooths edges
  // with four samples a pixel; on a software rasteriser the lower levels draw the 3D views
  // smaller); "Textures" 0 low, 1 medium, 2 high. A value outside 0-2 leaves the setting as it is.
  void ApplyShadows(int level);
  void ApplyTextures(int level);
  // A stored shadow or texture level (0..2, nothing stored: 0). Any other stored value is said in
  // one line and returned as it is, so the Apply calls leave that setting unchanged.
  static int ReadStoredLevel(const KeyValueStore& store, const char* key);
};

}  // namespace sk
