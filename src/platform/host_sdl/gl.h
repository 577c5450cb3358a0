#pragma once
// OpenGL without a loader: the GLVND libraries export every core entry point. The browser build
// draws with the same renderer on WebGL2, through the GLES 3 headers (the renderer builds its
// shaders as GLSL ES 300 there and keeps to calls both have).
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
// WebGL2 has no multi-draw in its core: one draw per range.
inline void glMultiDrawElements(GLenum mode, const GLsizei* counts, GLenum type, const void* const* offsets,
                                GLsizei drawCount) {
  for (GLsizei i = 0; i < drawCount; ++i) glDrawElements(mode, counts[i], type, offsets[i]);
}
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif
