#pragma once
// Registers the audio components (sound table, volume screen and volume checks, audio timer,
// listener follower) with the ComponentRegistry. Call once at start-up, after the engine's audio
// components.
namespace sk {

void RegisterGameAudioComponents();

}  // namespace sk
