#include "platform/host_sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/audio/audio_mixer.h"
#include "platform/engine.h"
#include "platform/host_sdl/sdl_audio_device.h"
#include "platform/host_sdl/sdl_input.h"
#include "platform/input/input.h"
#include "platform/host_sdl/gl_context.h"
#include "platform/host_sdl/gl_renderer.h"
#include "platform/render/image.h"
#include "platform/render/render_world.h"

namespace sk {
namespace {

// The game is made for landscape: a window narrower than 4:3 gets a centred 16:9 band.
GlViewport LandscapeArea(int width, int height) {
  GlViewport a{0, 0, std::max(1, width), std::max(1, height)};
  if (static_cast<float>(width) < static_cast<float>(height) * (4.0f / 3.0f)) {
    a.height = std::max(1, width * 9 / 16);
    a.y = (height - a.height) / 2;
  }
  return a;
}

bool WriteScreenshot(GLuint framebuffer, int width, int height, const std::string& path) {
  Image img;
  img.width = width;
  img.height = height;
  img.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (framebuffer == 0) glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
  for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
  FlipRows(img);  // GL rows run bottom-up
  return WritePng(path, img);
}

bool IsFullscreenToggle(const SDL_KeyboardEvent& k) {
  if (k.repeat) return false;
  return k.keysym.sym == SDLK_F11 || ((k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER) &&
                                      (k.keysym.mod & KMOD_ALT) != 0);
}

}  // namespace

bool OffscreenRenderingAvailable() {
  std::string error;
  return OpenOffscreenContext(16, 16, error) != nullptr;
}

int RunSdlHost(Engine& engine, const SdlHostOptions& options) {
  bool offscreen = options.offscreen;
  bool sdlVideo = false;
  if (!offscreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      std::fprintf(stderr, "steel-karma: cannot start the video system: %s\n", SDL_GetError());
      return 1;
    }
    sdlVideo = true;
  }
  std::string error;
  std::unique_ptr<GlContext> ctx =
      offscreen ? OpenOffscreenContext(options.width, options.height, error) : OpenWindowContext(options, error);
  if (!ctx) {
    std::fprintf(stderr, "steel-karma: %s\n", error.c_str());
    if (sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 1;
  }
  int exitCode = 0;
  {
    GlRenderer renderer(engine.Res());
    if (!renderer.Init(false, error)) {
      std::fprintf(stderr, "steel-karma: the renderer cannot start: %s\n", error.c_str());
      exitCode = 1;
    } else {
      RenderWorld& world = engine.System<RenderWorld>();
      Input& input = engine.System<Input>();
      if (!offscreen) {
        InitSdlInput();
        OpenSdlAudio(engine.System<AudioMixer>());  // silent but running without a device
      }
      if (options.onOpen) options.onOpen();
      int knownWidth = 0, knownHeight = 0;
      bool fixedStep = !options.screenshot.empty() || offscreen;
      Uint64 last = SDL_GetPerformanceCounter();
      bool running = true;
      for (int64_t frame = 0; running && (options.frames < 0 || frame < options.frames); ++frame) {
        SDL_Event e;
        while (!offscreen && SDL_PollEvent(&e)) {
          if (options.onEvent) options.onEvent(e);
          TranslateSdlEvent(e, input);
          if (e.type == SDL_QUIT) running = false;
          if (e.type == SDL_KEYDOWN && IsFullscreenToggle(e.key) && ctx->Window()) {
            bool full = (SDL_GetWindowFlags(ctx->Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
            SDL_SetWindowFullscreen(ctx->Window(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
          }
        }
        if (!running) break;
        int w = 0, h = 0;
        ctx->DrawableSize(w, h);
        GlViewport area = LandscapeArea(w, h);
        world.SetTargetSize(area.width, area.height);
        if (area.width != knownWidth || area.height != knownHeight) {
          knownWidth = area.width;
          knownHeight = area.height;
          input.Feed(InputEvent::Screen(area.width, area.height));
        }

        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
        last = now;
        if (options.beforeFrame) options.beforeFrame(engine, frame);
        engine.Tick(fixedStep ? 1.0f / 60.0f : dt);
        renderer.DrawFrame(world, ctx->Framebuffer(), area, w, h);
        bool lastFrame = options.frames >= 0 && frame + 1 >= options.frames;
        if (lastFrame && !options.screenshot.empty()) {
          if (!WriteScreenshot(ctx->Framebuffer(), w, h, options.screenshot)) {
            std::fprintf(stderr, "steel-karma: cannot write the screenshot %s\n", options.screenshot.c_str());
            exitCode = 1;
          }
        }
        ctx->Present();
        if (engine.QuitRequested()) running = false;
      }
      if (options.onClose) options.onClose();
      if (exitCode == 0) exitCode = engine.ExitCode();
    }
  }
  ctx.reset();
  if (sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return exitCode;
}

}  // namespace sk
