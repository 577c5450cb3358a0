#include "pose_book.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace clipgen {
namespace {
using nlohmann::json;

bool ReadEuler(const json& v, Euler& out) {
  if (!v.is_array() || v.size() != 3) return false;
  for (const auto& n : v)
    if (!n.is_number()) return false;
  out = {v[0].get<double>(), v[1].get<double>(), v[2].get<double>()};
  return true;
}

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

bool ReadEvents(const json& c, const std::string& where, ClipSpec& out, std::string& error);

// A sword stroke from four poses: ready -> wind-up (decelerating into it) -> hit (accelerating
// into it, so the fastest motion is at the hit time) -> follow-through (decelerating) -> ready.
// Adds the "AttackHit" event at the hit time.
bool ExpandStrike(const json& s, const std::string& where, ClipSpec& out, std::string& error) {
  for (const char* k : {"ready", "windup", "hit", "follow", "hitTime"})
    if (!s.contains(k)) {
      error = where + ": expected \"" + std::string(k) + "\"";
      return false;
    }
  const double hit = s["hitTime"];
  // A short, accelerating strike segment: the blade moves fastest into the hit.
  const double windupAt = s.value("windupTime", hit - std::min(0.18, hit * 0.45));
  const double followAt = s.value("followTime", hit + (out.length - hit) * 0.4);
  const double readyAt = out.length;
  if (!(0 < windupAt && windupAt < hit && hit < followAt && followAt < readyAt)) {
    error = where + ": expected 0 < windupTime < hitTime < followTime < length";
    return false;
  }
  out.keys = {PoseKey{0, s["ready"], "linear"}, PoseKey{windupAt, s["windup"], "out"},
              PoseKey{hit, s["hit"], "in"}, PoseKey{followAt, s["follow"], "out"},
              PoseKey{readyAt, s.value("end", s["ready"].get<std::string>()), "smooth"}};
  EventSpec ev;
  ev.t = hit;
  ev.message = "AttackHit";
  out.events.push_back(ev);
  return true;
}

bool ReadClip(const json& c, const std::string& where, ClipSpec& out, std::string& error) {
  for (auto it = c.begin(); it != c.end(); ++it)
    if (it.key() != "name" && it.key() != "length" && it.key() != "wrap" && it.key() != "keys" &&
        it.key() != "events" && it.key() != "note" && it.key() != "speed" && it.key() != "strike") {
      error = where + "/" + it.key() + ": not a clip field (name, length, speed, wrap, keys, strike, events, note)";
      return false;
    }
  if (!c.contains("name") || !c["name"].is_string() || !c.contains("length") || !c["length"].is_number()) {
    error = where + ": expected a clip with a \"name\" and a \"length\"";
    return false;
  }
  out.name = c["name"];
  out.length = c["length"];
  if (out.length < 0) {
    error = where + "/length: expected a length >= 0";
    return false;
  }
  if (c.contains("wrap")) out.wrap = c["wrap"];
  if (c.contains("speed")) out.speed = c["speed"];
  if (c.contains("strike") && !ExpandStrike(c["strike"], where + "/strike", out, error)) return false;
  if (c.contains("strike")) return ReadEvents(c, where, out, error);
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
    key.t = k["t"];
    key.pose = k["pose"];
    if (k.contains("ease")) key.ease = k["ease"];
    if (!out.keys.empty() && key.t < out.keys.back().t) {
      error = kw + "/t: expected keys sorted by time";
      return false;
    }
    if (key.t < 0 || key.t > out.length + 1e-9) {
      error = kw + "/t: expected a time within the clip's length";
      return false;
    }
    out.keys.push_back(key);
  }
  return ReadEvents(c, where, out, error);
}

bool ReadEvents(const json& c, const std::string& where, ClipSpec& out, std::string& error) {
  if (c.contains("events")) {
    for (size_t i = 0; i < c["events"].size(); ++i) {
      const json& e = c["events"][i];
      std::string ew = where + "/events/" + std::to_string(i);
      if (!e.is_object() || !e.contains("t") || !e.contains("message")) {
        error = ew + ": expected {\"t\": seconds, \"message\": name}";
        return false;
      }
      EventSpec ev;
      ev.t = e["t"];
      ev.message = e["message"];
      if (e.contains("arg")) {
        if (e["arg"].is_number()) {
          ev.argKind = 1;
          ev.argNumber = e["arg"];
        } else if (e["arg"].is_string()) {
          ev.argKind = 2;
          ev.argText = e["arg"];
        }
      }
      if (ev.t < 0 || ev.t > out.length + 1e-9) {
        error = ew + "/t: expected a time within the clip's length";
        return false;
      }
      out.events.push_back(ev);
    }
  }
  return true;
}
}  // namespace

