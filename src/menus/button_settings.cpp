/*
 * Keeps the shared released level and the store in step: Awake reads the stored value into it, and
 * Start never lowers it.
 */
#include "menus/button_settings.h"

#include "platform/engine.h"
#include "platform/key_value_store.h"

namespace sk {

void ButtonSettings::Awake() {
  KeyValueStore* s = Engine::Current()->Store();
  if (s && s->HasKey("Level")) s_releasedLevel = s->ReadInt("Level", s_releasedLevel, 0, 1000);
}

void ButtonSettings::Start() {
  if (releasedLevel < s_releasedLevel) return;
  s_releasedLevel = releasedLevel;
  if (KeyValueStore* s = Engine::Current()->Store()) {
    s->SetInt("Level", s_releasedLevel);
    s->RequestSavePoint();
  }
}

}  // namespace sk
