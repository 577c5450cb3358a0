#pragma once
// Where frames go: a window's back buffer or an offscreen framebuffer. Either way the context is
// current on the calling thread from Open until the object dies.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/host_sdl/gl.h"

struct SDL_Window;

namespace sk {

struct SdlHostOptions;

class GlContext {
 public:
  virtual ~GlContext() = default;
  virtual void DrawableSize(int& width, int& height) const = 0;
  virtual GLuint Framebuffer() const = 0;  // 0: the window's
  virtual void Present() = 0;
  virtual SDL_Window* Window() const { return nullptr; }
  // Offscreen only (a window resizes itself): a new framebuffer of this size.
  virtual void Resize(int /*width*/, int /*height*/) {}
};

// Null with `error` set when it cannot be made.
std::unique_ptr<GlContext> OpenWindowContext(const SdlHostOptions& options, std::string& error);
std::unique_ptr<GlContext> OpenOffscreenContext(int width, int height, std::string& error);

}  // namespace sk
