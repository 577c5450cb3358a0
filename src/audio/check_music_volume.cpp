/*
 * Sets the volume of the audio source on its own node from the stored music level, converted from
 * decibels to a linear factor. A node without a source is left alone.
 */
#include "audio/check_music_volume.h"

#include "audio/stored_volume.h"
#include "platform/audio/audio_source.h"
#include "platform/scene_node.h"

namespace sk {
namespace {
const MessageId kUpdateVolume = Intern("UpdateVolume");
}

void CheckMusicVolume::HandleMessage(MessageId id, const MessageArg&) {
  if (id == kUpdateVolume) UpdateVolume();
}

void CheckMusicVolume::UpdateVolume() {
  if (AudioSource* source = Node().GetComponent<AudioSource>())
    source->volume = StoredVolume::DbToLinear(StoredVolume::Read(StoredVolume::kMusicKey));
}

}  // namespace sk
