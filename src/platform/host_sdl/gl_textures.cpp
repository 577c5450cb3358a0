/*
 * Turns resource paths into GL texture names, each path loaded at its first Get and answered from
 * byPath_ after that. White() makes the shared 1 x 1 fallback, which Get returns for an empty path
 * and stores for one that fails to load. sizes_ keeps the dimensions that Size reports. Creating
 * and deleting textures need the GL context to be current.
 */
#include "platform/host_sdl/gl_textures.h"

#include "platform/log.h"
#include "platform/render/image.h"
#include "platform/resources.h"

namespace sk {

GlTextures::~GlTextures() {
  // Paths that failed to load hold white_'s name, so it is skipped here and deleted once below.
  for (auto& [path, id] : byPath_)
    if (id != white_) glDeleteTextures(1, &id);
  if (white_) glDeleteTextures(1, &white_);
}

GLuint GlTextures::White() {
  if (!white_) {
    const unsigned char px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // There are no mipmaps, and GL's default minifying filter would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    sizes_[white_] = {1, 1};
  }
  return white_;
}

GLuint GlTextures::Get(std::string_view path) {
  if (path.empty()) return White();
  auto it = byPath_.find(path);
  if (it != byPath_.end()) return it->second;
  std::string file = resources_.Resolve("textures", path, ".png");
  Image img;
  GLuint id = White();
  std::string error;
  if (file.empty()) {
    Log("texture \"%.*s\" not found (looked for textures/%.*s.png); drawing white", static_cast<int>(path.size()),
        path.data(), static_cast<int>(path.size()), path.data());
  } else if (!LoadImageFile(file, img, &error)) {
    Log("texture \"%.*s\": %s; drawing white", static_cast<int>(path.size()), path.data(), error.c_str());
  } else {
    FlipRows(img);
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    sizes_[id] = {img.width, img.height};
  }
  // A failure is stored too, as white, so a missing file is searched for and logged once; a file
  // added later is not picked up.
  byPath_.emplace(std::string(path), id);
  return id;
}

void GlTextures::Size(GLuint texture, int& width, int& height) const {
  auto it = sizes_.find(texture);
  width = it != sizes_.end() ? it->second.first : 1;
  height = it != sizes_.end() ? it->second.second : 1;
}

}  // namespace sk
