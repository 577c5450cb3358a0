#pragma once
// OpenGL without a loader: the GLVND libraries export every core entry point. The browser build
// draws with the same renderer on WebGL2, through the GLES 3 headers (the renderer builds its
// shaders as GLSL ES 300 there and keeps to calls both have).
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif
