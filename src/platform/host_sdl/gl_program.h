#pragma once
// A linked GLSL program. Sources are written once without a version line; desktop GL gets
// "#version 330 core", a GLES 3 context "#version 300 es" with default precisions.
#include <string>

#include "platform/host_sdl/gl.h"

namespace sk {

class GlProgram {
 public:
  ~GlProgram();
  // Attribute names bound to locations 0, 1, 2, ... in order (null-terminated list). Building
  // again replaces the program.
  bool Build(const char* vertexSource, const char* fragmentSource, const char* const* attributes, bool es,
             std::string& error);
  GLuint Id() const { return id_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace sk
