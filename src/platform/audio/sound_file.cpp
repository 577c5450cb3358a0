#include <fstream>
#include <iterator>

#include "platform/audio/sound_decoder.h"
#include "platform/log.h"

namespace sk {

std::unique_ptr<SoundClip> LoadSoundFile(const std::string& file, std::string name) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log("%s: cannot open the sound file", file.c_str());
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  std::unique_ptr<SoundClip> clip;
  bool ogg = file.size() >= 4 && file.compare(file.size() - 4, 4, ".ogg") == 0;
  clip = ogg ? DecodeOgg(bytes, std::move(name), error) : DecodeWav(bytes, std::move(name), error);
  if (!clip) Log("%s: %s", file.c_str(), error.c_str());
  return clip;
}

}  // namespace sk
