#include "menus/button_settings.h"

#include "platform/engine.h"
#include "platform/key_value_store.h"

namespace sk {

void ButtonSettings::Awake() {
  KeyValueStore* s = Engine::Current()->Store();
  if (s && s->HasKey("Level")) s_releasedLevel = s->GetInt("Level");
}

void ButtonSettings::Start() {
  if (releasedLevel < s_releasedLevel) return;
  s_releasedLevel = releasedLevel;
  if (KeyValueStore* s = Engine::Current()->Store()) s->SetInt("Level", s_releasedLevel);
}

}  // namespace sk
