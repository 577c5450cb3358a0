/*
 * Reads Ogg Vorbis from memory. Decoder presents a byte span to libvorbisfile as if it were a
 * file, and OggStream opens, rewinds and reads through it. open_ records whether the library holds
 * state that Close must release; the Decoder object itself is kept and reused by the next open.
 * CheckOggPages is independent of the class: it walks the container with libogg alone and leaves
 * no state behind.
 */
#include "platform/audio/ogg_stream.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include <climits>
#include <cstring>

#include "platform/audio/sound_clip.h"

namespace sk {

// libvorbisfile reads through callbacks; these read the bytes in memory.
struct OggStream::Decoder {
  OggVorbis_File file;
  std::span<const uint8_t> bytes;
  size_t at = 0;

  // Works like fread: copies what is left if that is less than asked and returns whole items, 0 at
  // the end of the bytes.
  static size_t ReadBytes(void* to, size_t size, size_t count, void* self) {
    auto* d = static_cast<Decoder*>(self);
    const size_t want = size * count, left = d->bytes.size() - d->at, n = want < left ? want : left;
    if (n) std::memcpy(to, d->bytes.data() + d->at, n);
    d->at += n;
    return size ? n / size : 0;
  }
  static int Seek(void* self, ogg_int64_t offset, int whence) {
    auto* d = static_cast<Decoder*>(self);
    const int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<int64_t>(d->at)
                                                                      : static_cast<int64_t>(d->bytes.size());
    const int64_t to = base + offset;
    // A position equal to the size is allowed, because libvorbisfile seeks to the end to learn how
    // long the data is.
    if (to < 0 || to > static_cast<int64_t>(d->bytes.size())) return -1;
    d->at = static_cast<size_t>(to);
    return 0;
  }
  // OpenBytes refuses more than LONG_MAX bytes, so the position fits even where long has 32 bits.
  static long Tell(void* self) { return static_cast<long>(static_cast<Decoder*>(self)->at); }
};

OggStream::OggStream() = default;

OggStream::~OggStream() { Close(); }

void OggStream::Close() {
  // ov_clear may run only on a file that was opened successfully; a failed open leaves open_
  // false, so it is skipped.
  if (open_) ov_clear(&decoder_->file);
  open_ = false;
  sound_.reset();
  channels_ = rate_ = 0;
  frames_ = 0;
  holes_ = 0;
}

bool OggStream::Open(std::shared_ptr<const EncodedSound> sound, std::string& error) {
  Close();
  if (!sound) return error = "no stream", false;
  if (!OpenBytes(sound->bytes, error)) return false;
  // Set after OpenBytes, whose Close would reset it. Until then the by-value parameter keeps the
  // bytes alive, even when the same sound is reopened.
  sound_ = std::move(sound);
  return true;
}

bool OggStream::OpenBytes(std::span<const uint8_t> bytes, std::string& error) {
  Close();
  if (bytes.size() > static_cast<size_t>(LONG_MAX)) return error = "file too large", false;
  if (!decoder_) decoder_ = std::make_unique<Decoder>();
  decoder_->bytes = bytes;
  decoder_->at = 0;
  // The close callback is null because there is no file to close; the bytes belong to sound_ or to
  // the caller.
  const ov_callbacks callbacks{&Decoder::ReadBytes, &Decoder::Seek, nullptr, &Decoder::Tell};
  const int status = ov_open_callbacks(decoder_.get(), &decoder_->file, nullptr, 0, callbacks);
  if (status != 0) {
    // libvorbisfile has released what it set up.
    error = status == OV_ENOTVORBIS ? "not an Ogg Vorbis stream"
            : status == OV_EVERSION ? "an Ogg Vorbis version this game does not read"
            : status == OV_EBADHEADER ? "damaged Vorbis headers"
                                      : "not a readable Ogg Vorbis stream (decoder error " + std::to_string(status) + ")";
    return false;
  }
  // Set before the checks below, so that Close releases the decoder when one of them refuses the
  // stream.
  open_ = true;
  const vorbis_info* info = ov_info(&decoder_->file, -1);
  const ogg_int64_t frames = ov_pcm_total(&decoder_->file, -1);
  // Channels and rate are read once for the whole stream, while each link of a chained file may
  // have its own, so just one link is accepted.
  if (ov_streams(&decoder_->file) != 1) error = "chained Ogg streams (" + std::to_string(ov_streams(&decoder_->file)) + ")";
  else if (!info || info->channels < 1) error = "a stream without channels";
  else if (info->rate < 8000 || info->rate > 192000) error = "a sample rate of " + std::to_string(info ? info->rate : 0) + " Hz";
  else if (frames <= 0 || frames > INT_MAX) error = "a stream of unknown or unplayable length";
  if (!error.empty()) {
    Close();
    return false;
  }
  channels_ = info->channels;
  rate_ = static_cast<int>(info->rate);
  frames_ = frames;
  return true;
}

bool OggStream::Rewind() { return open_ && ov_pcm_seek(&decoder_->file, 0) == 0; }

int OggStream::Read(float* out, int maxFrames, int outChannels) {
  if (!open_ || maxFrames <= 0) return 0;
  // A skipped page is reported and reading goes on; only a run of them without audio gives up.
  for (int tries = 0; tries < 64; ++tries) {
    float** pcm = nullptr;
    int section = 0;
    // Yields at most maxFrames, often fewer. The samples stay in the library's buffers, one array
    // per channel, and are valid until the next call, so they are copied out below.
    const long got = ov_read_float(&decoder_->file, &pcm, maxFrames, &section);
    if (got == OV_HOLE) {
      ++holes_;
      continue;
    }
    if (got < 0) return -1;
    const int n = static_cast<int>(got);
    const float* left = pcm ? pcm[0] : nullptr;
    // For a mono stream right is the same array as left, which fills both outputs.
    const float* right = pcm && channels_ >= 2 ? pcm[1] : left;
    if (outChannels == 2) {
      for (int i = 0; i < n; ++i) {
        out[2 * i] = left[i];
        out[2 * i + 1] = right[i];
      }
    } else {
      // Mono output averages the first two channels: 0.4 and 0.8 give 0.6.
      for (int i = 0; i < n; ++i) out[i] = channels_ >= 2 ? 0.5f * (left[i] + right[i]) : left[i];
    }
    return n;
  }
  // Reached after 64 holes in a row; a single block of audio returns from the loop and starts the
  // next call with a fresh count.
  return -1;
}

bool CheckOggPages(std::span<const uint8_t> bytes, std::string& error) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  size_t fed = 0, paged = 0;
  int pages = 0;
  long serial = 0;
  bool ended = false;
  error.clear();
  while (error.empty()) {
    ogg_page page;
    // Returns 1 for a complete page with a good checksum, 0 when it needs more bytes, and a
    // negative value when it had to skip bytes to find a page.
    const int status = ogg_sync_pageout(&sync, &page);
    if (status == 1) {
      // paged still excludes this page here, so the message gives the offset where the page
      // begins.
      if (ended) error = "data after the end-of-stream page (byte " + std::to_string(paged) + ")";
      else if (pages > 0 && ogg_page_serialno(&page) != serial) error = "more than one logical stream";
      serial = ogg_page_serialno(&page);
      ended = ogg_page_eos(&page) != 0;
      paged += static_cast<size_t>(page.header_len + page.body_len);
      ++pages;
      continue;
    }
    if (status < 0) {
      error = pages == 0 ? "not an Ogg Vorbis file (it does not start with an Ogg page)"
                         : "a damaged page (bad checksum or lost sync) after byte " + std::to_string(paged);
      break;
    }
    // Everything is fed and no further page is complete. An unfinished last page is caught below,
    // where paged falls short of the file's size.
    if (fed == bytes.size()) break;
    // Feeds at most 64 KiB at a time: 100,000 bytes go in as 65,536 and then 34,464.
    const size_t chunk = bytes.size() - fed < 65536 ? bytes.size() - fed : 65536;
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(chunk));
    if (!buffer) {
      error = "out of memory";
      break;
    }
    std::memcpy(buffer, bytes.data() + fed, chunk);
    ogg_sync_wrote(&sync, static_cast<long>(chunk));
    fed += chunk;
  }
  // Errors inside the loop end it instead of returning, so the sync buffer is freed on every path.
  ogg_sync_clear(&sync);
  if (!error.empty()) return false;
  if (pages == 0) return error = "not an Ogg Vorbis file (no Ogg page in it)", false;
  if (paged != bytes.size())
    return error = "cut short: the last page ends past the file's " + std::to_string(bytes.size()) + " bytes", false;
  if (!ended) return error = "cut short: no end-of-stream page", false;
  return true;
}

}  // namespace sk
