/*
 * Maps null to a null clip and a string to a LoadSound lookup; other types fail without writing
 * `out`.
 */
#include "platform/audio/sound_field.h"

#include "platform/audio/sound_cache.h"

namespace sk {

bool ReadSoundClip(const DataValue& v, const SoundClip*& out, ReadContext& c) {
  if (v.IsNull()) {
    out = nullptr;
    return true;
  }
  if (!v.IsString()) return c.FailValue("a sound path string or null", v);
  out = LoadSound(v.AsString());
  return true;
}

}  // namespace sk
