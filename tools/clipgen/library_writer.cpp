/*
 * Builds the JSON text of one clip library and writes it to a file. WriteLibrary gathers clips
 * with CollectClips, has the PoseBook resolve the pose behind each key, and prints tracks bone by
 * bone with the small formatting helpers. ReadRig has to fill the rig first, because its bones
 * decide which tracks exist, their paths and their order. The text is complete before the output
 * is opened for writing, so an error in a late clip leaves the old file as it was.
 */
#include "library_writer.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

namespace clipgen {
namespace {
using nlohmann::json;

// Fixed precision and no "-0": the same sources give the same bytes.
std::string Num(double v, int decimals = 3) {
  char buf[64];
  std::snprintf(buf, sizeof(buf), "%.*f", decimals, v);
  std::string s = buf;
  // Zeros go only after a decimal point, or 100 printed without decimals would shrink to 1. So
  // 1.500 becomes 1.5 and 2.000 becomes 2.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  // A tiny negative such as -0.0001 prints as -0.000 and has been trimmed to -0 by now.
  if (s == "-0") s = "0";
  return s;
}

// Appends instead of "[" + ...: GCC 12 at -O3 sees a false overlap (-Wrestrict) in the chain.
std::string Vec(const Euler& e, int decimals) {
  std::string s = "[";
  s += Num(e.x, decimals);
  s += ", ";
  s += Num(e.y, decimals);
  s += ", ";
  s += Num(e.z, decimals);
  s += "]";
  return s;
}

// Going through json adds the quotes and escapes whatever the string contains.
std::string Quote(const std::string& s) { return json(s).dump(); }

bool Same(const Euler& a, const Euler& b) {
  return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9 && std::fabs(a.z - b.z) < 1e-9;
}

// True for names that begin with "weapon"; WriteLibrary gives these bones no track.
bool IsSocket(const std::string& name) { return name.rfind("weapon", 0) == 0; }

// All clips of a library: included libraries first, own clips replacing namesakes.
bool CollectClips(const LibrarySpec& lib, const PoseBook& book, std::vector<const ClipSpec*>& out,
                  std::string& error, int depth = 0) {
  // The library itself is depth 0, so includes may nest eight levels below it. A cycle has no
  // other stop.
  if (depth > 8) {
    error = lib.source + ": /include: libraries include each other in a cycle";
    return false;
  }
  for (const std::string& inc : lib.include) {
    const LibrarySpec* other = book.FindLibrary(inc);
    if (!other) {
      error = lib.source + ": /include: unknown library \"" + inc + "\"";
      return false;
    }
    if (!CollectClips(*other, book, out, error, depth + 1)) return false;
  }
  // A namesake is replaced in its old slot, so the order stays that of first appearance: included
  // idle and walk with own walk and run give idle, own walk, run. The pointers refer to the
  // LibrarySpecs, which must outlive the list.
  for (const ClipSpec& c : lib.clips) {
    bool replaced = false;
    for (const ClipSpec*& have : out)
      if (have->name == c.name) {
        have = &c;
        replaced = true;
      }
    if (!replaced) out.push_back(&c);
  }
  return true;
}

// Three parallel lists, one entry per key; ease[i] shapes the segment that ends at key i.
struct Track {
  std::vector<double> t;
  std::vector<Euler> v;
  std::vector<std::string> ease;
};

// If the values all agree, a single key at time 0 is written. The track needs at least one key,
// since the first value is read in either case.
std::string WriteKeys(const Track& tr, int decimals) {
  bool constant = true;
  for (const Euler& e : tr.v) constant = constant && Same(e, tr.v.front());
  std::string s = "[";
  size_t n = constant ? 1 : tr.t.size();
  for (size_t i = 0; i < n; ++i) {
    if (i) s += ", ";
    s += "{\"t\": " + Num(constant ? 0.0 : tr.t[i]) + ", \"value\": " + Vec(tr.v[i], decimals);
    // No segment leads into the first key, so its ease is dropped. "linear" is left out too, which
    // a reader has to take as the default.
    if (!constant && i > 0 && tr.ease[i] != "linear") s += ", \"ease\": " + Quote(tr.ease[i]);
    s += "}";
  }
  return s + "]";
}
}  // namespace

bool ReadRig(const std::string& file, std::vector<RigBone>& out, std::string& error) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  // Parsing without exceptions: a file that cannot be opened yields empty text and ends in the
  // same error as broken JSON.
  json doc = json::parse(ss.str(), nullptr, false);
  if (doc.is_discarded()) {
    error = file + ": not valid JSON";
    return false;
  }
  // Adds a bone before its children and joins names into paths such as pelvis/spine. The
  // template's root is not part of the path, and a child without a name is skipped with all below
  // it.
  std::function<void(const json&, const std::string&)> walk = [&](const json& node, const std::string& prefix) {
    if (!node.contains("children")) return;
    for (const json& c : node["children"]) {
      if (!c.contains("name")) continue;
      RigBone b;
      b.name = c["name"];
      b.path = prefix.empty() ? b.name : prefix + "/" + b.name;
      if (c.contains("position")) b.rest = Euler{c["position"][0], c["position"][1], c["position"][2]};
      out.push_back(b);
      walk(c, b.path);
    }
  };
  walk(doc, "");
  if (out.empty()) {
    error = file + ": a rig without bones";
    return false;
  }
  return true;
}

