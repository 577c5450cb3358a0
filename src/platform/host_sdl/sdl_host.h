#pragma once
// The desktop host: an SDL2 window with an OpenGL 3.3 core context (or, without a display, an
// offscreen EGL context drawing into a framebuffer), driving Engine::Tick once per frame (the
// engine runs the fixed 0.02 s physics steps inside) and drawing the render state after each
// tick. The window is resizable, starts inside the desktop's usable area, and toggles full
// screen with F11 or Alt+Enter or when the game asks (Display); the choice is remembered in the
// store. A portrait-shaped window draws the game in a centred landscape band.
//
// Every input, also offscreen, comes through SDL's event queue, so a test that pushes SDL events
// (or attaches a virtual pad) drives the game the way a player does. Offscreen there is no
// window: a pushed size-change event resizes the framebuffer instead. SIGINT and SIGTERM arrive
// as a quit event: the loop ends after the frame and the store's pending writes are committed.
//
// SdlHost is one frame at a time (tests step it); RunSdlHost is the game's loop over it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/host_sdl/sdl_key_names.h"

union SDL_Event;

namespace sk {

class Engine;
class GlContext;
class GlRenderer;

struct SdlHostOptions {
  int width = 0;              // 0: 1280 x 720, shrunk to fit the desktop's usable area
  int height = 0;
  bool fullscreen = false;    // also on when the store remembers full screen
  bool offscreen = false;     // no window: EGL surfaceless, drawing into a framebuffer object
  bool vsync = true;
  bool fullSizeViews = false;  // the 3D views at the drawable's size even on a software rasteriser
  bool libraryNoise = false;  // let the sound system's own messages reach the terminal (--verbose)
  int64_t frames = -1;        // RunSdlHost: < 0 until the window closes or the game quits
  std::string screenshot;     // RunSdlHost: PNG written after the last frame (or the game's last, if it quits first)
  bool fixedStep = false;     // RunSdlHost: 1/60 s per frame (always so offscreen or with a screenshot)
  std::string title = "Steel Karma";
  // Each SDL event before the host handles it.
  std::function<void(const SDL_Event&)> onEvent;
  // Runs before each frame's tick (the autoplay pilot, scripted input).
  std::function<void(Engine&, int64_t frame)> beforeFrame;
  // A replay: feeds a recorded frame's input and returns its delta time. The devices' own input
  // is then not fed (the window's close and resize still act).
  std::function<float(Engine&, int64_t frame)> replayFrame;
};

// The window size the game opens with: the wanted size (1280 x 720 when none), scaled down at
// 16:9 until it and the window's borders fit the usable area; never below 480 x 270.
void FitWindowSize(int usableWidth, int usableHeight, int borderWidth, int borderHeight, int& width, int& height);

class SdlHost {
 public:
  explicit SdlHost(Engine& engine);
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Opens the window (or the offscreen context), the input and the audio device. False with
  // `error` set for the player when it cannot.
  bool Open(const SdlHostOptions& options, std::string& error);
  // One frame: SDL's queued events, one tick of `deltaTime`, and a drawing when `draw` or when
  // `screenshot` names a PNG to write of it. False once the window was closed, a quit signal came
  // or the game asked to quit (the frame still ran).
  bool Frame(float deltaTime, bool draw = true, const std::string& screenshot = {});
  bool ScreenshotFailed() const { return screenshotFailed_; }
  bool ScreenshotWritten() const { return shotWritten_; }
  void Close();

  bool IsOpen() const { return ctx_ != nullptr; }
  bool FullScreen() const { return fullScreen_; }
  int Width() const;   // the drawable size
  int Height() const;
  int DrawCallsLastFrame() const;

 private:
  void HandleEvent(const SDL_Event& e);
  void SetFullScreen(bool on);

  Engine& engine_;
  SdlHostOptions options_;
  std::unique_ptr<GlContext> ctx_;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<SdlKeyNames> keyNames_;  // the layout's key names while a window is open
  bool sdlStarted_ = false;
  bool running_ = false;
  bool fullScreen_ = false;
  bool screenshotFailed_ = false;
  bool shotWritten_ = false;
  int knownWidth_ = 0, knownHeight_ = 0;
};

// Runs until the window closes, the game quits or the frame count is reached. Returns the
// engine's exit code, or 1 when no window or context could be made (with a message on stderr).
int RunSdlHost(Engine& engine, const SdlHostOptions& options);

// Whether an offscreen OpenGL context can be made here (used by tests to skip politely).
bool OffscreenRenderingAvailable();

}  // namespace sk
