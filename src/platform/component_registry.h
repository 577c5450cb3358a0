#pragma once
// Maps the type names used in scene and template files to component factories, and field names
// to fields. Register each component type once at start-up:
//   ComponentRegistry::Get().Register<Spinner>("Spinner")
//       .Field("degreesPerSecond", &Spinner::degreesPerSecond)
//       .Field("target", &Spinner::target);          // NodeHandle: {"ref": "<id>"}
// Field types understood: bool, int, float, std::string, Vec2, Vec3, Quat (Euler degrees [x,y,z]
// or [x,y,z,w]), enums (registered names or numbers), NodeHandle and ComponentRef<T> (references
// by id within the same file), std::vector of any of these, and structs registered with
// RegisterStruct. Reading a file is all-or-nothing: the first fault stops it with a message naming
// the file, the JSON pointer and what was expected.
//
// A reference a component cannot work without is declared so, and checked once the whole file is
// built (after template overrides): `.Field("hud", &X::hud).Required()` must be set;
// `.Field("music", &X::music).Kind<AudioSource>()` must point at a node holding one (the kind
// must be a complete type where the field is registered). Ids are unique within a file; the ids inside a
// template instance are reachable from the instantiating file as "<instance id>/<inner id>".
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/data_value.h"
#include "platform/handle.h"
#include "platform/math3d.h"
#include "platform/scene_node.h"

namespace sk {

// A reference to a component on a node of the same file, resolved when used.
template <class T>
struct ComponentRef {
  NodeHandle node;
  T* Get() const {
    SceneNode* n = node.Get();
    return n ? n->GetComponent<T>() : nullptr;
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
};

// State of one file being read: where we are (for errors) and the references to fix up once
// every node of the file exists.
class ReadContext {
 public:
  explicit ReadContext(std::string file) : file_(std::move(file)) {}
  const std::string& File() const { return file_; }
  const std::string& Pointer() const { return pointer_; }
  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  // Records the first fault: "<file>: at <pointer>: expected <what>".
  bool Fail(std::string_view expected);
  bool FailValue(std::string_view expected, const DataValue& got);

  // RAII step into a member name or array index for the JSON pointer.
  class Scope {
   public:
    Scope(ReadContext& c, std::string_view key);
    Scope(ReadContext& c, size_t index);
    ~Scope();

   private:
    ReadContext& c_;
    size_t size_;
  };

  void DeferRef(NodeHandle* target, std::string id);
  // False (with an error naming both places) when the id is already a node of this file.
  bool DefineId(const std::string& id, SceneNode* node);
  // A component read at the current pointer, for the reference checks of its type.
  void NoteComponent(void* object, const struct TypeDesc* type);
  // Makes the ids and pending checks of a template read with `inner` part of this file: ids as
  // "<prefix>/<inner id>", so the instantiating file may point into the instance.
  void AdoptTemplate(ReadContext& inner, const std::string& prefix);
  // Resolves references, then runs the reference checks; false (with an error) when an id is
  // unknown or a check fails. `runChecks` false leaves the checks pending (a template's own
  // reading, whose instantiating file may still set the fields).
  bool ResolveRefs(bool runChecks = true);