bool WriteLibrary(const LibrarySpec& lib, PoseBook& book, const std::vector<RigBone>& rig, const std::string& rigPath,
                  const std::string& outFile, std::string& error) {
  std::vector<const ClipSpec*> clips;
  if (!CollectClips(lib, book, clips, error)) return false;
  // Compared by address further down, so the track loop has to run over this same vector.
  const RigBone* root = nullptr;
  for (const RigBone& b : rig)
    if (b.name == "pelvis") root = &b;
  if (!root) {
    error = "the rig has no \"pelvis\"";
    return false;
  }

  std::string out = "{\n  \"rig\": " + Quote(rigPath) + ",\n  \"clips\": [";
  for (size_t ci = 0; ci < clips.size(); ++ci) {
    const ClipSpec& c = *clips[ci];
    std::string where = c.source + ": clip \"" + c.name + "\"";
    std::vector<PoseKey> keys = c.keys;
    // With length 1 and keys at 0 and 0.5, a copy of the first key is added at 1, eased like the
    // first segment. A last key already at the end stays as it is. The keys are a copy, so the
    // ClipSpec does not change.
    if ((c.wrap == "loop") && keys.back().t < c.length - 1e-9) {
      PoseKey close = keys.front();
      close.t = c.length;
      close.ease = keys.size() > 1 ? keys[1].ease : "linear";
      keys.push_back(close);
    }
    std::vector<Pose> poses(keys.size());
    for (size_t k = 0; k < keys.size(); ++k) {
      if (!book.Resolve(keys[k].pose, poses[k], error)) {
        error = where + ": " + error;
        return false;
      }
      // The track loop walks the rig and not the pose, so without this check a misspelt bone would
      // vanish silently.
      for (const auto& [bone, e] : poses[k].bones) {
        bool found = false;
        for (const RigBone& b : rig) found = found || b.name == bone;
        if (!found) {
          error = where + ": pose \"" + keys[k].pose + "\" moves \"" + bone + "\", which the rig lacks";
          return false;
        }
      }
    }
    out += ci ? ",\n" : "\n";
    // Length, key times and event times are all multiplied by this, so they stay in proportion:
    // with 2, length 1.5 becomes 3 and a key at 0.5 moves to 1. Scaling must follow the loop
    // closing, which uses unscaled times.
    const double sp = c.speed > 0 ? c.speed : 1.0;
    for (PoseKey& k : keys) k.t *= sp;
    out += "    {\"name\": " + Quote(c.name) + ", \"length\": " + Num(c.length * sp) + ", \"wrap\": " + Quote(c.wrap) +
           ",\n     \"tracks\": [";
    bool firstTrack = true;
    for (const RigBone& b : rig) {
      if (IsSocket(b.name)) continue;
      Track rot, pos;
      for (size_t k = 0; k < keys.size(); ++k) {
        auto it = poses[k].bones.find(b.name);
        rot.t.push_back(keys[k].t);
        // A bone the pose does not mention gets a default Euler, so every track has an entry for
        // each key.
        rot.v.push_back(it == poses[k].bones.end() ? Euler{} : it->second);
        rot.ease.push_back(keys[k].ease);
        if (&b == root) {
          const Euler& o = poses[k].offset;
          pos.t.push_back(keys[k].t);
          // The offset is relative to the rest position: rest height 0.9 with offset -0.1 gives
          // 0.8.
          pos.v.push_back(Euler{b.rest.x + o.x, b.rest.y + o.y, b.rest.z + o.z});
          pos.ease.push_back(keys[k].ease);
        }
      }
      out += firstTrack ? "\n" : ",\n";
      firstTrack = false;
      out += "       {\"path\": " + Quote(b.path) + ", \"rotation\": " + WriteKeys(rot, 2);
      if (&b == root) out += ",\n        \"position\": " + WriteKeys(pos, 4);
      out += "}";
    }
    out += "\n     ]";
    if (!c.events.empty()) {
      out += ",\n     \"events\": [";
      for (size_t e = 0; e < c.events.size(); ++e) {
        const EventSpec& ev = c.events[e];
        out += (e ? ", " : "") + std::string("{\"t\": ") + Num(ev.t * sp) + ", \"message\": " + Quote(ev.message);
        // Kind 1 is a number and 2 is text, as ReadEvents sets them; otherwise no arg is written.
        if (ev.argKind == 1) out += ", \"arg\": " + Num(ev.argNumber, 4);
        if (ev.argKind == 2) out += ", \"arg\": " + Quote(ev.argText);
        out += "}";
      }
      out += "]";
    }
    out += "}";
  }
  out += "\n  ]\n}\n";

  // Unchanged bytes are not rewritten, so the build's timestamps stay meaningful.
  std::ifstream existing(outFile, std::ios::binary);
  std::stringstream old;
  old << existing.rdbuf();
  if (existing && old.str() == out) return true;
  std::ofstream f(outFile, std::ios::binary | std::ios::trunc);
  f << out;
  if (!f) {
    error = outFile + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace clipgen
