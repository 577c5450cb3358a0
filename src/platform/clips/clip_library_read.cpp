// Reading clip library files: structure and validation, with the file and JSON pointer of the
// first fault.
#include <algorithm>
#include <string>

#include "platform/clips/clip_library.h"
#include "platform/component_registry.h"
#include "platform/data_value.h"

namespace sk {
namespace {

// Key times may sit a hair past the length (rounded text); more than this is a fault.
constexpr float kTimeSlack = 1e-3f;

// Formats with %g so that messages show 0.5 rather than 0.500000; six significant digits are kept.
std::string Num(double d) {
  char buf[32];
  std::snprintf(buf, sizeof(buf), "%g", d);
  return buf;
}

// Refuses a non-object and any member outside the allowed list, so a misspelt optional field is
// reported instead of being silently ignored. It does not notice absent members: each reader
// checks the ones it requires.
bool CheckMembers(const DataValue& v, std::initializer_list<std::string_view> allowed, const char* what,
                  ReadContext& ctx) {
  if (!v.IsObject()) return ctx.FailValue(what, v);
  for (const auto& [key, value] : v.Members()) {
    bool ok = false;
    for (std::string_view a : allowed) ok = ok || a == key;
    if (!ok) {
      ReadContext::Scope s(ctx, key);
      std::string list;
      for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
      return ctx.Fail(std::string("a field of ") + what + " (" + list + "), found \"" + key + "\"");
    }
  }
  return true;
}

// The scope is opened before the null check so that a missing time is also reported at the pointer
// where it belongs.
bool ReadTime(const DataValue& key, float length, float& out, ReadContext& ctx) {
  const DataValue* t = key.Find("t");
  ReadContext::Scope s(ctx, "t");
  if (!t) return ctx.Fail("a key time \"t\"");
  if (!ReadFloat(*t, out, ctx)) return false;
  // With a length of 1, a time of 1.0005 passes and 1.01 is refused. An accepted time is kept as
  // written, not clamped, so a stored time can lie slightly past the length.
  if (out < 0 || out > length + kTimeSlack)
    return ctx.Fail("a time within the clip's length 0.." + Num(length) + ", found " + Num(out));
  return true;
}

// The ease is optional: without one `out` keeps the key's default, Linear.
bool ReadEase(const DataValue& key, E_KeyEase& out, ReadContext& ctx) {
  const DataValue* e = key.Find("ease");
  if (!e) return true;
  ReadContext::Scope s(ctx, "ease");
  std::string name;
  if (!ReadString(*e, name, ctx)) return false;
  if (!ParseKeyEase(name, out)) return ctx.Fail("an ease (linear, smooth, in, out, step), found \"" + name + "\"");
  return true;
}

// Reads rotation and position keys alike; `readValue` supplies the part that differs. The list
// replaces whatever `out` held.
template <class Key, class ReadValue>
bool ReadKeys(const DataValue& list, float length, std::vector<Key>& out, ReadValue readValue, ReadContext& ctx) {
  if (!list.IsArray()) return ctx.FailValue("an array of keys", list);
  out.clear();
  out.reserve(list.Items().size());
  for (size_t i = 0; i < list.Items().size(); ++i) {
    ReadContext::Scope s(ctx, i);
    const DataValue& k = list.Items()[i];
    if (!CheckMembers(k, {"t", "value", "ease"}, "a key", ctx)) return false;
    Key key;
    if (!ReadTime(k, length, key.time, ctx)) return false;
    // Sampling does a binary search, which needs ascending times. Equal times are allowed: 0, 0.5,
    // 0.5 is accepted as a jump, while 0.5 followed by 0.4 is refused.
    if (!out.empty() && key.time < out.back().time) {
      ReadContext::Scope st(ctx, "t");
      return ctx.Fail("keys sorted by time, found " + Num(key.time) + " after " + Num(out.back().time));
    }
    const DataValue* value = k.Find("value");
    ReadContext::Scope sv(ctx, "value");
    if (!value) return ctx.Fail("a key value \"value\"");
    if (!readValue(*value, key.value, ctx)) return false;
    if (!ReadEase(k, key.ease, ctx)) return false;
    out.push_back(key);
  }
  return true;
}

// Both key lists are optional, so a track may drive only rotation, only position, or neither.
bool ReadTrack(const DataValue& v, float length, const std::vector<std::string>* rigPaths, ClipTrack& track,
               ReadContext& ctx) {
  if (!CheckMembers(v, {"path", "rotation", "position"}, "a track", ctx)) return false;
  {
    const DataValue* path = v.Find("path");
    ReadContext::Scope s(ctx, "path");
    if (!path) return ctx.Fail("the node path of the track");
    if (!ReadString(*path, track.path, ctx)) return false;
    // The empty path is accepted for the root because CollectNodePaths lists it first. With a null
    // `rigPaths` any path passes here, and a wrong one shows up only when a player binds its
    // bones.
    if (rigPaths && std::find(rigPaths->begin(), rigPaths->end(), track.path) == rigPaths->end())
      return ctx.Fail("a bone path of the rig, \"" + track.path + "\" is not one");
  }
  if (const DataValue* rot = v.Find("rotation")) {
    ReadContext::Scope s(ctx, "rotation");
    if (!ReadKeys(*rot, length, track.rotation, ReadQuat, ctx)) return false;
  }
  if (const DataValue* pos = v.Find("position")) {
    ReadContext::Scope s(ctx, "position");
    if (!ReadKeys(*pos, length, track.position, ReadVec3, ctx)) return false;
  }
  return true;
}

bool ReadEvent(const DataValue& v, float length, ClipEvent& ev, ReadContext& ctx) {
  if (!CheckMembers(v, {"t", "message", "arg"}, "an event", ctx)) return false;
  if (!ReadTime(v, length, ev.time, ctx)) return false;
  {
    const DataValue* m = v.Find("message");
    ReadContext::Scope s(ctx, "message");
    std::string name;
    if (!m) return ctx.Fail("the event's message name");
    if (!ReadString(*m, name, ctx)) return false;
    if (name.empty()) return ctx.Fail("a message name, found an empty one");
    // Interned once at load, so the event carries an id and not the name.
    ev.message = Intern(name);
  }
  if (const DataValue* a = v.Find("arg")) {
    ReadContext::Scope s(ctx, "arg");
    // The JSON type of the argument selects its kind; without an "arg" the kind stays None.
    if (a->IsNumber()) {
      ev.argKind = ClipEvent::E_Arg::Number;
      ev.number = static_cast<float>(a->AsNumber());
    } else if (a->IsString()) {
      ev.argKind = ClipEvent::E_Arg::Text;
      ev.text = a->AsString();
    } else {
      return ctx.FailValue("a number or a string", *a);
    }
  }
  return true;
}

// Name and length are required, the rest optional. The length has to be read before tracks and
// events, because their times are checked against it.
bool ReadClip(const DataValue& v, const std::vector<std::string>* rigPaths, Clip& clip, ReadContext& ctx) {
  if (!CheckMembers(v, {"name", "length", "wrap", "tracks", "events"}, "a clip", ctx)) return false;
  {
    const DataValue* n = v.Find("name");
    ReadContext::Scope s(ctx, "name");
    if (!n) return ctx.Fail("the clip's name");
    if (!ReadString(*n, clip.name, ctx)) return false;
    if (clip.name.empty()) return ctx.Fail("a clip name, found an empty one");
  }
  {
    const DataValue* l = v.Find("length");
    ReadContext::Scope s(ctx, "length");
    if (!l) return ctx.Fail("the clip's length in seconds");
    if (!ReadFloat(*l, clip.length, ctx)) return false;
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    // Zero is a valid length.
    if (!(clip.length >= 0)) return ctx.Fail("a length >= 0, found " + Num(clip.length));
  }
  if (const DataValue* w = v.Find("wrap")) {
    ReadContext::Scope s(ctx, "wrap");
    std::string name;
    if (!ReadString(*w, name, ctx)) return false;
    if (!ParseWrapMode(name, clip.wrapMode))
      return ctx.Fail("a wrap mode (default, once, loop, pingPong, clampForever), found \"" + name + "\"");
  }
  if (const DataValue* tracks = v.Find("tracks")) {
    ReadContext::Scope s(ctx, "tracks");
    if (!tracks->IsArray()) return ctx.FailValue("an array of tracks", *tracks);
    clip.tracks.resize(tracks->Items().size());
    for (size_t i = 0; i < tracks->Items().size(); ++i) {
      ReadContext::Scope si(ctx, i);
      if (!ReadTrack(tracks->Items()[i], clip.length, rigPaths, clip.tracks[i], ctx)) return false;
      // Each track is compared with those before it, so the second of two equal paths is the one
      // reported.
      for (size_t j = 0; j < i; ++j)
        if (clip.tracks[j].path == clip.tracks[i].path) {
          ReadContext::Scope sp(ctx, "path");
          return ctx.Fail("one track per path, \"" + clip.tracks[i].path + "\" has two");
        }
    }
  }
  if (const DataValue* events = v.Find("events")) {
    ReadContext::Scope s(ctx, "events");
    if (!events->IsArray()) return ctx.FailValue("an array of events", *events);
    clip.events.resize(events->Items().size());
    for (size_t i = 0; i < events->Items().size(); ++i) {
      ReadContext::Scope si(ctx, i);
      if (!ReadEvent(events->Items()[i], clip.length, clip.events[i], ctx)) return false;
    }
    // Unlike keys, events may be listed in any order in the file. The stable sort keeps events of
    // equal time in file order, so that order decides which comes first.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  }
  return true;
}

}  // namespace

// Lenient on purpose of use before Read: a document that is no object, or a "rig" that is missing
// or no string, just gives "". Read is what reports the wrong type.
std::string ClipLibrary::RigOf(const DataValue& doc) {
  const DataValue* rig = doc.IsObject() ? doc.Find("rig") : nullptr;
  return rig && rig->IsString() ? rig->AsString() : std::string();
}

// Fills the library clip by clip and empties the list again on a fault, so a failed read leaves no
// clips behind. Clips held before the call are destroyed at its start, so no player may still
// point at them.
bool ClipLibrary::Read(const DataValue& doc, std::string_view name, const std::vector<std::string>* rigPaths,
                       ReadContext& ctx) {
  name_ = std::string(name);
  clips_.clear();
  if (!CheckMembers(doc, {"rig", "clips"}, "a clip library", ctx)) return false;
  if (const DataValue* rig = doc.Find("rig")) {
    ReadContext::Scope s(ctx, "rig");
    if (!ReadString(*rig, rig_, ctx)) return false;
  }
  const DataValue* clips = doc.Find("clips");
  ReadContext::Scope s(ctx, "clips");
  if (!clips) return ctx.Fail("a list of clips");
  if (!clips->IsArray()) return ctx.FailValue("an array of clips", *clips);
  for (size_t i = 0; i < clips->Items().size(); ++i) {
    ReadContext::Scope si(ctx, i);
    // Each clip has its own allocation, so its address stays the same while the vector grows; clip
    // players keep plain pointers to clips.
    auto clip = std::make_unique<Clip>();
    if (!ReadClip(clips->Items()[i], rigPaths, *clip, ctx)) {
      clips_.clear();
      return false;
    }
    if (Find(clip->name)) {
      ReadContext::Scope sn(ctx, "name");
      // The clip being refused is still owned by the local pointer, so its name remains valid for
      // the message after the clear.
      clips_.clear();
      return ctx.Fail("a clip name not used before in this library, \"" + clip->name + "\" is");
    }
    clips_.push_back(std::move(clip));
  }
  return true;
}

const Clip* ClipLibrary::Find(std::string_view name) const {
  for (const auto& c : clips_)
    if (c->name == name) return c.get();
  return nullptr;
}

namespace {
// Walks depth first, listing a parent before its children. A child without a string name is
// skipped together with everything below it, since no path could be formed through it.
void CollectPaths(const DataValue& node, const std::string& prefix, std::vector<std::string>& out) {
  const DataValue* children = node.IsObject() ? node.Find("children") : nullptr;
  if (!children || !children->IsArray()) return;
  for (const DataValue& child : children->Items()) {
    const DataValue* n = child.IsObject() ? child.Find("name") : nullptr;
    if (!n || !n->IsString()) continue;
    std::string path = prefix.empty() ? n->AsString() : prefix + "/" + n->AsString();
    out.push_back(path);
    CollectPaths(child, path, out);
  }
}
}  // namespace

// The root's own name is not part of any path: a root with child "pelvis" gives "" and "pelvis".
void CollectNodePaths(const DataValue& nodeDesc, std::vector<std::string>& out) {
  out.push_back("");
  CollectPaths(nodeDesc, "", out);
}

}  // namespace sk
