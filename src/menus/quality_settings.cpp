#include "menus/quality_settings.h"

namespace sk {

QualitySettings& QualitySettings::Of() { return Engine::Current()->System<QualitySettings>(); }

void QualitySettings::ApplyShadows(int level) {
  static constexpr int kCascades[3] = {0, 2, 4};
  static constexpr float kDistance[3] = {0, 75, 500};
  if (level < 0 || level > 2) return;
  shadowCascades = kCascades[level];
  shadowDistance = kDistance[level];
}

void QualitySettings::ApplyTextures(int level) {
  if (level < 0 || level > 2) return;
  masterTextureLimit = 2 - level;
}

}  // namespace sk
