/*
 * Turns a run's input into a tagged byte stream and reads it back. While recording, events wait in
 * pending_ until the end of the frame packs them into body_, where state hashes go as records of
 * their own; Finish then puts the header before the body and the end mark after it, and Save
 * writes the result to disk. Load hands the file's bytes to Parse, which checks them through
 * Reader and fills one flat event list that the frames index into. The order of the Put calls and
 * the order of the Get calls in Parse describe the same layout and must change together.
 */
#include "platform/input/input_recording.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/input/input.h"

namespace sk {
namespace {

constexpr char kMagic[8] = {'S', 'K', 'R', 'E', 'P', 'L', 'A', 'Y'};
constexpr uint8_t kFrameTag = 'F';
constexpr uint8_t kHashTag = 'H';
constexpr uint8_t kEndTag = 'E';
// Counts on ScreenSize staying the last kind; one added after it would be refused by Parse.
constexpr uint8_t kKindCount = static_cast<uint8_t>(InputEvent::E_Kind::ScreenSize) + 1;
constexpr size_t kMaxTextBytes = 4096;
constexpr size_t kMaxFileBytes = size_t{1} << 30;

// Little-endian on every platform the game runs on (x86-64, arm64, wasm32); values are copied
// byte for byte.
void PutBytes(std::vector<uint8_t>& out, const void* data, size_t n) {
  size_t at = out.size();
  out.resize(at + n);
  std::memcpy(out.data() + at, data, n);
}

template <class T>
void Put(std::vector<uint8_t>& out, T value) {
  PutBytes(out, &value, sizeof(T));
}

// Longer text is cut at kMaxTextBytes without an error. That limit also keeps the length within
// its 16-bit prefix, and Reader::Text refuses anything above it.
void PutText(std::vector<uint8_t>& out, const std::string& s) {
  size_t n = s.size() < kMaxTextBytes ? s.size() : kMaxTextBytes;
  Put<uint16_t>(out, static_cast<uint16_t>(n));
  PutBytes(out, s.data(), n);
}

// Writer and reader share this function, so changing it makes existing recordings fail as damaged.
uint64_t Checksum(const uint8_t* data, size_t n) {
  uint64_t h = 1469598103934665603ull;
  for (size_t i = 0; i < n; ++i) h = (h ^ data[i]) * 1099511628211ull;
  return h;
}

// Reads with bounds: every Get fails once the bytes run out, and the first failure sticks.
struct Reader {
  const std::vector<uint8_t>& bytes;
  size_t at = 0;
  bool ok = true;

