#pragma once
// Sound clips as fields of scene and template files: the value is a resource path string
// ("Music/action1") or null. A missing sound leaves the field null with one log line and the file
// still loads; any other JSON type is a fault of the file.
#include "platform/audio/sound_clip.h"
#include "platform/component_registry.h"

namespace sk {

bool ReadSoundClip(const DataValue& v, const SoundClip*& out, ReadContext& c);

template <>
struct FieldCodec<const SoundClip*> {
  static bool Read(const DataValue& v, const SoundClip*& o, ReadContext& c) { return ReadSoundClip(v, o, c); }
};

}  // namespace sk
