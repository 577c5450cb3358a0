#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/audio/sound_decoder.h"
#include "platform/log.h"

namespace sk {

std::unique_ptr<SoundClip> LoadSoundFile(const std::string& file, std::string name, E_SoundDecode decode) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log("%s: cannot open the sound file", file.c_str());
    return nullptr;
  }
  constexpr std::streamoff kMaxSoundFileBytes = 256 << 20;  // ten minutes of CD audio is about 100 MiB
  bool ogg = file.size() >= 4 && file.compare(file.size() - 4, 4, ".ogg") == 0;
  std::string error;
  std::unique_ptr<SoundClip> clip;
  in.seekg(0, std::ios::end);
  const std::streamoff length = in.tellg();
  if (length > kMaxSoundFileBytes) {
    Log("%s: %lld bytes, more than the %lld a sound file may hold", file.c_str(), static_cast<long long>(length),
        static_cast<long long>(kMaxSoundFileBytes));
    return nullptr;
  }
  const auto size = static_cast<size_t>(std::max<std::streamoff>(0, length));
  in.seekg(0);
  if (decode == E_SoundDecode::LengthOnly && !ogg) {
    // The chunks before the samples are small; 4 KB reaches the data chunk of any file we make.
    std::vector<uint8_t> head(std::min<size_t>(size, 4096));
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    clip = ProbeWav(head, size, std::move(name), error);
    if (!clip) Log("%s: %s", file.c_str(), error.c_str());
    return clip;
  }
  // One sized read: a byte-wise stream copy costs more than decoding the samples.
  std::vector<uint8_t> bytes(size);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
  if (decode == E_SoundDecode::LengthOnly) clip = ProbeOgg(bytes, std::move(name), error);
  else clip = ogg ? StreamOgg(std::move(bytes), file, std::move(name), error) : DecodeWav(bytes, std::move(name), error);
  if (!clip) Log("%s: %s", file.c_str(), error.c_str());
  return clip;
}

}  // namespace sk