  // A failed read returns a zero value, which lets callers read several fields and test ok once.
  // at never passes the end, so the subtraction cannot wrap.
  template <class T>
  T Get() {
    T value{};
    if (!ok || bytes.size() - at < sizeof(T)) {
      ok = false;
      return value;
    }
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    at += sizeof(T);
    return value;
  }
  std::string Text() {
    uint16_t n = Get<uint16_t>();
    if (!ok || n > kMaxTextBytes || bytes.size() - at < n) {
      ok = false;
      return {};
    }
    std::string s(reinterpret_cast<const char*>(bytes.data() + at), n);
    at += n;
    return s;
  }
  bool AtEnd() const { return at == bytes.size(); }
};

}  // namespace

InputRecorder::InputRecorder(const ReplayHeader& header, size_t reserveBytes) : header_(header) {
  body_.reserve(reserveBytes);
  pending_.reserve(64);
}

void InputRecorder::OnFeed(const InputEvent& event) { pending_.push_back(event); }

void InputRecorder::OnEndOfFrame(float unscaledDeltaTime) {
  Put<uint8_t>(body_, kFrameTag);
  Put<float>(body_, unscaledDeltaTime);
  // The count is stored in 16 bits, so events past 65535 in one frame are dropped.
  size_t count = pending_.size() < 0xffff ? pending_.size() : 0xffff;
  Put<uint16_t>(body_, static_cast<uint16_t>(count));
  for (size_t i = 0; i < count; ++i) {
    const InputEvent& e = pending_[i];
    // Fields are written one by one, which keeps struct padding out of the file: 1 + 4 + 8 + 4 + 4
    // + 4 = 25 bytes an event.
    Put<uint8_t>(body_, static_cast<uint8_t>(e.kind));
    Put<int32_t>(body_, e.code);
    Put<int64_t>(body_, e.device);
    Put<float>(body_, e.value);
    Put<float>(body_, e.position.x);
    Put<float>(body_, e.position.y);
  }
  pending_.clear();
  ++frames_;
}

// Call it after OnEndOfFrame has closed that frame, and with rising frame numbers: Parse refuses a
// hash for a frame it has not read yet or one not above the previous hash's.
void InputRecorder::AddHash(int64_t frame, uint64_t hash) {
  Put<uint8_t>(body_, kHashTag);
  Put<int64_t>(body_, frame);
  Put<uint64_t>(body_, hash);
}

// Builds a separate buffer and changes nothing, so recording can go on afterwards. Events fed
// since the last closed frame are not included.
std::vector<uint8_t> InputRecorder::Finish() const {
  std::vector<uint8_t> out;
  out.reserve(body_.size() + 128);
  PutBytes(out, kMagic, sizeof kMagic);
  Put<uint32_t>(out, ReplayHeader::kFormatVersion);
  PutText(out, header_.contentVersion);
  Put<uint64_t>(out, header_.seed);
  Put<int32_t>(out, header_.width);
  Put<int32_t>(out, header_.height);
  Put<uint32_t>(out, header_.flags);
  Put<int32_t>(out, header_.hashInterval);
  PutText(out, header_.scene);
  Put<uint32_t>(out, static_cast<uint32_t>(header_.store.size()));
  for (const auto& [key, value] : header_.store) {
    PutText(out, key);
    // The variant's index is the type tag on file, and Parse reads 0 as int, 1 as float and 2 as
    // string. Reordering the variant would change the format.
    Put<uint8_t>(out, static_cast<uint8_t>(value.index()));
    if (const int* i = std::get_if<int>(&value)) Put<int32_t>(out, *i);
    else if (const float* f = std::get_if<float>(&value)) Put<float>(out, *f);
    else PutText(out, std::get<std::string>(value));
  }
  PutBytes(out, body_.data(), body_.size());
  Put<uint8_t>(out, kEndTag);
  Put<int64_t>(out, frames_);
  // The sum is computed before Put appends it, so it covers everything up to and including the
  // frame count.
  Put<uint64_t>(out, Checksum(out.data(), out.size()));
  return out;
}

bool InputRecorder::Save(const std::string& path, std::string& error) const {
  std::vector<uint8_t> bytes = Finish();
  // Written beside the target and renamed over it, so a crash never leaves half a replay.
  std::string temp = path + ".part";
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(temp.c_str(), "wb"), &std::fclose);
  if (!f) {
    error = path + ": cannot be written";
    return false;
  }
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
  // release stops the deleter from closing the file a second time. fclose comes first in the
  // condition so that it runs even after a short write, and its result counts because buffered
  // bytes may fail only at the flush.
  written = std::fclose(f.release()) == 0 && written;
  if (!written || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    error = path + ": cannot be written";
    return false;
  }
  return true;
}

