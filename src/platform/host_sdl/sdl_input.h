#pragma once
// SDL events to the engine's InputEvents: keys by scancode (repeats dropped), game controllers
// (opened when plugged in, closed when pulled), fingers (normalised coordinates scaled to the
// screen size Input knows), the mouse as one finger, window size, focus and minimising. Positions are flipped
// to the bottom-left origin the game uses. Touch-generated mouse events and mouse-generated touch
// events are dropped, so one finger never counts twice.
union SDL_Event;

namespace sk {

class Input;

// Starts SDL's game controller subsystem; false (one log line) when it cannot, keys and touch
// still work. Call once after SDL_Init, on the main thread.
bool InitSdlInput();
// Feeds the input part of one SDL event to `input`; other events are ignored.
void TranslateSdlEvent(const SDL_Event& event, Input& input);

}  // namespace sk
