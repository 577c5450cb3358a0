#pragma once
// OpenGL without a loader: the GLVND libraries export every core entry point.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
