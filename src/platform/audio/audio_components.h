#pragma once
// Registers AudioSource and AudioListener (and the group names "Music", "Sfx") with the
// ComponentRegistry so scene and template files can use them. Call once at start-up.
namespace sk {

void RegisterAudioComponents();

}  // namespace sk