// A file that can't be opened or is too large leaves the previously loaded replay in place, while
// a failure in Parse clears its frames, events and hashes.
bool InputReplay::Load(const std::string& path, std::string& error) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) {
    error = path + ": cannot be read";
    return false;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) {
    if (bytes.size() + n > kMaxFileBytes) {
      error = path + ": larger than a replay can be (1 GiB)";
      return false;
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  return Parse(bytes, path, error);
}

bool InputReplay::Parse(const std::vector<uint8_t>& bytes, const std::string& name, std::string& error) {
  header_ = ReplayHeader{};
  frames_.clear();
  events_.clear();
  hashes_.clear();
  auto fail = [&](const char* what) {
    error = name + ": " + what;
    frames_.clear();
    events_.clear();
    hashes_.clear();
    return false;
  };
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
    return fail("not a replay (the file does not start with SKREPLAY)");
  // The end mark closes every whole file: the frame count and a checksum of all before it.
  constexpr size_t kEndBytes = 1 + 8 + 8;
  // The end mark is 17 bytes: tag, frame count, checksum. With the 8 magic bytes, the shortest
  // input to get past this test has 25.
  if (bytes.size() < sizeof kMagic + kEndBytes || bytes[bytes.size() - kEndBytes] != kEndTag)
    return fail("truncated: the recording stops before its end mark");
  uint64_t sum = 0;
  std::memcpy(&sum, bytes.data() + bytes.size() - 8, sizeof sum);
  if (sum != Checksum(bytes.data(), bytes.size() - 8)) return fail("damaged (its checksum does not match its contents)");
  Reader r{bytes, sizeof kMagic};
  uint32_t version = r.Get<uint32_t>();
  // Tested before the rest of the header is read, because the fields that follow are laid out for
  // this version only.
  if (r.ok && version != ReplayHeader::kFormatVersion)
    return fail(("replay format " + std::to_string(version) + ", this game reads format " +
                 std::to_string(ReplayHeader::kFormatVersion))
                    .c_str());
  header_.contentVersion = r.Text();
  header_.seed = r.Get<uint64_t>();
  header_.width = r.Get<int32_t>();
  header_.height = r.Get<int32_t>();
  header_.flags = r.Get<uint32_t>();
  header_.hashInterval = r.Get<int32_t>();
  header_.scene = r.Text();
  uint32_t stored = r.Get<uint32_t>();
  if (r.ok && stored > 1u << 16) return fail("header: more saved keys than a store holds");
  for (uint32_t i = 0; i < stored && r.ok; ++i) {
    std::string key = r.Text();
    uint8_t type = r.Get<uint8_t>();
    // A failed read yields type 0, which would otherwise be stored as an int.
    if (!r.ok) break;
    if (type == 0) header_.store.emplace_back(std::move(key), KeyValueStore::Value(r.Get<int32_t>()));
    else if (type == 1) header_.store.emplace_back(std::move(key), KeyValueStore::Value(r.Get<float>()));
    else if (type == 2) header_.store.emplace_back(std::move(key), KeyValueStore::Value(r.Text()));
    else return fail("header: a saved value of an unknown type");
  }
  if (!r.ok) return fail("truncated in its header");
  if (header_.width < 1 || header_.height < 1 || header_.width > 16384 || header_.height > 16384)
    return fail("header: the window size is out of range");
  if (header_.hashInterval < 0) return fail("header: the hash interval is negative");

  bool ended = false;
  while (!r.AtEnd()) {
    if (ended) return fail("bytes after the end mark");
    uint8_t tag = r.Get<uint8_t>();
    if (tag == kFrameTag) {
      float dt = r.Get<float>();
      uint16_t count = r.Get<uint16_t>();
      if (!r.ok) break;
      if (!std::isfinite(dt) || dt < 0 || dt > 60) return fail("a frame's delta time is out of range");
      // Noted before the frame's own events are appended, so firstEvent is where they will begin.
      // Frames with 2, 0 and 3 events start at 0, 2 and 2.
      frames_.push_back({dt, static_cast<uint32_t>(events_.size()), count});
      for (uint16_t i = 0; i < count && r.ok; ++i) {
        InputEvent e;
        uint8_t kind = r.Get<uint8_t>();
        e.code = r.Get<int32_t>();
        e.device = r.Get<int64_t>();
        e.value = r.Get<float>();
        e.position.x = r.Get<float>();
        e.position.y = r.Get<float>();
        if (!r.ok) break;
        // The range test must come before the cast, so that no InputEvent holds a kind outside the
        // enum.
        if (kind >= kKindCount) return fail("an input event of an unknown kind");
        if (!std::isfinite(e.value) || !std::isfinite(e.position.x) || !std::isfinite(e.position.y))
          return fail("an input event with a value that is not a number");
        e.kind = static_cast<InputEvent::E_Kind>(kind);
        events_.push_back(e);
      }
    } else if (tag == kHashTag) {
      // Braced initialisers are evaluated left to right, so the frame is read before the hash;
      // function arguments would not promise that order.
      HashRecord h{r.Get<int64_t>(), r.Get<uint64_t>()};
      if (!r.ok) break;
      // Strictly rising frames are what StoredHash's binary search depends on.
      if (h.frame < 1 || h.frame > FrameCount() || (!hashes_.empty() && h.frame <= hashes_.back().frame))
        return fail("a state hash for a frame out of order");
      hashes_.push_back(h);
    } else if (tag == kEndTag) {
      int64_t frames = r.Get<int64_t>();
      r.Get<uint64_t>();  // the checksum, checked above
      if (!r.ok) break;
      if (frames != FrameCount()) return fail("the end mark counts other frames than the file holds");
      // The loop goes on instead of stopping here, so that its first test can catch trailing
      // bytes.
      ended = true;
    } else if (r.ok) {
      return fail("an unknown record (the file is damaged)");
    }
  }
  if (!r.ok || !ended) return fail("truncated: the recording stops before its end mark");
  return true;
}

// An index outside the recording feeds nothing and returns 0. Events go in the order they were
// recorded.
float InputReplay::FeedFrame(int64_t index, Input& input, bool inGame) const {
  if (index < 0 || index >= FrameCount()) return 0;
  const Frame& f = frames_[static_cast<size_t>(index)];
  for (uint32_t i = 0; i < f.eventCount; ++i) {
    if (inGame) input.FeedRecorded(events_[f.firstEvent + i]);
    else input.Feed(events_[f.firstEvent + i]);
  }
  return f.deltaTime;
}

// Finds the first record whose frame is not below the one asked for, then checks that it matches
// exactly. With hashes at 60, 120 and 180, asking for 120 narrows 0..3 to 0..1 and then to index
// 1; asking for 100 also lands there but returns false and leaves hash untouched.
bool InputReplay::StoredHash(int64_t frame, uint64_t& hash) const {
  size_t lo = 0, hi = hashes_.size();
  while (lo < hi) {
    size_t mid = (lo + hi) / 2;
    if (hashes_[mid].frame < frame) lo = mid + 1;
    else hi = mid;
  }
  if (lo == hashes_.size() || hashes_[lo].frame != frame) return false;
  hash = hashes_[lo].hash;
  return true;
}

}  // namespace sk