 private:
  std::string file_;
  std::string pointer_;
  std::string error_;
  struct Fixup {
    NodeHandle* target;
    std::string id;
    std::string pointer;
  };
  struct Noted {
    void* object;
    const TypeDesc* type;
    std::string pointer;
  };
  std::vector<Fixup> fixups_;
  struct Id {
    std::string id;
    SceneNode* node;
    std::string pointer;
  };
  std::vector<Id> ids_;
  std::vector<Noted> noted_;
};

template <class T, class Enable = void>
struct FieldCodec;

using FieldReader = std::function<bool(void* object, const DataValue& value, ReadContext& ctx)>;

// Checks a field's value once the file is built; empty when fine, else what was expected.
using FieldCheck = std::function<std::string(const void* object)>;

struct FieldDesc {
  std::string name;
  FieldReader read;
  std::vector<FieldCheck> checks;
};

struct TypeDesc {
  std::string name;
  std::vector<FieldDesc> fields;
  std::function<std::unique_ptr<Component>()> create;  // components only
  uint8_t phaseMask = 0;
  const FieldDesc* FindField(std::string_view n) const {
    for (const FieldDesc& f : fields)
      if (f.name == n) return &f;
    return nullptr;
  }
  // Reads an object's members into `object`; unknown members are faults. `skip` names members
  // the caller handles itself.
  bool ReadFields(void* object, const DataValue& v, ReadContext& ctx,
                  std::initializer_list<std::string_view> skip = {}) const;
};

// "a reference to a node holding a <kind>, \"<name>\" holds none".
std::string KindError(std::type_index kind, const std::string& nodeName);

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeDesc& desc) : desc_(desc) {}
  // `C` is T or a base of T (fields inherited from a base class).
  template <class M, class C>
  TypeBuilder& Field(std::string_view name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    desc_.fields.push_back(FieldDesc{std::string(name), [member](void* o, const DataValue& v, ReadContext& c) {
                                       return FieldCodec<M>::Read(v, static_cast<T*>(o)->*member, c);
                                     }, {}});
    lastNode_ = nullptr;
    if constexpr (std::is_same_v<M, NodeHandle>) {
      lastNode_ = [member](const void* o) -> const SceneNode* { return (static_cast<const T*>(o)->*member).Get(); };
    } else if constexpr (IsComponentRef<M>::value) {
      lastNode_ = [member](const void* o) -> const SceneNode* {
        return (static_cast<const T*>(o)->*member).node.Get();
      };
    }
    return *this;
  }
  // The last field (a reference) must be set.
  TypeBuilder& Required() {
    if (NodeOf node = lastNode_)
      desc_.fields.back().checks.push_back([node](const void* o) -> std::string {
        return node(o) ? std::string() : std::string("a reference to a node of this file (the field is required)");
      });
    return *this;
  }
  // The last field (a reference), when set, must point at a node holding a K.
  template <class K>
  TypeBuilder& Kind() {
    AddKind<K>();
    return *this;
  }

 private:
  using NodeOf = std::function<const SceneNode*(const void* object)>;
  template <class M>
  struct IsComponentRef : std::false_type {};
  template <class K>
  struct IsComponentRef<ComponentRef<K>> : std::true_type {};
  template <class K>
  void AddKind() {
    NodeOf node = lastNode_;
    if (!node) return;
    desc_.fields.back().checks.push_back([node](const void* o) -> std::string {
      const SceneNode* n = node(o);
      if (!n || n->GetComponent<K>()) return std::string();
      return KindError(std::type_index(typeid(K)), n->Name());
    });
  }

  TypeDesc& desc_;
  NodeOf lastNode_;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Get();

  template <class T>
  TypeBuilder<T> Register(std::string_view name) {
    static_assert(std::is_base_of_v<Component, T>);
    TypeDesc& d = Add(name, std::type_index(typeid(T)));
    d.create = [] { return std::unique_ptr<Component>(new T()); };
    d.phaseMask = PhaseMaskOf<T>();
    return TypeBuilder<T>(d);
  }
  template <class S>
  TypeBuilder<S> RegisterStruct(std::string_view name) {
    return TypeBuilder<S>(Add(name, std::type_index(typeid(S))));
  }
  template <class E>
  void RegisterEnum(std::vector<std::string> names) {
    AddEnum(std::type_index(typeid(E)), std::move(names));
  }

  const TypeDesc* Find(std::string_view name) const;
  const TypeDesc* Find(std::type_index type) const;
  const std::vector<std::string>* EnumNames(std::type_index type) const;

