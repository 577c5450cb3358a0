/*
 * Fills C++ objects from parsed scene data by looking up type and field names in a table built at
 * start-up. ReadFields matches members to registered fields, whose readers call the Read functions
 * here; ReadStruct leads back into ReadFields for nested records. The ReadContext passed along
 * holds the current JSON pointer, the first error, the known ids and the references still to bind.
 * Since a reference may name a node that comes later, binding waits for ResolveRefs, which must
 * run once the nodes exist and their ids are defined. A false result travels up through the
 * callers and ends the read.
 */
#include "platform/component_registry.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/log.h"

namespace sk {

// Returns false so that a reader can record the fault and stop in one statement. Later calls leave
// the first message as it is.
bool ReadContext::Fail(std::string_view expected) {
  if (error_.empty()) error_ = file_ + ": at " + (pointer_.empty() ? std::string("/") : pointer_) + ": expected " + std::string(expected);
  return false;
}

bool ReadContext::FailValue(std::string_view expected, const DataValue& got) {
  return Fail(std::string(expected) + ", found " + DataValue::TypeName(got.Type()));
}

// Remembers the pointer's length before adding a step, so the destructor can cut it back. Scopes
// must therefore end in the reverse order of their creation.
ReadContext::Scope::Scope(ReadContext& c, std::string_view key) : c_(c), size_(c.pointer_.size()) {
  c.pointer_ += '/';
  if (key.find_first_of("~/") == std::string_view::npos) {  // nearly every key: nothing to escape
    c.pointer_ += key;
    return;
  }
  // The key "a/b" is added as "a~1b", so its slash can't be taken for a step between levels.
  for (char ch : key) {  // JSON pointer escapes
    if (ch == '~') c.pointer_ += "~0";
    else if (ch == '/') c.pointer_ += "~1";
    else c.pointer_ += ch;
  }
}
ReadContext::Scope::Scope(ReadContext& c, size_t index) : c_(c), size_(c.pointer_.size()) {
  // Room for the 20 digits of the largest 64-bit index, so to_chars can't run out of space.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
  c.pointer_ += '/';
  c.pointer_.append(digits, end);
}
ReadContext::Scope::~Scope() { c_.pointer_.resize(size_); }

// Keeps a copy of the pointer, because the scopes that built it have ended by the time the
// reference is resolved. The target must stay at the same address until then.
void ReadContext::DeferRef(NodeHandle* target, std::string id) { fixups_.push_back({target, std::move(id), pointer_}); }

bool ReadContext::DefineId(const std::string& id, SceneNode* node) {
  // A reference to a repeated id would silently bind to whichever came first.
  for (const Id& known : ids_)
    if (known.id == id) return Fail("an id unique in this file, \"" + id + "\" is already the id at " + known.pointer);
  ids_.push_back({id, node, pointer_});
  return true;
}

void ReadContext::NoteComponent(void* object, const TypeDesc* type) { noted_.push_back({object, type, pointer_}); }

// With prefix "door", the inner id "hinge" becomes "door/hinge"; with an empty prefix the inner
// ids are not taken over. Unresolved references of `inner` are not moved either, so its own
// ResolveRefs(false) has to bind them.
void ReadContext::AdoptTemplate(ReadContext& inner, const std::string& prefix) {
  if (!prefix.empty())
    for (const Id& known : inner.ids_) ids_.push_back({prefix + "/" + known.id, known.node, pointer_ + known.pointer});
  // The instance's components are checked with this file, which may still override their fields.
  for (Noted& n : inner.noted_) noted_.push_back({n.object, n.type, pointer_ + n.pointer});
  // The checks now belong to this context; left in `inner` as well, they could run twice.
  inner.noted_.clear();
}

std::string KindError(std::type_index kind, const std::string& nodeName) {
  const TypeDesc* d = ComponentRegistry::Get().Find(kind);
  return "a reference to a node holding a " + (d ? d->name : std::string(kind.name())) + ", \"" + nodeName +
         "\" holds none";
}

bool ReadContext::ResolveRefs(bool runChecks) {
  for (const Fixup& f : fixups_) {
    SceneNode* found = nullptr;
    for (const Id& known : ids_)
      if (known.id == f.id) {
        found = known.node;
        break;
      }
    if (!found) {
      // Reading has moved on, so the saved place is put back for the message.
      pointer_ = f.pointer;
      return Fail("a reference to a node id of this file, \"" + f.id + "\" is not one");
    }
    *f.target = NodeHandle(found);
  }
  // A later call then binds nothing again and goes on to the checks left pending.
  fixups_.clear();
  if (!runChecks) return true;
  for (const Noted& n : noted_)
    for (const FieldDesc& f : n.type->fields)
      for (const FieldCheck& check : f.checks) {
        std::string expected = check(n.object);
        if (expected.empty()) continue;
        // Built before noted_ is cleared, since `n` refers to an element of that list.
        pointer_ = n.pointer + "/" + f.name;
        noted_.clear();
        return Fail(expected);
      }
  noted_.clear();
  return true;
}

// Fields that the data doesn't mention keep the value they had, which lets a later read override
// just some of them. A fault leaves the fields read before it changed.
bool TypeDesc::ReadFields(void* object, const DataValue& v, ReadContext& ctx,
                          std::initializer_list<std::string_view> skip) const {
  if (!v.IsObject()) return ctx.FailValue("an object of type " + name, v);
  for (const auto& [key, value] : v.Members()) {
    bool skipped = false;
    for (std::string_view s : skip) skipped = skipped || s == key;
    if (skipped) continue;
    // Opened before the lookup so that an unknown name is reported at its own place.
    ReadContext::Scope scope(ctx, key);
    const FieldDesc* f = FindField(key);
    if (!f) return ctx.Fail("a field of " + name + " (\"" + key + "\" is not one)");
    if (!f->read(object, value, ctx)) return false;
  }
  return true;
}

ComponentRegistry& ComponentRegistry::Get() {
  static ComponentRegistry registry;
  return registry;
}

TypeDesc& ComponentRegistry::Add(std::string_view name, std::type_index type) {
  for (Entry& e : types_)
    if (e.type == type || e.desc->name == name) {
      // Registering twice (two tests, two hosts) restarts the field list.
      e.desc->fields.clear();
      e.desc->name = std::string(name);
      return *e.desc;
    }
  // Held by pointer so the description keeps its address when types_ grows; builders and noted
  // components refer to it.
  auto desc = std::make_unique<TypeDesc>();
  desc->name = std::string(name);
  TypeDesc& ref = *desc;
  types_.push_back(Entry{type, std::move(desc)});
  return ref;
}

// A name's position in the list is its enum value, so the names must follow the enumerators from 0
// without gaps.
void ComponentRegistry::AddEnum(std::type_index type, std::vector<std::string> names) {
  for (auto& e : enums_)
    if (e.first == type) {
      e.second = std::move(names);
      return;
    }
  enums_.emplace_back(type, std::move(names));
}

const TypeDesc* ComponentRegistry::Find(std::string_view name) const {
  for (const Entry& e : types_)
    if (e.desc->name == name) return e.desc.get();
  return nullptr;
}

const TypeDesc* ComponentRegistry::Find(std::type_index type) const {
  for (const Entry& e : types_)
    if (e.type == type) return e.desc.get();
  return nullptr;
}

const std::vector<std::string>* ComponentRegistry::EnumNames(std::type_index type) const {
  for (const auto& e : enums_)
    if (e.first == type) return &e.second;
  return nullptr;
}

bool ReadBool(const DataValue& v, bool& out, ReadContext& c) {
  if (!v.IsBool()) return c.FailValue("a boolean", v);
  out = v.AsBool();
  return true;
}

bool ReadInt(const DataValue& v, int& out, ReadContext& c) {
  if (!v.IsNumber()) return c.FailValue("an integer", v);
  double d = v.AsNumber();
  // Accepts 3.0 but not 3.5. The range is tested before the cast, which is undefined for a double
  // outside int; NaN fails the first comparison.
  if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
    return c.Fail("an integer, found " + std::to_string(d));
  out = static_cast<int>(d);
  return true;
}

bool ReadFloat(const DataValue& v, float& out, ReadContext& c) {
  if (!v.IsNumber()) return c.FailValue("a number", v);
  out = static_cast<float>(v.AsNumber());
  return true;
}

bool ReadString(const DataValue& v, std::string& out, ReadContext& c) {
  if (!v.IsString()) return c.FailValue("a string", v);
  out = v.AsString();
  return true;
}

namespace {
// `out` needs room for maxCount floats and may be partly filled on failure, so the callers pass a
// local array.
bool ReadFloats(const DataValue& v, float* out, size_t minCount, size_t maxCount, const char* what, ReadContext& c) {
  if (!v.IsArray() || v.Items().size() < minCount || v.Items().size() > maxCount) return c.Fail(what);
  for (size_t i = 0; i < v.Items().size(); ++i) {
    if (!v.Items()[i].IsNumber()) {
      ReadContext::Scope s(c, i);
      return c.FailValue("a number", v.Items()[i]);
    }
    out[i] = static_cast<float>(v.Items()[i].AsNumber());
  }
  return true;
}
}  // namespace

bool ReadVec2(const DataValue& v, Vec2& out, ReadContext& c) {
  float f[2];
  if (!ReadFloats(v, f, 2, 2, "an array of 2 numbers", c)) return false;
  out = {f[0], f[1]};
  return true;
}

bool ReadVec3(const DataValue& v, Vec3& out, ReadContext& c) {
  float f[3];
  if (!ReadFloats(v, f, 3, 3, "an array of 3 numbers", c)) return false;
  out = {f[0], f[1], f[2]};
  return true;
}

bool ReadQuat(const DataValue& v, Quat& out, ReadContext& c) {
  float f[4];
  if (!ReadFloats(v, f, 3, 4, "Euler degrees [x, y, z] or a quaternion [x, y, z, w]", c)) return false;
  // Three numbers leave f[3] unset, so the count decides which form is read.
  out = v.Items().size() == 3 ? Quat::Euler(f[0], f[1], f[2]) : Quat(f[0], f[1], f[2], f[3]).Normalized();
  return true;
}

bool ReadNodeRef(const DataValue& v, NodeHandle& out, ReadContext& c) {
  if (v.IsNull()) {
    out.Reset();
    return true;
  }
  const DataValue* ref = v.IsObject() ? v.Find("ref") : nullptr;
  if (!ref || !ref->IsString() || v.Size() != 1) return c.Fail("a node reference {\"ref\": \"<id>\"} or null");
  // `out` keeps its old value until ResolveRefs binds it.
  c.DeferRef(&out, ref->AsString());
  return true;
}

// With the names "Off" and "On", both "On" and 1 give 1, while 2 is a fault. An enum without
// registered names takes numbers only, with no upper bound from a list.
bool ReadEnum(const DataValue& v, int& out, std::type_index type, ReadContext& c) {
  const std::vector<std::string>* names = ComponentRegistry::Get().EnumNames(type);
  if (v.IsString() && names) {
    for (size_t i = 0; i < names->size(); ++i)
      if ((*names)[i] == v.AsString()) {
        out = static_cast<int>(i);
        return true;
      }
    std::string all;
    for (const std::string& n : *names) all += (all.empty() ? "" : ", ") + n;
    return c.Fail("one of " + all + ", found \"" + v.AsString() + "\"");
  }
  if (!v.IsInteger()) return c.FailValue(names ? "an enumeration name or number" : "an enumeration number", v);
  int i = static_cast<int>(v.AsNumber());
  if (names && (i < 0 || i >= static_cast<int>(names->size())))
    return c.Fail("an enumeration number below " + std::to_string(names->size()) + ", found " + std::to_string(i));
  out = i;
  return true;
}

bool ReadStruct(const DataValue& v, void* out, std::type_index type, ReadContext& c) {
  const TypeDesc* d = ComponentRegistry::Get().Find(type);
  if (!d) return c.Fail(std::string("a registered record type (") + type.name() + " is not registered)");
  return d->ReadFields(out, v, c);
}

}  // namespace sk
