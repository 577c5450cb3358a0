/*
 * Turns one SDL event at a time into at most one InputEvent and feeds it to Input. InitSdlInput
 * readies the controller subsystem, and TranslateSdlEvent then switches on the event type, with
 * the small helpers above it converting ids, positions and axis values. Nothing is kept here
 * between calls: the screen size is read back from Input for each position, and SDL itself holds
 * the opened controllers.
 */
#include "platform/host_sdl/sdl_input.h"

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/log.h"

namespace sk {

namespace {

// Distinct touch devices may reuse finger ids; fold the device into the id.
int64_t FingerKey(const SDL_TouchFingerEvent& f) { return static_cast<int64_t>(f.fingerId) * 1000003 + f.touchId; }

// SDL gives 0 to 1 from the top left; on a 1280 x 720 screen (0.25, 0.25) becomes (320, 540).
Vec2 FingerPosition(const SDL_TouchFingerEvent& f, const Input& in) {
  return {f.x * in.ScreenWidth(), (1.0f - f.y) * in.ScreenHeight()};
}

// Pixel rows run from 0 to height - 1, hence the extra 1: at height 720, row 0 becomes 719 and row
// 719 becomes 0.
Vec2 MousePosition(int x, int y, const Input& in) {
  return {static_cast<float>(x), static_cast<float>(in.ScreenHeight() - 1 - y)};
}

// Sint16 reaches one step further down than up, so -32768 is clamped; dividing it would give
// slightly less than -1.
float AxisValue(Sint16 v) { return v < -32767 ? -1.0f : v / 32767.0f; }

}  // namespace

bool InitSdlInput() {
  // A finger is reported once, as a finger; the mouse once, as the mouse.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    LogWarning("Input: no game controller support (%s); keyboard, mouse and touch still work", SDL_GetError());
    return false;
  }
  return true;
}

void TranslateSdlEvent(const SDL_Event& e, Input& in) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return;
      // The cast passes SDL's number through unchanged, so E_Scancode must number its keys as SDL
      // does; the pad enums below rely on the same.
      in.Feed(InputEvent::Key(static_cast<E_Scancode>(e.key.keysym.scancode), e.type == SDL_KEYDOWN));
      return;
    case SDL_CONTROLLERDEVICEADDED:
      // `which` is a joystick index here; the controller's own events carry its instance id.
      if (!SDL_GameControllerOpen(e.cdevice.which)) Log("Input: cannot open game controller (%s)", SDL_GetError());
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      in.Feed(InputEvent::PadGone(e.cdevice.which));
      // The lookup gives null for a controller that was never opened, and then there is nothing to
      // close.
      if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which)) SDL_GameControllerClose(pad);
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      in.Feed(InputEvent::PadButton(e.cbutton.which, static_cast<E_PadButton>(e.cbutton.button),
                                    e.type == SDL_CONTROLLERBUTTONDOWN));
      return;
    case SDL_CONTROLLERAXISMOTION:
      in.Feed(InputEvent::PadAxisMoved(e.caxis.which, static_cast<E_PadAxis>(e.caxis.axis), AxisValue(e.caxis.value)));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      InputEvent::E_Kind kind = e.type == SDL_FINGERDOWN   ? InputEvent::E_Kind::FingerDown
                                : e.type == SDL_FINGERUP ? InputEvent::E_Kind::FingerUp
                                                         : InputEvent::E_Kind::FingerMove;
      in.Feed(InputEvent::Finger(kind, FingerKey(e.tfinger), FingerPosition(e.tfinger, in)));
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      in.Feed(InputEvent::MouseButton(e.button.button, e.type == SDL_MOUSEBUTTONDOWN, MousePosition(e.button.x, e.button.y, in)));
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      in.Feed(InputEvent::MouseMoved(MousePosition(e.motion.x, e.motion.y, in)));
      return;
    case SDL_WINDOWEVENT:
      // SIZE_CHANGED also comes when the program itself resizes the window, which SDL's RESIZED
      // event does not.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) in.Feed(InputEvent::Screen(e.window.data1, e.window.data2));
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
        in.Feed(InputEvent::FocusGone());
      return;
    default:
      return;
  }
}

}  // namespace sk
