/*
 * Starts the node's audio source after a delay, treating a negative delay as zero.
 */
#include "audio/audio_timer.h"

#include "platform/audio/audio_source.h"
#include "platform/scene_node.h"

namespace sk {

void AudioTimer::Start() {
  if (AudioSource* source = Node().GetComponent<AudioSource>()) source->PlayDelayed(delay > 0 ? delay : 0);
}

}  // namespace sk
