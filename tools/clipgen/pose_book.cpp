/*
 * Reads a folder of JSON files into named poses and clip libraries, and works out finished poses
 * on request. ReadFolder passes the files in sorted order to ReadFile, which checks fields with
 * the Read and Need helpers and stores raw poses in sources_ and clips in libraries_. Resolve
 * later follows the mirror and base links between sources and caches results in resolved_. All
 * files should be read before the first Resolve, because a pose may build on one from another
 * file. ReadFile reports a failure as false plus a text that starts with the file.
 */
#include "pose_book.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace clipgen {
namespace {
using nlohmann::json;

// Pose files are small; these bounds only keep a damaged or hostile file from costing the build
// its memory, and name the file when they refuse it.
constexpr std::uintmax_t kMaxPoseFileBytes = 4u << 20;
constexpr int kMaxNesting = 64;

// A clip's wrap is written out unchanged, and WriteLibrary also compares it with "loop", so that
// spelling exists in both places.
const char* const kWraps[] = {"once", "loop", "pingPong", "clampForever", "default"};
// ExpandStrike sets some of these itself without checking them against this list, so a renaming
// has to reach it too.
const char* const kEases[] = {"linear", "smooth", "in", "out", "step"};

// The array size is deduced, so a list can grow without a count to keep in step.
template <size_t N>
bool OneOf(const std::string& s, const char* const (&names)[N]) {
  for (const char* n : names)
    if (s == n) return true;
  return false;
}

// Joins names for error texts: the wraps read "once, loop, pingPong, clampForever or default".
template <size_t N>
std::string List(const char* const (&names)[N]) {
  std::string s;
  for (size_t i = 0; i < N; ++i) s += (i ? (i + 1 == N ? " or " : ", ") : "") + std::string(names[i]);
  return s;
}

// Typed reads of an object's member: false with `error` naming the field when it is there but of
// the wrong kind; an absent member leaves `out` as it is (ReadX) or is an error (NeedX).
bool ReadString(const json& o, const char* key, const std::string& where, std::string& out, std::string& error) {
  auto it = o.find(key);
  if (it == o.end()) return true;
  if (!it->is_string()) {
    error = where + "/" + key + ": expected a string";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

// Whole numbers are accepted as well; 1 is read as 1.0.
bool ReadNumber(const json& o, const char* key, const std::string& where, double& out, std::string& error) {
  auto it = o.find(key);
  if (it == o.end()) return true;
  if (!it->is_number()) {
    error = where + "/" + key + ": expected a number";
    return false;
  }
  out = it->get<double>();
  return true;
}

// Presence is tested first because ReadString counts an absent member as success. An empty string
// still passes.
bool NeedString(const json& o, const char* key, const std::string& where, std::string& out, std::string& error) {
  if (!o.contains(key)) {
    error = where + ": expected \"" + key + "\" (a string)";
    return false;
  }
  return ReadString(o, key, where, out, error);
}

bool NeedNumber(const json& o, const char* key, const std::string& where, double& out, std::string& error) {
  if (!o.contains(key)) {
    error = where + ": expected \"" + key + "\" (a number)";
    return false;
  }
  return ReadNumber(o, key, where, out, error);
}

// The check also runs when the member is absent, so the value already in out must itself be a
// listed ease.
bool ReadEase(const json& o, const std::string& where, std::string& out, std::string& error) {
  if (!ReadString(o, "ease", where, out, error)) return false;
  if (OneOf(out, kEases)) return true;
  error = where + "/ease: expected " + List(kEases);
  return false;
}

// Accepts exactly three numbers. It sets no error text, because only the caller knows the field
// and whether it holds degrees or metres.
bool ReadEuler(const json& v, Euler& out) {
  if (!v.is_array() || v.size() != 3) return false;
  for (const auto& n : v)
    if (!n.is_number()) return false;
  out = {v[0].get<double>(), v[1].get<double>(), v[2].get<double>()};
  return true;
}

// Entries are stored as they are read, so a failure can leave out partly filled. Bone names are
// not compared with the rig here; WriteLibrary does that once both are known.
bool ReadBones(const json& v, const std::string& where, std::map<std::string, Euler>& out, std::string& error) {
  if (!v.is_object()) {
    error = where + ": expected an object of bone name -> [x, y, z] degrees";
    return false;
  }
  for (auto it = v.begin(); it != v.end(); ++it) {
    Euler e;
    if (!ReadEuler(it.value(), e)) {
      error = where + "/" + it.key() + ": expected [x, y, z] degrees";
      return false;
    }
    out[it.key()] = e;
  }
  return true;
}

// Declared ahead because ReadClip calls it before its definition.
bool ReadEvents(const json& c, const std::string& where, ClipSpec& out, std::string& error);

// A sword stroke from four poses: ready -> wind-up (decelerating into it) -> hit (accelerating
// into it, so the fastest motion is at the hit time) -> follow-through (decelerating) -> ready.
// Adds the "AttackHit" event at the hit time.
bool ExpandStrike(const json& s, const std::string& where, ClipSpec& out, std::string& error) {
  if (!s.is_object()) {
    error = where + ": expected {\"ready\", \"windup\", \"hit\", \"follow\", \"hitTime\"}";
    return false;
  }
  std::string ready, windup, hitPose, follow;
  double hit = 0;
  if (!NeedString(s, "ready", where, ready, error) || !NeedString(s, "windup", where, windup, error) ||
      !NeedString(s, "hit", where, hitPose, error) || !NeedString(s, "follow", where, follow, error) ||
      !NeedNumber(s, "hitTime", where, hit, error))
    return false;
  // A short, accelerating strike segment: the blade moves fastest into the hit.
  double windupAt = hit - std::min(0.18, hit * 0.45);
  // For length 1 and hitTime 0.5 the defaults are wind-up at 0.5 - 0.18 = 0.32 and follow-through
  // at 0.5 + 0.5 * 0.4 = 0.7. For an early hit at 0.2 the 45 percent share applies, 0.09, and
  // keeps the wind-up above 0 at 0.11.
  double followAt = hit + (out.length - hit) * 0.4;
  std::string end = ready;
  // The defaults have to be in place before these reads, which leave a value untouched when its
  // member is absent.
  if (!ReadNumber(s, "windupTime", where, windupAt, error) || !ReadNumber(s, "followTime", where, followAt, error) ||
      !ReadString(s, "end", where, end, error))
    return false;
  const double readyAt = out.length;
  // This path bypasses the key checks in ReadClip, so the order is enforced here. The comparisons
  // are strict, so no two keys share a time, and a strike clip of length 0 is refused.
  if (!(0 < windupAt && windupAt < hit && hit < followAt && followAt < readyAt)) {
    error = where + ": expected 0 < windupTime < hitTime < followTime < length";
    return false;
  }
  // Filled by position, so these lines depend on the field order of PoseKey: time, pose, ease.
  out.keys = {PoseKey{0, ready, "linear"}, PoseKey{windupAt, windup, "out"}, PoseKey{hit, hitPose, "in"},
              PoseKey{followAt, follow, "out"}, PoseKey{readyAt, end, "smooth"}};
  EventSpec ev;
  ev.t = hit;
  ev.message = "AttackHit";
  // ReadEvents appends the clip's own events afterwards, so the hit comes first in the list even
  // if another event is earlier in time.
  out.events.push_back(ev);
  return true;
}

bool ReadClip(const json& c, const std::string& where, ClipSpec& out, std::string& error) {
  if (!c.is_object()) {
    error = where + ": expected a clip object";
    return false;
  }
  // Unknown fields are refused, so a misspelt name cannot pass unnoticed. "note" is allowed but
  // never read. A new field belongs both in this condition and in the message.
  for (auto it = c.begin(); it != c.end(); ++it)
    if (it.key() != "name" && it.key() != "length" && it.key() != "wrap" && it.key() != "keys" &&
        it.key() != "events" && it.key() != "note" && it.key() != "speed" && it.key() != "strike") {
      error = where + "/" + it.key() + ": not a clip field (name, length, speed, wrap, keys, strike, events, note)";
      return false;
    }
  // Length has to be known before ExpandStrike and the time checks use it. Without wrap or speed
  // the ClipSpec defaults remain, and they go through the same checks below.
  if (!NeedString(c, "name", where, out.name, error) || !NeedNumber(c, "length", where, out.length, error) ||
      !ReadString(c, "wrap", where, out.wrap, error) || !ReadNumber(c, "speed", where, out.speed, error))
    return false;
  // Zero is allowed, for instance for a single pose at time 0.
  if (out.length < 0) {
    error = where + "/length: expected a length >= 0";
    return false;
  }
  if (!OneOf(out.wrap, kWraps)) {
    error = where + "/wrap: expected " + List(kWraps);
    return false;
  }
  if (!(out.speed > 0)) {
    error = where + "/speed: expected a speed > 0";
    return false;
  }
  // A strike supplies all the keys, so a "keys" member beside it is not looked at. Events are
  // still read.
  if (c.contains("strike")) {
    if (!ExpandStrike(c["strike"], where + "/strike", out, error)) return false;
    return ReadEvents(c, where, out, error);
  }
  if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty()) {
    error = where + "/keys: expected a non-empty array of {t, pose, ease}";
    return false;
  }
  for (size_t i = 0; i < c["keys"].size(); ++i) {
    const json& k = c["keys"][i];
    std::string kw = where + "/keys/" + std::to_string(i);
    if (!k.is_object() || !k.contains("t") || !k["t"].is_number() || !k.contains("pose") || !k["pose"].is_string()) {
      error = kw + ": expected {\"t\": seconds, \"pose\": name}";
      return false;
    }
    PoseKey key;
    key.t = k["t"].get<double>();
    key.pose = k["pose"].get<std::string>();
    if (!ReadEase(k, kw, key.ease, error)) return false;
    // Only a step back in time is refused; two keys may share a time.
    if (!out.keys.empty() && key.t < out.keys.back().t) {
      error = kw + "/t: expected keys sorted by time";
      return false;
    }
    // The small tolerance lets a last key meant to sit at the end pass despite rounding.
    if (key.t < 0 || key.t > out.length + 1e-9) {
      error = kw + "/t: expected a time within the clip's length";
      return false;
    }
    out.keys.push_back(key);
  }
  return ReadEvents(c, where, out, error);
}

// Runs after the length is set, since event times are checked against it. Having no events is
// fine, and they need not be sorted.
bool ReadEvents(const json& c, const std::string& where, ClipSpec& out, std::string& error) {
  if (!c.contains("events")) return true;
  const json& events = c["events"];
  if (!events.is_array()) {
    error = where + "/events: expected an array of {t, message, arg}";
    return false;
  }
  for (size_t i = 0; i < events.size(); ++i) {
    const json& e = events[i];
    std::string ew = where + "/events/" + std::to_string(i);
    if (!e.is_object() || !e.contains("t") || !e.contains("message")) {
      error = ew + ": expected {\"t\": seconds, \"message\": name}";
      return false;
    }
    EventSpec ev;
    if (!NeedNumber(e, "t", ew, ev.t, error) || !NeedString(e, "message", ew, ev.message, error)) return false;
    // The kind records which of the two arg fields counts. Other JSON types, such as true or null,
    // are refused.
    if (e.contains("arg")) {
      if (e["arg"].is_number()) {
        ev.argKind = 1;
        ev.argNumber = e["arg"].get<double>();
      } else if (e["arg"].is_string()) {
        ev.argKind = 2;
        ev.argText = e["arg"].get<std::string>();
      } else {
        error = ew + "/arg: expected a number or a string";
        return false;
      }
    }
    if (ev.t < 0 || ev.t > out.length + 1e-9) {
      error = ew + "/t: expected a time within the clip's length";
      return false;
    }
    out.events.push_back(ev);
  }
  return true;
}

// Base and mirror are kept as names and not looked up, because the pose they mean may be in a file
// not read yet. An unknown name is reported by ResolveDepth.
bool ReadPose(const json& p, const std::string& where, PoseSource& src, std::string& error) {
  if (!p.is_object()) {
    error = where + ": expected a pose object (bones, add, base, mirror, offset)";
    return false;
  }
  if (!ReadString(p, "base", where, src.base, error) || !ReadString(p, "mirror", where, src.mirror, error)) return false;
  if (p.contains("bones") && !ReadBones(p["bones"], where + "/bones", src.bones, error)) return false;
  if (p.contains("add") && !ReadBones(p["add"], where + "/add", src.add, error)) return false;
  if (p.contains("offset")) {
    if (!ReadEuler(p["offset"], src.offset)) {
      error = where + "/offset: expected [x, y, z] metres";
      return false;
    }
    // Separates an explicit [0, 0, 0], which cancels an inherited offset, from no offset at all,
    // which keeps it.
    src.hasOffset = true;
  }
  return true;
}
}  // namespace

// Swaps a final capital L or R, so handL becomes handR and spine stays as it is. Any longer name
// that ends in one of these letters counts as sided; a name of a single letter does not.
std::string MirrorBone(const std::string& bone) {
  if (bone.size() > 1 && bone.back() == 'L') return bone.substr(0, bone.size() - 1) + "R";
  if (bone.size() > 1 && bone.back() == 'R') return bone.substr(0, bone.size() - 1) + "L";
  return bone;
}

bool PoseBook::ReadFolder(const std::string& folder, std::string& error) {
  std::vector<std::string> files;
  std::error_code ec;
  // If the folder cannot be opened, the iterator starts at its end and the loop is skipped, so the
  // error code is examined afterwards. Subfolders are not entered.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path().string());
  if (ec) {
    error = folder + ": cannot be listed";
    return false;
  }
  // Directory order is unspecified. Sorting fixes the order of the libraries, and which file is
  // blamed for a duplicate pose, from run to run.
  std::sort(files.begin(), files.end());
  for (const std::string& f : files)
    if (!ReadFile(f, error)) return false;
  return true;
}

bool PoseBook::ReadFile(const std::string& file, std::string& error) {
  std::error_code ec;
  // The size is asked for before reading, so an oversized file is never loaded. Exactly 4194304
  // bytes still passes.
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = file + ": cannot be read";
    return false;
  }
  if (size > kMaxPoseFileBytes) {
    error = file + ": " + std::to_string(size) + " bytes, more than the " + std::to_string(kMaxPoseFileBytes) +
            " a pose file may hold";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  bool tooDeep = false;
  // Once the limit is passed the flag stays set and the callback rejects everything that follows,
  // so deep content is not kept. Depth 64 is accepted, 65 is not.
  const json::parser_callback_t depthLimit = [&tooDeep](int depth, json::parse_event_t, json&) {
    tooDeep = tooDeep || depth > kMaxNesting;
    return !tooDeep;
  };
  // The last two arguments turn exceptions off and allow comments in pose files. The depth flag is
  // tested before the discarded state, because a rejected document could otherwise be reported as
  // invalid JSON.
  json doc = json::parse(ss.str(), depthLimit, false, true);
  if (tooDeep) {
    error = file + ": arrays and objects nest deeper than " + std::to_string(kMaxNesting);
    return false;
  }
  if (doc.is_discarded() || !doc.is_object()) {
    error = file + ": not valid JSON (an object of \"poses\" and a \"library\" with its \"clips\")";
    return false;
  }
  if (doc.contains("poses")) {
    if (!doc["poses"].is_object()) {
      error = file + ": /poses: expected an object of pose name -> pose";
      return false;
    }
    for (auto it = doc["poses"].begin(); it != doc["poses"].end(); ++it) {
      std::string where = file + ": /poses/" + it.key();
      // Pose names are shared by the whole folder, so a second definition is an error and not an
      // override.
      if (sources_.count(it.key())) {
        error = where + ": pose name already defined in " + sources_[it.key()].file;
        return false;
      }
      PoseSource src;
      src.file = file;
      src.name = it.key();
      if (!ReadPose(it.value(), where, src, error)) return false;
      sources_[it.key()] = src;
    }
  }
  // A file may hold poses alone. Include and clips are looked at only when it names a library.
  if (doc.contains("library")) {
    LibrarySpec lib;
    lib.source = file;
    if (!NeedString(doc, "library", file + ": ", lib.name, error)) return false;
    // The name becomes the output file's name: no separators, no dots, nothing to climb out with.
    const bool plain = !lib.name.empty() && lib.name.size() <= 64 &&
                       std::all_of(lib.name.begin(), lib.name.end(), [](char ch) {
                         return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
                       });
    if (!plain) {
      error = file + ": /library: expected a name of letters, digits and _ (it names the output file)";
      return false;
    }
    if (doc.contains("include")) {
      const json& include = doc["include"];
      if (!include.is_array()) {
        error = file + ": /include: expected an array of library names";
        return false;
      }
      for (size_t i = 0; i < include.size(); ++i) {
        if (!include[i].is_string()) {
          error = file + ": /include/" + std::to_string(i) + ": expected a library name";
          return false;
        }
        // Kept as a name and looked up when the library is written, so it may refer to a file that
        // is read later.
        lib.include.push_back(include[i].get<std::string>());
      }
    }
    if (doc.contains("clips")) {
      const json& clips = doc["clips"];
      if (!clips.is_array()) {
        error = file + ": /clips: expected an array of clips";
        return false;
      }
      for (size_t i = 0; i < clips.size(); ++i) {
        ClipSpec clip;
        clip.source = file;
        if (!ReadClip(clips[i], file + ": /clips/" + std::to_string(i), clip, error)) return false;
        lib.clips.push_back(clip);
      }
    }
    libraries_.push_back(lib);
  }
  return true;
}

// Returns the first match in reading order, or null. The pointer leads into libraries_, so take it
// only after all files are read.
const LibrarySpec* PoseBook::FindLibrary(const std::string& name) const {
  for (const LibrarySpec& l : libraries_)
    if (l.name == name) return &l;
  return nullptr;
}

bool PoseBook::Resolve(const std::string& name, Pose& out, std::string& error) {
  return ResolveDepth(name, out, error, 0);
}

bool PoseBook::ResolveDepth(const std::string& name, Pose& out, std::string& error, int depth) {
  // A base shared by many poses is worked out once; later requests get a copy of the cached
  // result.
  if (auto it = resolved_.find(name); it != resolved_.end()) {
    out = it->second;
    return true;
  }
  auto it = sources_.find(name);
  if (it == sources_.end()) {
    error = "unknown pose \"" + name + "\"";
    return false;
  }
  // A pose enters the cache only when finished, so in a loop such as a on b on a neither ever
  // does, and only this limit ends the recursion.
  if (depth > 32) {
    error = it->second.file + ": /poses/" + name + ": bases or mirrors form a cycle";
    return false;
  }
  const PoseSource& src = it->second;
  Pose p;
  // The start comes from the mirrored pose, or else from the base, so mirror wins if both are
  // given. Then bones replace, add sums on top and the offset comes last: a base of 30 degrees,
  // bones 45 and add 10 give 55.
  if (!src.mirror.empty()) {
    Pose m;
    if (!ResolveDepth(src.mirror, m, error, depth + 1)) return false;
    // Mirroring across the body's middle plane (x = 0): swap sides, negate yaw and roll.
    for (const auto& [bone, e] : m.bones) p.bones[MirrorBone(bone)] = Euler{e.x, -e.y, -e.z};
    // Only the sideways part changes sign: (0.1, 0, 0.2) becomes (-0.1, 0, 0.2).
    p.offset = Euler{-m.offset.x, m.offset.y, m.offset.z};
  } else if (!src.base.empty()) {
    if (!ResolveDepth(src.base, p, error, depth + 1)) return false;
  }
  for (const auto& [bone, e] : src.bones) p.bones[bone] = e;
  for (const auto& [bone, e] : src.add) {
    // A bone that neither the inherited pose nor bones has set is created here with a default
    // Euler, and the sum starts from that.
    Euler& b = p.bones[bone];
    b = Euler{b.x + e.x, b.y + e.y, b.z + e.z};
  }
  // A pose's own offset replaces the inherited one whole and is not added to it.
  if (src.hasOffset) p.offset = src.offset;
  // Reached only on success, so a failed pose is not cached and a repeated request reports its
  // error again.
  resolved_[name] = p;
  out = p;
  return true;
}

}  // namespace clipgen
