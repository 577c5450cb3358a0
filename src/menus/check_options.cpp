#include "menus/check_options.h"

#include "menus/quality_settings.h"
#include "platform/key_value_store.h"

namespace sk {

void CheckOptions::Start() {
  KeyValueStore* s = Engine::Current()->Store();
  if (!s) return;
  QualitySettings& q = QualitySettings::Of();
  // No stored choice counts as 0: shadows off, low textures.
  q.ApplyShadows(s->GetInt("Shadows", 0));
  q.ApplyTextures(s->GetInt("Textures", 0));
}

}  // namespace sk
