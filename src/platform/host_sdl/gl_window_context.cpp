// The window path: SDL2 window with a 3.3 core context, vsync when asked.
#include <SDL.h>

#include "platform/host_sdl/gl_context.h"
#include "platform/host_sdl/sdl_host.h"

namespace sk {
namespace {

class WindowContext : public GlContext {
 public:
  WindowContext(SDL_Window* w, SDL_GLContext c) : window_(w), context_(c) {}
  ~WindowContext() override {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
  }
  void DrawableSize(int& width, int& height) const override { SDL_GL_GetDrawableSize(window_, &width, &height); }
  GLuint Framebuffer() const override { return 0; }
  void Present() override { SDL_GL_SwapWindow(window_); }
  SDL_Window* Window() const override { return window_; }

 private:
  SDL_Window* window_;
  SDL_GLContext context_;
};

}  // namespace

std::unique_ptr<GlContext> OpenWindowContext(const SdlHostOptions& options, std::string& error) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // A window with its title bar inside the desktop's usable area (panels and docks left out).
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
  // A size the player gave (--window) is kept as it is.
  const bool chosenSize = options.width > 0 && options.height > 0;
  int width = options.width, height = options.height;
  FitWindowSize(chosenSize ? 0 : usable.w, chosenSize ? 0 : usable.h, 0, 0, width, height);
  SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, flags);
  if (!w) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w, 480, 270);
  // The borders are known only once the window exists; shrink again if they push it out.
  int top = 0, left = 0, bottom = 0, right = 0;
  if (!options.fullscreen && !chosenSize && usable.w > 0 && SDL_GetWindowBordersSize(w, &top, &left, &bottom, &right) == 0) {
    int fitW = width, fitH = height;
    FitWindowSize(usable.w, usable.h, left + right, top + bottom, fitW, fitH);
    if (fitW != width || fitH != height) SDL_SetWindowSize(w, fitW, fitH);
    SDL_SetWindowPosition(w, usable.x + left + (usable.w - left - right - fitW) / 2,
                          usable.y + top + (usable.h - top - bottom - fitH) / 2);
  }
  SDL_GLContext c = SDL_GL_CreateContext(w);
  if (!c) {
    error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
    SDL_DestroyWindow(w);
    return nullptr;
  }
  // Adaptive vsync first, plain vsync if the driver refuses it.
  if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  return std::make_unique<WindowContext>(w, c);
}

}  // namespace sk
