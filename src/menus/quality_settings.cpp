#include "menus/quality_settings.h"

#include "platform/render/render_world.h"

#include <climits>

#include "platform/key_value_store.h"
#include "platform/log.h"

namespace sk {

QualitySettings& QualitySettings::Of() { return Engine::Current()->System<QualitySettings>(); }

void QualitySettings::ApplyShadows(int level) {
  static constexpr int kCascades[3] = {0, 2, 4};
  static constexpr float kDistance[3] = {0, 75, 500};
  // The level is the game's graphics level; high also smooths edges with four samples a pixel,
  // which on a software rasteriser doubles the frame's work (low and off cost nothing for it).
  static constexpr int kSamples[3] = {0, 0, 4};
  // Where the CPU rasterises, fragments are most of a frame and scale with the pixels drawn:
  // the lower levels draw the 3D views at a share of each dimension (0.7 is half the pixels)
  // and stretch them up, the widgets staying sharp. A GPU draws them full size at every level,
  // since there the pixels cost it next to nothing (the host decides which it is).
  static constexpr float kSoftwareViewScale[3] = {0.7f, 0.85f, 1};
  if (level < 0 || level > 2) return;
  shadowCascades = kCascades[level];
  shadowDistance = kDistance[level];
  antiAliasing = kSamples[level];
  viewScale = kSoftwareViewScale[level];
  RenderWorld::Of().SetShadowQuality(level);
  RenderWorld::Of().SetAntiAliasing(antiAliasing);
  RenderWorld::Of().SetViewScale(viewScale);
}

void QualitySettings::ApplyTextures(int level) {
  if (level < 0 || level > 2) return;
  masterTextureLimit = 2 - level;
}

int QualitySettings::ReadStoredLevel(const KeyValueStore& store, const char* key) {
  const int level = store.ReadInt(key, 0, INT_MIN, INT_MAX);  // text or NaN: 0, with a line
  if (level < 0 || level > 2) Log("save: \"%s\" = %d is not a level 0..2; the setting stays as it is", key, level);
  return level;
}

}  // namespace sk
