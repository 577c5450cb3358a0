#pragma once
// The SDL sound output: opens the default device as float stereo and lets its callback pull the
// mixer. Without a usable device it logs one line and returns false; the mixer then keeps
// rendering once per frame into memory, so the game behaves the same, only silent.
// The mixer owns the opened device and closes it before it frees anything the callback reads.
namespace sk {

class AudioMixer;

// Initialises SDL's audio subsystem when needed. Call once after SDL_Init, on the main thread.
bool OpenSdlAudio(AudioMixer& mixer);

}  // namespace sk