std::string MirrorBone(const std::string& bone) {
  if (bone.size() > 1 && bone.back() == 'L') return bone.substr(0, bone.size() - 1) + "R";
  if (bone.size() > 1 && bone.back() == 'R') return bone.substr(0, bone.size() - 1) + "L";
  return bone;
}

bool PoseBook::ReadFolder(const std::string& folder, std::string& error) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path().string());
  if (ec) {
    error = folder + ": cannot be listed";
    return false;
  }
  std::sort(files.begin(), files.end());
  for (const std::string& f : files)
    if (!ReadFile(f, error)) return false;
  return true;
}

bool PoseBook::ReadFile(const std::string& file, std::string& error) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  json doc = json::parse(ss.str(), nullptr, false, true);
  if (doc.is_discarded() || !doc.is_object()) {
    error = file + ": not valid JSON";
    return false;
  }
  if (doc.contains("poses")) {
    for (auto it = doc["poses"].begin(); it != doc["poses"].end(); ++it) {
      std::string where = file + ": /poses/" + it.key();
      if (sources_.count(it.key())) {
        error = where + ": pose name already defined in " + sources_[it.key()].file;
        return false;
      }
      const json& p = it.value();
      PoseSource src;
      src.file = file;
      src.name = it.key();
      if (p.contains("base")) src.base = p["base"];
      if (p.contains("mirror")) src.mirror = p["mirror"];
      if (p.contains("bones") && !ReadBones(p["bones"], where + "/bones", src.bones, error)) return false;
      if (p.contains("add") && !ReadBones(p["add"], where + "/add", src.add, error)) return false;
      if (p.contains("offset")) {
        if (!ReadEuler(p["offset"], src.offset)) {
          error = where + "/offset: expected [x, y, z] metres";
          return false;
        }
        src.hasOffset = true;
      }
      sources_[it.key()] = src;
    }
  }
  if (doc.contains("library")) {
    LibrarySpec lib;
    lib.name = doc["library"];
    lib.source = file;
    if (doc.contains("include"))
      for (const auto& i : doc["include"]) lib.include.push_back(i);
    if (doc.contains("clips"))
      for (size_t i = 0; i < doc["clips"].size(); ++i) {
        ClipSpec clip;
        clip.source = file;
        if (!ReadClip(doc["clips"][i], file + ": /clips/" + std::to_string(i), clip, error)) return false;
        lib.clips.push_back(clip);
      }
    libraries_.push_back(lib);
  }
  return true;
}

const LibrarySpec* PoseBook::FindLibrary(const std::string& name) const {
  for (const LibrarySpec& l : libraries_)
    if (l.name == name) return &l;
  return nullptr;
}

bool PoseBook::Resolve(const std::string& name, Pose& out, std::string& error) {
  return ResolveDepth(name, out, error, 0);
}

bool PoseBook::ResolveDepth(const std::string& name, Pose& out, std::string& error, int depth) {
  if (auto it = resolved_.find(name); it != resolved_.end()) {
    out = it->second;
    return true;
  }
  auto it = sources_.find(name);
  if (it == sources_.end()) {
    error = "unknown pose \"" + name + "\"";
    return false;
  }
  if (depth > 32) {
    error = it->second.file + ": /poses/" + name + ": bases or mirrors form a cycle";
    return false;
  }
  const PoseSource& src = it->second;
  Pose p;
  if (!src.mirror.empty()) {
    Pose m;
    if (!ResolveDepth(src.mirror, m, error, depth + 1)) return false;
    // Mirroring across the body's middle plane (x = 0): swap sides, negate yaw and roll.
    for (const auto& [bone, e] : m.bones) p.bones[MirrorBone(bone)] = Euler{e.x, -e.y, -e.z};
    p.offset = Euler{-m.offset.x, m.offset.y, m.offset.z};
  } else if (!src.base.empty()) {
    if (!ResolveDepth(src.base, p, error, depth + 1)) return false;
  }
  for (const auto& [bone, e] : src.bones) p.bones[bone] = e;
  for (const auto& [bone, e] : src.add) {
    Euler& b = p.bones[bone];
    b = Euler{b.x + e.x, b.y + e.y, b.z + e.z};
  }
  if (src.hasOffset) p.offset = src.offset;
  resolved_[name] = p;
  out = p;
  return true;
}

}  // namespace clipgen
