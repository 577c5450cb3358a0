#include "menus/check_options.h"

#include "menus/quality_settings.h"
#include "platform/key_value_store.h"

namespace sk {

void CheckOptions::Start() {
  KeyValueStore* s = Engine::Current()->Store();
  if (!s) return;
  QualitySettings& q = QualitySettings::Of();
  // No stored choice counts as 0: shadows off, low textures.
  q.ApplyShadows(QualitySettings::ReadStoredLevel(*s, "Shadows"));
  q.ApplyTextures(QualitySettings::ReadStoredLevel(*s, "Textures"));
}

}  // namespace sk
