/*
 * Runs the engine in an SDL window or an offscreen context. RunSdlHost opens an SdlHost, picks the
 * time step and calls Frame until the frame limit or a quit. Frame drains SDL's events, applies a
 * pending full-screen request, passes the screen size on and ticks the engine, then draws, saves a
 * picture if asked and presents. Open starts SDL, the context and the renderer in that order, and
 * Close releases them in reverse, also when Open fails halfway.
 */
#include "platform/host_sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/audio/audio_mixer.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/host_sdl/gl_context.h"
#include "platform/host_sdl/gl_renderer.h"
#include "platform/host_sdl/sdl_audio_device.h"
#include "platform/host_sdl/sdl_input.h"
#include "platform/input/input.h"
#include "platform/key_value_store.h"
#include "platform/render/image.h"
#include "platform/render/render_world.h"

namespace sk {
namespace {

constexpr int kDefaultWidth = 1280, kDefaultHeight = 720;
constexpr int kMinWidth = 480, kMinHeight = 270;

bool WritePicture(GLuint framebuffer, int width, int height, const std::string& path) {
  Image img;
  img.width = width;
  img.height = height;
  img.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // The window's own framebuffer is read from its back buffer, where the new frame lies until the
  // swap.
  if (framebuffer == 0) glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
  // Alpha holds whatever drawing left there; forcing it to 255 keeps the saved picture opaque.
  for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
  FlipRows(img);  // GL rows run bottom-up
  return WritePng(path, img);
}

// By scancode: the same keys on every layout.
bool IsFullscreenToggle(const SDL_KeyboardEvent& k) {
  // The repeats of a held key would flip the mode over and over.
  if (k.repeat) return false;
  const SDL_Scancode c = k.keysym.scancode;
  return c == SDL_SCANCODE_F11 || ((c == SDL_SCANCODE_RETURN || c == SDL_SCANCODE_KP_ENTER) && (k.keysym.mod & KMOD_ALT) != 0);
}

}  // namespace

// Shrinks the wished size, keeping its proportions, to the room the borders leave: 1280 x 720 in a
// room of 960 x 700 scales by 0.75 to 960 x 540. If either side is zero or negative, the default
// size becomes the wish first. The minimum wins over the room, so on a very small desktop the
// result can be larger than the space.
void FitWindowSize(int usableWidth, int usableHeight, int borderWidth, int borderHeight, int& width, int& height) {
  if (width <= 0 || height <= 0) {
    width = kDefaultWidth;
    height = kDefaultHeight;
  }
  const int roomW = usableWidth - borderWidth, roomH = usableHeight - borderHeight;
  if (roomW <= 0 || roomH <= 0) return;  // nothing known about the desktop: keep the wish
  if (width <= roomW && height <= roomH) return;
  const float scale = std::min(static_cast<float>(roomW) / width, static_cast<float>(roomH) / height);
  width = std::max(kMinWidth, static_cast<int>(width * scale));
  height = std::max(kMinHeight, static_cast<int>(height * scale));
}

// Probes by opening a 16 x 16 context and dropping it at once; the reason for a failure is
// discarded.
bool OffscreenRenderingAvailable() {
  std::string error;
  return OpenOffscreenContext(16, 16, error) != nullptr;
}

SdlHost::SdlHost(Engine& engine) : engine_(engine) {}

SdlHost::~SdlHost() { Close(); }

int SdlHost::Width() const {
  int w = 0, h = 0;
  if (ctx_) ctx_->DrawableSize(w, h);
  return w;
}

int SdlHost::Height() const {
  int w = 0, h = 0;
  if (ctx_) ctx_->DrawableSize(w, h);
  return h;
}

int SdlHost::DrawCallsLastFrame() const { return renderer_ ? renderer_->DrawCallsLastFrame() : 0; }

bool SdlHost::Open(const SdlHostOptions& options, std::string& error) {
  Close();
  // Copied after Close, which still needs the old options_ to know which subsystems to quit.
  options_ = options;
  // Offscreen there is no video, but events (pushed by tests, the quit signals) and pads still
  // go through SDL's queue.
  Uint32 systems = SDL_INIT_EVENTS | (options.offscreen ? 0u : SDL_INIT_VIDEO);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");  // SIGINT / SIGTERM become a quit event
  if (SDL_InitSubSystem(systems) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return false;
  }
  // Set once SDL has started, so that Close quits exactly what was begun; the failures below all
  // go through Close.
  sdlStarted_ = true;
  KeyValueStore* store = engine_.Store();
  bool full = options.fullscreen || (store && store->GetInt(Display::kFullScreenKey, 0) == 1);
  if (options.offscreen) {
    int w = options.width > 0 ? options.width : kDefaultWidth;
    int h = options.height > 0 ? options.height : kDefaultHeight;
    ctx_ = OpenOffscreenContext(w, h, error);  // full screen is only a remembered state here
  } else {
    SdlHostOptions o = options;
    o.fullscreen = full;
    ctx_ = OpenWindowContext(o, error);
  }
  if (!ctx_) {
    Close();
    return false;
  }
  renderer_ = std::make_unique<GlRenderer>(engine_.Res());
  renderer_->SetFullSize(options.fullSizeViews);
  if (!renderer_->Init(false, error)) {
    error = "the renderer cannot start: " + error;
    Close();
    return false;
  }
  InitSdlInput();
  if (!options.offscreen) keyNames_ = std::make_unique<SdlKeyNames>(true);
  if (!options.offscreen) {
    // The sound system prints its device probing on stderr; it belongs in the log, not the terminal.
    QuietStderr quiet(!options.libraryNoise);
    OpenSdlAudio(engine_.System<AudioMixer>());  // silent but running without a device
  }
  fullScreen_ = full;
  engine_.System<Display>().Report(full);
  // Zero matches no real size, so the first Frame sees a change and feeds the screen size to the
  // input.
  knownWidth_ = knownHeight_ = 0;
  running_ = true;
  return true;
}

void SdlHost::Close() {
  // The order matters: the renderer's GL objects need a live context, and the window has to go
  // before the video subsystem does. A second call finds nothing left to release.
  keyNames_.reset();
  renderer_.reset();
  ctx_.reset();
  if (sdlStarted_) {
    // The pad and audio subsystems stay up for the process; a later Open reuses them.
    SDL_QuitSubSystem(SDL_INIT_EVENTS | (options_.offscreen ? 0u : SDL_INIT_VIDEO));
    sdlStarted_ = false;
  }
  running_ = false;
}

void SdlHost::SetFullScreen(bool on) {
  if (SDL_Window* w = ctx_->Window()) {
    // If SDL refuses the switch, the flag, Display and the store keep the old state. Without a
    // window just the remembered state changes.
    if (SDL_SetWindowFullscreen(w, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
  }
  if (fullScreen_ == on) return;
  fullScreen_ = on;
  engine_.System<Display>().Report(on);
  if (KeyValueStore* s = engine_.Store()) s->SetInt(Display::kFullScreenKey, on ? 1 : 0);
}

void SdlHost::HandleEvent(const SDL_Event& e) {
  if (options_.onEvent) options_.onEvent(e);
  Input& input = engine_.System<Input>();
  // A replay supplies its own input, so live events are not translated for the game; quitting, the
  // full-screen key and resizing below still work.
  if (!options_.replayFrame) TranslateSdlEvent(e, input);
  switch (e.type) {
    case SDL_QUIT: running_ = false; break;
    case SDL_KEYDOWN:
      if (IsFullscreenToggle(e.key)) SetFullScreen(!fullScreen_);
      break;
    case SDL_WINDOWEVENT:
      // Without a window a size change is the test's way of resizing the screen.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !ctx_->Window() && e.window.data1 > 0 && e.window.data2 > 0)
        ctx_->Resize(e.window.data1, e.window.data2);
      break;
    default: break;
  }
}

bool SdlHost::Frame(float deltaTime, bool draw, const std::string& screenshot) {
  if (!ctx_) return false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  bool requested = false;
  // Taken before the tick, so a request the game makes while ticking is applied in the next frame.
  if (engine_.System<Display>().TakeRequest(requested) && requested != fullScreen_) SetFullScreen(requested);

  Input& input = engine_.System<Input>();
  RenderWorld& world = engine_.System<RenderWorld>();
  int w = 0, h = 0;
  ctx_->DrawableSize(w, h);
  GlViewport area = LandscapeArea(w, h);
  // Set before the tick, so the game's logic and the drawing after it work with the same size.
  world.SetTargetSize(area.width, area.height);
  if (area.width != knownWidth_ || area.height != knownHeight_) {
    knownWidth_ = area.width;
    knownHeight_ = area.height;
    if (!options_.replayFrame) input.Feed(InputEvent::Screen(area.width, area.height));
  }
  engine_.Tick(deltaTime);
  // A game that ends before the frame asked for still leaves the picture of its last frame.
  const std::string& shot =
      !screenshot.empty() ? screenshot : (engine_.QuitRequested() && !shotWritten_ ? options_.screenshot : screenshot);
  if (draw || !shot.empty()) {
    renderer_->DrawFrame(world, ctx_->Framebuffer(), area, w, h);
    // Read before presenting: a window's back buffer is undefined after the swap.
    if (!shot.empty()) {
      if (WritePicture(ctx_->Framebuffer(), w, h, shot)) {
        shotWritten_ = true;
      } else {
        std::fprintf(stderr, "steel-karma: cannot write the screenshot %s\n", shot.c_str());
        screenshotFailed_ = true;
      }
    }
    ctx_->Present();
  }
  if (engine_.QuitRequested()) running_ = false;
  return running_;
}

int RunSdlHost(Engine& engine, const SdlHostOptions& options) {
  SdlHost host(engine);
  std::string error;
  if (!host.Open(options, error)) {
    std::fprintf(stderr, "steel-karma: %s\n", error.c_str());
    return 1;
  }
  // Offscreen runs and runs that take a screenshot advance 1/60 s a frame whatever the machine's
  // speed, so a given frame falls at the same game time in each run.
  const bool fixedStep = options.fixedStep || options.offscreen || !options.screenshot.empty();
  Uint64 last = SDL_GetPerformanceCounter();
  for (int64_t frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
    last = now;
    if (options.beforeFrame) options.beforeFrame(engine, frame);
    // The replay's own step wins over the fixed one, which wins over the measured time.
    if (options.replayFrame) dt = options.replayFrame(engine, frame);
    else if (fixedStep) dt = 1.0f / 60.0f;
    // With a limit of 10, frame 9 is the last. With a negative limit no frame is, and Frame itself
    // turns to the screenshot path once the engine asks to quit.
    bool lastFrame = options.frames >= 0 && frame + 1 >= options.frames;
    if (!host.Frame(dt, true, lastFrame ? options.screenshot : std::string())) break;
  }
  bool shotFailed = host.ScreenshotFailed();
  if (!options.screenshot.empty() && !host.ScreenshotWritten() && !shotFailed) {
    std::fprintf(stderr, "steel-karma: no screenshot: the window closed before its last frame\n");
    shotFailed = true;
  }
  host.Close();
  // A picture that was asked for but not saved makes the result 1, whatever the engine's exit
  // code.
  return shotFailed ? 1 : engine.ExitCode();
}

}  // namespace sk