 private:
  TypeDesc& Add(std::string_view name, std::type_index type);
  void AddEnum(std::type_index type, std::vector<std::string> names);
  struct Entry {
    std::type_index type;
    std::unique_ptr<TypeDesc> desc;
  };
  std::vector<Entry> types_;
  std::vector<std::pair<std::type_index, std::vector<std::string>>> enums_;
};

// ---- codecs ----
bool ReadBool(const DataValue& v, bool& out, ReadContext& c);
bool ReadInt(const DataValue& v, int& out, ReadContext& c);
bool ReadFloat(const DataValue& v, float& out, ReadContext& c);
bool ReadString(const DataValue& v, std::string& out, ReadContext& c);
bool ReadVec2(const DataValue& v, Vec2& out, ReadContext& c);
bool ReadVec3(const DataValue& v, Vec3& out, ReadContext& c);
bool ReadQuat(const DataValue& v, Quat& out, ReadContext& c);
bool ReadNodeRef(const DataValue& v, NodeHandle& out, ReadContext& c);
bool ReadEnum(const DataValue& v, int& out, std::type_index type, ReadContext& c);
bool ReadStruct(const DataValue& v, void* out, std::type_index type, ReadContext& c);

template <> struct FieldCodec<bool> { static bool Read(const DataValue& v, bool& o, ReadContext& c) { return ReadBool(v, o, c); } };
template <> struct FieldCodec<int> { static bool Read(const DataValue& v, int& o, ReadContext& c) { return ReadInt(v, o, c); } };
template <> struct FieldCodec<float> { static bool Read(const DataValue& v, float& o, ReadContext& c) { return ReadFloat(v, o, c); } };
template <> struct FieldCodec<std::string> { static bool Read(const DataValue& v, std::string& o, ReadContext& c) { return ReadString(v, o, c); } };
template <> struct FieldCodec<Vec2> { static bool Read(const DataValue& v, Vec2& o, ReadContext& c) { return ReadVec2(v, o, c); } };
template <> struct FieldCodec<Vec3> { static bool Read(const DataValue& v, Vec3& o, ReadContext& c) { return ReadVec3(v, o, c); } };
template <> struct FieldCodec<Quat> { static bool Read(const DataValue& v, Quat& o, ReadContext& c) { return ReadQuat(v, o, c); } };
template <> struct FieldCodec<NodeHandle> { static bool Read(const DataValue& v, NodeHandle& o, ReadContext& c) { return ReadNodeRef(v, o, c); } };
template <class T>
struct FieldCodec<ComponentRef<T>> {
  static bool Read(const DataValue& v, ComponentRef<T>& o, ReadContext& c) { return ReadNodeRef(v, o.node, c); }
};
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Read(const DataValue& v, E& o, ReadContext& c) {
    int i = static_cast<int>(o);
    if (!ReadEnum(v, i, std::type_index(typeid(E)), c)) return false;
    o = static_cast<E>(i);
    return true;
  }
};
template <class T>
struct FieldCodec<std::vector<T>> {
  static bool Read(const DataValue& v, std::vector<T>& o, ReadContext& c) {
    if (!v.IsArray()) return c.FailValue("an array", v);
    // Sized first: references into the elements must stay valid until they are resolved.
    o.clear();
    o.resize(v.Items().size());
    for (size_t i = 0; i < v.Items().size(); ++i) {
      ReadContext::Scope s(c, i);
      if (!FieldCodec<T>::Read(v.Items()[i], o[i], c)) return false;
    }
    return true;
  }
};
template <class T>
struct IsGenericField : std::false_type {};
template <class T>
struct IsGenericField<std::vector<T>> : std::true_type {};
template <class T>
struct IsGenericField<ComponentRef<T>> : std::true_type {};
// Any other class type: a struct registered with RegisterStruct.
template <class S>
struct FieldCodec<S, std::enable_if_t<std::is_class_v<S> && !IsGenericField<S>::value>> {
  static bool Read(const DataValue& v, S& o, ReadContext& c) { return ReadStruct(v, &o, std::type_index(typeid(S)), c); }
};

}  // namespace sk
