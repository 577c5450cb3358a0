/*
 * Follows the checksum chain of a write-ahead log and reports whether frames of the same log lie
 * beyond the point where it breaks. CheckWal() loads the file through ReadAll(), verifies the
 * header, then walks the frames with a running checksum seeded by the header's. The log is only
 * read, and one that cannot be opened or is too large is reported as undamaged.
 */
#include "platform/sqlite_wal_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string_view>

namespace sk {
namespace {

// Layout of SQLite's WAL file (its documented file format): a 32-byte header, then frames of a
// 24-byte header and one page. Checksums run over 32-bit words, cumulatively from the header.
constexpr size_t kHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;
// The two magics differ only in the byte order of the checksummed words; header fields are
// big-endian under both.
constexpr uint32_t kMagicLittle = 0x377f0682;
constexpr uint32_t kMagicBig = 0x377f0683;
constexpr uint32_t kFormatVersion = 3007000;
constexpr off_t kMaxLogBytes = 256 << 20;  // larger than the store ever makes: not inspected

uint32_t Big32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}
uint32_t Little32(const unsigned char* p) {
  return static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
}

struct Checksum {
  uint32_t s0 = 0, s1 = 0;
  bool operator==(const Checksum&) const = default;
};

// Each sum feeds the other, so the order of the words counts as well as their values, and unsigned
// wraparound is expected. A tail shorter than 8 bytes would be skipped.
void Accumulate(Checksum& c, const unsigned char* data, size_t size, bool big) {
  for (size_t i = 0; i + 8 <= size; i += 8) {
    c.s0 += (big ? Big32(data + i) : Little32(data + i)) + c.s1;
    c.s1 += (big ? Big32(data + i + 4) : Little32(data + i + 4)) + c.s0;
  }
}

bool ReadAll(const std::string& path, std::string& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxLogBytes;
  if (ok) {
    out.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < out.size()) {
      const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    // A failed or short read keeps what arrived; trimming stops the zero filling from being parsed
    // as frames.
    out.resize(done);
  }
  ::close(fd);
  return ok;
}

}  // namespace

WalCheck CheckWal(const std::string& walPath) {
  WalCheck result;
  std::string bytes;
  if (!ReadAll(walPath, bytes) || bytes.size() <= kHeaderSize) return result;  // nothing SQLite would replay
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  // Moves the log out of `bytes`, so callers build their message first and return at once.
  auto damaged = [&](std::string what) {
    result.damaged = true;
    result.what = std::move(what);
    result.bytes = std::move(bytes);
    return result;
  };

  const uint32_t magic = Big32(p);
  const uint32_t pageSize = Big32(p + 8);
  const bool big = magic == kMagicBig;
  Checksum header;
  Accumulate(header, p, 24, big);
  // A power of two shares no bit with its predecessor: 4096 & 4095 is 0, while 1000 & 999 is 992.
  const bool pageSizeOk = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
  if ((magic != kMagicLittle && magic != kMagicBig) || Big32(p + 4) != kFormatVersion || !pageSizeOk ||
      header != Checksum{Big32(p + 24), Big32(p + 28)}) {
    return damaged("its header is unreadable, so all " + std::to_string(bytes.size() - kHeaderSize) +
                   " bytes after it are ignored");
  }

  const size_t frameSize = kFrameHeaderSize + pageSize;
  // Rounding down drops a torn last frame: with 4096-byte pages a frame takes 4120 bytes, so a
  // 10000-byte log holds 2.
  const size_t frames = (bytes.size() - kHeaderSize) / frameSize;
  const uint32_t salt1 = Big32(p + 16), salt2 = Big32(p + 20);
  auto frameAt = [&](size_t i) { return p + kHeaderSize + i * frameSize; };
  auto ofThisLog = [&](const unsigned char* f) { return Big32(f + 8) == salt1 && Big32(f + 12) == salt2; };

  Checksum running = header;
  size_t firstBad = frames;
  for (size_t i = 0; i < frames; ++i) {
    const unsigned char* f = frameAt(i);
    Checksum next = running;
    // The sum skips the salts and the stored checksum, covering the header's first 8 bytes and the
    // page.
    Accumulate(next, f, 8, big);
    Accumulate(next, f + kFrameHeaderSize, pageSize, big);
    if (!ofThisLog(f) || Big32(f) == 0 || next != Checksum{Big32(f + 16), Big32(f + 20)}) {
      firstBad = i;
      break;
    }
    running = next;
  }
  // Past the first bad frame SQLite reads nothing. Frames of an earlier generation (another salt)
  // are normal leftovers; a later frame of this generation means good writes are being dropped.
  for (size_t j = firstBad + 1; j < frames; ++j) {
    // Only the salts can be tested here, since the chain is already broken. With 5 frames and
    // index 2 bad, a match at index 3 reports frame 3 of 5; a bad last frame reports nothing.
    if (ofThisLog(frameAt(j))) {
      return damaged("frame " + std::to_string(firstBad + 1) + " of " + std::to_string(frames) +
                     " is damaged, so the frames after it are ignored");
    }
  }
  return result;
}

}  // namespace sk
