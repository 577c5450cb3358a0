#pragma once
// The desktop host: an SDL2 window with an OpenGL 3.3 core context (or, for screenshots without
// a display, an offscreen EGL context), driving Engine::Tick once per displayed frame (the engine
// runs the fixed 0.02 s physics steps inside) and drawing the render state after each tick, with
// vsync. The window is resizable and toggles fullscreen with F11 or Alt+Enter; a portrait-shaped
// window draws the game in a centred landscape band. With `screenshot` set, frames advance by a
// fixed 1/60 s so that the picture is repeatable, and after `frames` frames the last one is
// written as a PNG and the host returns.
#include <cstdint>
#include <functional>
#include <string>

union SDL_Event;

namespace sk {

class Engine;

struct SdlHostOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool offscreen = false;     // no window: EGL surfaceless, drawing into a framebuffer object
  bool vsync = true;
  int64_t frames = -1;        // < 0: until the window closes or the game quits
  std::string screenshot;     // PNG written after the last frame
  std::string title = "Steel Karma";
  // Seams for the input and audio devices: each SDL event before the host handles it, and once
  // after the window exists / before it closes.
  std::function<void(const SDL_Event&)> onEvent;
  std::function<void()> onOpen;
  std::function<void()> onClose;
  // Runs before each frame's tick (the autoplay pilot, scripted input).
  std::function<void(Engine&, int64_t frame)> beforeFrame;
};

// Runs until the window closes, the game quits or the frame count is reached. Returns the
// engine's exit code, or 1 when no window or context could be made (with a message on stderr).
int RunSdlHost(Engine& engine, const SdlHostOptions& options);

// Whether an offscreen OpenGL context can be made here (used by tests to skip politely).
bool OffscreenRenderingAvailable();

}  // namespace sk
