#pragma once
// One Ogg Vorbis decoder (libvorbisfile) reading a clip's encoded bytes from memory, a block at a
// time: how the mixer plays music without decoding a whole track. Opening allocates the decoder's
// tables (do it on the main thread, at play time at most); reading and rewinding allocate nothing
// once the first blocks have been decoded. Not thread-safe: the mixer's lock guards it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace sk {

struct EncodedSound;

class OggStream {
 public:
  OggStream();
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  // Opens the bytes; the stream keeps them alive. False with `error` saying what is wrong.
  bool Open(std::shared_ptr<const EncodedSound> sound, std::string& error);
  // Opens bytes the caller keeps alive for the stream's life (decoding a file at hand).
  bool OpenBytes(std::span<const uint8_t> bytes, std::string& error);
  void Close();
  bool IsOpen() const { return open_; }
  const EncodedSound* Sound() const { return sound_.get(); }

  int Channels() const { return channels_; }  // of the stream; Read gives at most two
  int Rate() const { return rate_; }
  int64_t Frames() const { return frames_; }

  // Back to the first frame (sample exact). False when the data cannot be sought.
  bool Rewind();
  // Up to `maxFrames` frames into `out`, interleaved with `outChannels` (1 or 2; a mono stream
  // fills both, a stream with more keeps its first two). Returns the frames written, 0 at the
  // end, or -1 when the data is damaged past reading; a damaged page that is skipped counts in
  // Holes() and reading goes on after it.
  int Read(float* out, int maxFrames, int outChannels);
  int Holes() const { return holes_; }

 private:
  struct Decoder;  // libvorbisfile's state, kept out of the header
  std::unique_ptr<Decoder> decoder_;
  std::shared_ptr<const EncodedSound> sound_;
  bool open_ = false;
  int channels_ = 0, rate_ = 0;
  int64_t frames_ = 0;
  int holes_ = 0;
};

// The whole-file check a loader makes before it keeps an Ogg file: every page complete with a
// good checksum, one logical stream, and an end-of-stream page last, so a cut or damaged file is
// refused when it loads instead of going quiet as it plays. Reads no audio.
bool CheckOggPages(std::span<const uint8_t> bytes, std::string& error);

}  // namespace sk
