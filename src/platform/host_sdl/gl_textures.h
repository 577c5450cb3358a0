#pragma once
// GPU textures by resource path ("Level/floor_stone" -> content/textures/Level/floor_stone.png,
// source content first, then generated), loaded on first use with mipmaps and repeat wrapping,
// flipped so that v = 0 is the image's bottom row. A missing texture logs one line and draws
// plain white.
#include <map>
#include <string>
#include <string_view>

#include "platform/host_sdl/gl.h"

namespace sk {

class Resources;

class GlTextures {
 public:
  explicit GlTextures(Resources& resources) : resources_(resources) {}
  ~GlTextures();
  GLuint White();
  GLuint Get(std::string_view path);
  // Pixel size of a loaded texture (1 x 1 for white).
  void Size(GLuint texture, int& width, int& height) const;

 private:
  Resources& resources_;
  GLuint white_ = 0;
  std::map<std::string, GLuint, std::less<>> byPath_;
  std::map<GLuint, std::pair<int, int>> sizes_;
};

}  // namespace sk
