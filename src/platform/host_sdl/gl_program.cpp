/*
 * Compiles two shaders and links them into a program, returning the driver's log in `error` on
 * failure. The GL context must be current for Build and when a built program is destroyed.
 */
#include "platform/host_sdl/gl_program.h"

#include <vector>

namespace sk {
namespace {

// Returns 0 on failure; otherwise the caller must delete the shader.
GLuint Compile(GLenum type, const char* source, bool es, std::string& error) {
  const char* header = es ? "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\nprecision mediump sampler2DShadow;\n"
                          : "#version 330 core\n";
  const char* parts[] = {header, source};
  GLuint s = glCreateShader(type);
  glShaderSource(s, 2, parts, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // At least one zeroed byte, so an empty log still reads as a string.
    std::vector<char> log(static_cast<size_t>(len > 0 ? len : 1));
    glGetShaderInfoLog(s, len, nullptr, log.data());
    error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, const char* const* attributes, bool es,
                      std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, es, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, es, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  // A compile error returns before this and keeps the previous program.
  if (id_) glDeleteProgram(id_);  // built again: the old program goes
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  // Bindings take effect at link time, so they come first; a null list binds none.
  for (GLuint i = 0; attributes && attributes[i]; ++i) glBindAttribLocation(id_, i, attributes[i]);
  glLinkProgram(id_);
  // Attached shaders are only flagged here and go with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    error = std::string("program link: ") + log;
    return false;
  }
  return true;
}

}  // namespace sk
