/*
 * Sets the volume of the audio source on its own node from the stored effects level, converted
 * from decibels to linear. Without a source nothing happens.
 */
#include "audio/check_sfx_volume.h"

#include "audio/stored_volume.h"
#include "platform/audio/audio_source.h"
#include "platform/scene_node.h"

namespace sk {
namespace {
const MessageId kUpdateVolume = Intern("UpdateVolume");
}

void CheckSFXVolume::HandleMessage(MessageId id, const MessageArg&) {
  if (id == kUpdateVolume) UpdateVolume();
}

void CheckSFXVolume::UpdateVolume() {
  if (AudioSource* source = Node().GetComponent<AudioSource>())
    source->volume = StoredVolume::DbToLinear(StoredVolume::Read(StoredVolume::kSfxKey));
}

}  // namespace sk
