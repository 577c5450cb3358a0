// The display-less path: an EGL context on Mesa's surfaceless platform (no X server, no GPU
// needed: llvmpipe), drawing into a framebuffer object of the requested size.
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/host_sdl/gl_context.h"

namespace sk {
namespace {

class OffscreenContext : public GlContext {
 public:
  OffscreenContext(EGLDisplay d, EGLContext c, int w, int h) : display_(d), context_(c) {
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(2, rbo_);
    Resize(w, h);
  }
  void Resize(int w, int h) override {
    width_ = w;
    height_ = h;
    glBindRenderbuffer(GL_RENDERBUFFER, rbo_[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, rbo_[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rbo_[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rbo_[1]);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  ~OffscreenContext() override {
    glDeleteRenderbuffers(2, rbo_);
    glDeleteFramebuffers(1, &fbo_);
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    // The display stays initialised for the process: terminating it unloads the driver, which
    // the next context (a relaunch in a test) would load again, and leak checkers lose track of
    // the driver's own allocations.
  }
  bool Complete() const { return complete_; }
  void DrawableSize(int& width, int& height) const override {
    width = width_;
    height = height_;
  }
  GLuint Framebuffer() const override { return fbo_; }
  void Present() override { glFlush(); }

 private:
  EGLDisplay display_;
  EGLContext context_;
  int width_ = 0, height_ = 0;
  GLuint fbo_ = 0;
  GLuint rbo_[2] = {0, 0};
  bool complete_ = false;
};

EGLDisplay SurfacelessDisplay() {
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) return EGL_NO_DISPLAY;
  return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

}  // namespace

std::unique_ptr<GlContext> OpenOffscreenContext(int width, int height, std::string& error) {
  EGLDisplay d = SurfacelessDisplay();
  EGLint major = 0, minor = 0;
  if (d == EGL_NO_DISPLAY || !eglInitialize(d, &major, &minor)) {
    error = "no EGL surfaceless display (is Mesa's EGL installed?)";
    return nullptr;
  }
  const EGLint configAttribs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                  EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!eglBindAPI(EGL_OPENGL_API) || !eglChooseConfig(d, configAttribs, &config, 1, &count) || count < 1) {
    // Surfaceless displays may offer no config at all; a context without one still works.
    config = nullptr;
  }
  const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                   EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  EGLContext c = eglCreateContext(d, config, EGL_NO_CONTEXT, contextAttribs);
  if (c == EGL_NO_CONTEXT || !eglMakeCurrent(d, EGL_NO_SURFACE, EGL_NO_SURFACE, c)) {
    error = "cannot create an offscreen OpenGL 3.3 core context";
    if (c != EGL_NO_CONTEXT) eglDestroyContext(d, c);
    return nullptr;
  }
  auto ctx = std::make_unique<OffscreenContext>(d, c, width, height);
  if (!ctx->Complete()) {
    error = "the offscreen framebuffer is incomplete";
    return nullptr;
  }
  return ctx;
}

}  // namespace sk
